/*
 * Fits a reference area to the screen and paints one canvas layer in it. PixelsPerUnit is the
 * scale behind the canvas size, the point conversions and the drawing matrix, so they agree.
 * PaintLayer walks the collected elements, giving each its own painter state before drawing.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiWalk.h"

namespace {

// The smaller ratio keeps the whole reference area visible: 1080 by 2400 pixels gives min(1, 1.25)
// = 1, so Size() is 1080 by 2400. The floor of one pixel keeps the divisions by this scale from
// dividing by zero.
float PixelsPerUnit() {
    const Vec2 screen = glm::max(Screen::Size(), Vec2(1));
    return std::min(screen.x / Canvas::kReferenceWidth, screen.y / Canvas::kReferenceHeight);
}

// Also flattens, so that no depth or tilt moves a node out of view.
Mat4 CanvasToScreen() {
    Mat4 matrix(PixelsPerUnit());
    matrix[2] = Vec4(0);
    // Also puts back the 1 in the corner, where the constructor had placed the scale.
    matrix[3] = Vec4(Screen::Size() * 0.5f, 0, 1);
    return matrix;
}

// A text without a size has no box to judge by.
bool IsOutOfSight(const Graphic& graphic, const UiState& state) {
    const Rect box = CanvasRect(graphic.GetNode());
    return box.Size().x > 0 && box.Size().y > 0 && !Overlap(box, VisibleArea(state));
}

}  // namespace

bool Canvas::IsRoot() const {
    // Starts at the parent, so the canvas does not find itself.
    const Node* parent = GetNode().Parent();
    return !parent || !parent->GetInParent<Canvas>();
}

Vec2 Canvas::Size() {
    return Screen::Size() / PixelsPerUnit();
}

Vec2 Canvas::ToScreen(Vec2 canvasPoint) {
    return canvasPoint * PixelsPerUnit() + Screen::Size() * 0.5f;
}

Vec2 Canvas::FromScreen(Vec2 screenPoint) {
    return (screenPoint - Screen::Size() * 0.5f) / PixelsPerUnit();
}

void Canvas::Build() {
    FitToScreen();
}

void Canvas::OnEnable() {
    FitToScreen();
    UiSystem::Get().Add(*this);
}

void Canvas::FitToScreen() {
    if (IsRoot() && GetNode().Size() != Size()) GetNode().SetSize(Size());
}

void Canvas::PaintLayer(Painter& painter) {
    const Mat4 toScreen = CanvasToScreen();
    const Painter::State before = painter.state;
    for (const auto& [element, state] : CollectUi(*this, UiScope::Culled)) {
        if (state.alpha <= 0) continue;
        // Replaces the whole state, so the clip and grey of the previous element do not carry
        // over.
        painter.state = {.transform = toScreen * element->GetNode().WorldMatrix(), .tint = {1, 1, 1, state.alpha}};
        if (state.clip) painter.state.clip = Rect{ToScreen(state.clip->min), ToScreen(state.clip->max)};

        if (auto* graphic = dynamic_cast<Graphic*>(element)) {
            painter.state.grayscale = graphic->Grey();
            if (graphic->Alpha() > 0 && !IsOutOfSight(*graphic, state)) graphic->Draw(painter);
        } else if (auto* drawable = dynamic_cast<FlatDrawable*>(element)) {
            drawable->Paint(painter);
        }
    }
    painter.state = before;
}
