/*
 * Answers a script's questions about the live UI by collecting its elements and hit-testing them.
 * Controls and Reveal rest on TapPoint, which looks for a point whose hit leads to the control
 * itself; ViewsAround finds the scroll views that could bring out a control without one. Texts and
 * Letterings share VisibleTexts. The work is done in canvas coordinates, with window pixels only
 * where points and rectangles come in or go out. Each call collects the UI anew, and Reveal is the
 * one that may change it, by scrolling.
 */
#include "engine/ui/Inspect.h"

#include <cmath>
#include <map>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiWalk.h"

namespace Inspect {
namespace {

Vec2 ToWindow(Vec2 canvasPoint) {
    return Screen::ToWindow(Canvas::ToScreen(canvasPoint));
}

Rect ToWindow(const Rect& box) {
    // Window y grows downwards and canvas y upwards, so the top left corner of the box becomes the
    // new minimum. Converting min and max as they are would give a negative height.
    return {ToWindow(Vec2(box.min.x, box.max.y)), ToWindow(Vec2(box.max.x, box.min.y))};
}

// The first of a few points of the box, its centre foremost, whose hit passes the test.
template <class Test>
std::optional<Vec2> Probe(const HitMap& hits, const Rect& box, Test test) {
    // Tries up to nine points, the middle row first: in a box of 200 by 100 at the origin these
    // are (100, 50), (20, 50) and (180, 50), then the rows at 10 and 90. Staying off the very edge
    // avoids hits that rounding could decide.
    for (float y : {0.5f, 0.1f, 0.9f})
        for (float x : {0.5f, 0.1f, 0.9f}) {
            const Vec2 point = box.min + box.Size() * Vec2(x, y);
            if (Node* hit = hits.At(point); hit && test(*hit)) return point;
        }
    return std::nullopt;
}

std::optional<Vec2> TapPoint(const HitMap& hits, const Node& node) {
    // The topmost hit may be a child, such as a label, so the test compares the node that would
    // handle the pointer. A handler nested in the control does not count as the control.
    return Probe(hits, CanvasRect(node), [&](Node& hit) { return FindHandlerNode<PointerHandler>(&hit) == &node; });
}

// Those that the player can move, from the inside out.
std::vector<ScrollView*> ViewsAround(const Node& node) {
    std::vector<ScrollView*> views;
    // The content test leaves out nodes that lie under a view but do not move with it, such as a
    // scroll bar beside the content.
    for (const Node* above = node.Parent(); above; above = above->Parent())
        if (auto* view = above->Get<ScrollView>())
            if (view->Interactable() && view->CanScroll() && node.IsInside(view->Content())) views.push_back(view);
    return views;
}

bool ReachableByScrolling(const HitMap& hits, const Node& node) {
    const Rect box = CanvasRect(node);
    const std::vector<ScrollView*> views = ViewsAround(node);
    if (views.empty() || box.Size().x <= 0 || box.Size().y <= 0) return false;
    // Only the outermost view has to be reachable now, since an inner one may itself be scrolled
    // out of sight. The list runs from the inside out, so that view is the last.
    const Node& outermost = views.back()->GetNode();
    return Probe(hits, CanvasRect(outermost), [&](Node& hit) { return hit.IsInside(outermost); }).has_value();
}

void ScrollIntoView(const Node& node) {
    for (ScrollView* view : ViewsAround(node)) {
        // A pager turns to the page that holds the node instead.
        auto* pager = view->GetNode().Get<Pager>();
        if (!pager) {
            view->ScrollTo(node);
            continue;
        }
        int page = 0;
        for (const Node* child : pager->Content().Children()) {
            if (node.IsInside(*child)) pager->GoToPage(page, false);
            // Adds 1 for an active child and 0 for an inactive one, so only active children count
            // as pages: if the first of three is inactive, a node in the third is on page 1.
            page += child->ActiveSelf();
        }
    }
}

std::vector<const Text*> VisibleTexts() {
    std::vector<const Text*> texts;
    for (const auto& [element, state] : CollectUi(UiScope::Culled)) {
        const auto* text = dynamic_cast<const Text*>(element);
        if (!text || text->Value().empty() || state.alpha * text->Alpha() <= 0) continue;
        // A text without a size is judged by its pivot.
        const Rect local = text->GetNode().LocalRect();
        if (Overlap(CanvasRect(text->GetNode(), {local.min - 0.5f, local.max + 0.5f}), VisibleArea(state)))
            texts.push_back(text);
    }
    return texts;
}

// Takes two passes, because the first of several equal ids needs a number too: "Play", "Buy",
// "Buy" becomes "Play", "Buy#0", "Buy#1".
void NumberRepeats(std::vector<ControlInfo>& controls) {
    std::map<std::string, int> totals, seen;
    for (const ControlInfo& info : controls) ++totals[info.id];
    for (ControlInfo& info : controls)
        if (totals[info.id] > 1) info.id += "#" + std::to_string(seen[info.id]++);
}

}  // namespace

std::vector<ControlInfo> Controls() {
    // The wider scope is needed for controls that are now scrolled out of view, which the culled
    // one would leave out before ReachableByScrolling could judge them.
    const std::vector<UiItem> items = CollectUi(UiScope::Everything);
    const HitMap hits(items);
    std::vector<ControlInfo> controls;
    for (const auto& [element, state] : items) {
        auto* control = dynamic_cast<Control*>(element);
        if (!control || !state.blocksRaycasts || state.alpha <= 0) continue;
        const Node& node = control->GetNode();
        if (!TapPoint(hits, node) && !ReachableByScrolling(hits, node)) continue;
        controls.push_back({control->ControlId().empty() ? node.Name() : control->ControlId(), control,
                            control->IsUsable(), ToWindow(CanvasRect(node))});
    }
    NumberRepeats(controls);
    return controls;
}

std::optional<Vec2> Reveal(Control& control) {
    const Node& node = control.GetNode();
    auto point = TapPoint(HitMap(CollectUi(UiScope::Culled)), node);
    // Also scrolls when the point found is more than 1 unit off the centre, as the control may be
    // partly cut off by the edge of a view.
    if (!point || glm::distance(*point, CanvasRect(node).Centre()) > 1) {
        ScrollIntoView(node);
        // Scrolling moves nodes, so the first hit map no longer holds and a new one is built.
        point = TapPoint(HitMap(CollectUi(UiScope::Culled)), node);
    }
    return point ? std::optional(ToWindow(*point)) : std::nullopt;
}

Node* NodeAt(Vec2 windowPoint) {
    return HitMap(CollectUi(UiScope::Culled)).At(Canvas::FromScreen(Screen::FromWindow(windowPoint)));
}

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const Text* text : VisibleTexts()) texts.push_back(text->PlainValue());
    return texts;
}

std::vector<Lettering> Letterings() {
    const HitMap hits(CollectUi(UiScope::Culled));
    std::vector<Lettering> letterings;
    for (const Text* text : VisibleTexts()) {
        const Node& node = text->GetNode();
        // The height of a unit box after all transforms is the total scale: under parents scaled
        // by 0.5 and 0.8 it is 0.4, so a glyph of size 40 counts as 16.
        const float scale = CanvasRect(node, {Vec2(0), Vec2(1)}).Size().y;
        float smallest = INFINITY;
        for (const TextLayout::Glyph& glyph : text->Laid().Glyphs())
            if (!glyph.sprite) smallest = std::min(smallest, glyph.size * scale);
        const TextLayout& laid = text->Laid();
        // Still infinite when the text has no glyphs or only sprites, and then there is no letter
        // size to report.
        if (!std::isfinite(smallest)) continue;
        const Rect drawn = DrawnRect(*text);
        const Node* root = &node;
        // Does not stop at the first canvas, so root ends as the outermost one. A nested canvas,
        // like that of an open dropdown list, is not taken for the screen.
        for (const Node* up = &node; up; up = up->Parent())
            if (up->Get<Canvas>()) root = up;
        const Rect screen = CanvasRect(*root);
        constexpr float kSlack = 1;
        const bool offScreen = drawn.min.x < screen.min.x - kSlack || drawn.min.y < screen.min.y - kSlack ||
                               drawn.max.x > screen.max.x + kSlack || drawn.max.y > screen.max.y + kSlack;
        // Another control over some of the letters covers them, while their middle shows, or lies under what holds
        // them: anything else over the middle is a screen over them.
        const auto belongs = [&](const Node* hit) { return !hit || node.IsInside(*hit) || hit->IsInside(node); };
        // A button does not cover its own label: a hit counts only if it belongs to a control that
        // does not hold the text.
        const auto foreign = [&](const Node* hit) {
            const Control* control = hit ? hit->GetInParent<Control>() : nullptr;
            return control && !node.IsInside(control->GetNode());
        };
        const bool covered = belongs(hits.At(drawn.Centre())) &&
                             Probe(hits, drawn, [&](Node& hit) { return foreign(&hit); }).has_value();
        letterings.push_back({text->PlainValue(), smallest, laid.Overflows(), laid.Shortened(), offScreen, covered,
                              node.Parent() ? node.Parent()->Name() : std::string()});
    }
    return letterings;
}

Rect DrawnRect(const Text& text) {
    const Rect local = text.GetNode().LocalRect();
    const Rect laid = text.Laid().Bounds();
    // The laid bounds are measured from the corner of the rectangle, so its minimum is added: a
    // line starting at 10 in a rectangle from -50 lies at -40 in the node.
    return CanvasRect(text.GetNode(), {local.min + laid.min, local.min + laid.max});
}

}  // namespace Inspect
