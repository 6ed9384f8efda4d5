/*
 * Paints sprites, texts and lines through a Painter in their node's space. Sprites and lines put
 * back the painter state they change, and a text keeps its layout until its string or size
 * changes.
 */
#include "engine/render/SpriteRenderer.h"

#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Painter.h"

SpriteRenderer::SpriteRenderer(Sprite sprite, Vec2 size, int order) : sprite(sprite), size(size) {
    sortingOrder = order;
}

Vec2 SpriteRenderer::DrawnSize() const {
    // A sprite size of 200 at 100 pixels per unit draws 2 units wide.
    return size == Vec2(0) ? sprite.Size() / pixelsPerUnit : size;
}

void SpriteRenderer::Paint(Painter& painter) {
    const Painter::State before = painter.state;
    // Can only switch the effects on: one already set in the painter stays set.
    painter.state.additive |= additive;
    painter.state.grayscale |= grayscale;
    painter.DrawSliced(sprite, {DrawnSize() * -0.5f, DrawnSize() * 0.5f}, colour, 1 / pixelsPerUnit);
    painter.state = before;
}

void TextRenderer::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layout_.reset();
}

void TextRenderer::SetFontSize(float size) {
    fontSize_ = size;
    layout_.reset();
}

void TextRenderer::Paint(Painter& painter) {
    if (!layout_) layout_.emplace(text_, TextFormat{.size = fontSize_}, Vec2());
    painter.DrawText(*layout_, {}, paint);
}

void LineRenderer::Paint(Painter& painter) {
    // Also keeps `last` from wrapping on an empty list and `share` from dividing by zero.
    if (points.size() < 2) return;
    const size_t last = points.size() - 1;
    const auto share = [&](size_t i) { return static_cast<float>(i) / static_cast<float>(last); };
    const auto side = [&](size_t i) {
        // An inner point takes its direction from both neighbours, so the two quads that meet
        // there share an edge and leave no gap. An end point uses its single neighbour.
        const Vec3 along = points[std::min(i + 1, last)] - points[i > 0 ? i - 1 : 0];
        return Normalized({-along.y, along.x, 0}) * (Lerp(startWidth, endWidth, share(i)) / 2);
    };
    const bool wasAdditive = std::exchange(painter.state.additive, additive);
    for (size_t i = 0; i < last; ++i) {
        const Color from = Lerp(startColour, endColour, share(i)), to = Lerp(startColour, endColour, share(i + 1));
        const Vec3 corners[] = {points[i] - side(i), points[i + 1] - side(i + 1), points[i + 1] + side(i + 1),
                                points[i] + side(i)};
        painter.DrawQuad({}, corners, std::array{from, to, to, from});
    }
    painter.state.additive = wasAdditive;
}
