/*
 * Narrows the alpha, raycast and clip state as it goes down a canvas, and turns node rectangles
 * into canvas units.
 */
#include "engine/ui/UiElement.h"

void CanvasGroup::Affect(UiState& state) const {
    state.alpha *= alpha_;
    state.blocksRaycasts = state.blocksRaycasts && blocksRaycasts_;
}

void RectClip::Affect(UiState& state) const {
    const Rect own = CanvasRect(GetNode());
    // Clips that do not meet leave min above max, which Overlap counts as empty.
    state.clip = state.clip ? Rect{glm::max(own.min, state.clip->min), glm::min(own.max, state.clip->max)} : own;
}

Node& Stretch(Node& node, Insets insets) {
    const Vec2 low(insets.left, insets.bottom);
    const Vec2 high(insets.right, insets.top);
    node.SetAnchors({0, 0}, {1, 1});
    node.SetSizeDelta(-low - high);
    // With a parent 200 wide, insets 10 left and 30 right and pivot 0.5, the width is 160 and the
    // offset -10, so the node spans 10 to 170.
    node.SetAnchoredPosition(low - (low + high) * node.Pivot());
    return node;
}

Rect CanvasRect(const Node& node) {
    return CanvasRect(node, node.LocalRect());
}

Rect CanvasRect(const Node& node, const Rect& local) {
    const Mat4& world = node.WorldMatrix();
    const Vec2 centre(world * Vec4(local.Centre(), 0, 1));
    const Vec2 half = glm::abs(local.Size()) * 0.5f;
    // Each half axis adds its absolute share, so the box still encloses a rotated or mirrored
    // node.
    const Vec2 reach = glm::abs(Vec2(world[0])) * half.x + glm::abs(Vec2(world[1])) * half.y;
    return {centre - reach, centre + reach};
}
