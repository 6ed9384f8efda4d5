/*
 * Draws the panel as one sprite larger than the panel itself, and the holes and covers as further
 * sprites placed at one shared depth.
 */
#include "board/look/PanelLook.h"

#include "board/level/BoardMetrics.h"
#include "board/look/DrawOrder.h"
#include "engine/render/SpriteRenderer.h"

namespace look {
namespace {

// The picture has room around the panel for its lip and shadow, most of it below.
const Vec2 kPictureOverPanel{1040.0f / 1000, 1240.0f / 1180};
// The picture is 60 pixels taller than the panel, so lowering its centre by 10 leaves 20 above and
// 40 below.
constexpr float kPictureDrop = 10.0f / 1180;

void AddOnPanel(Node& node, Sprite sprite, float size, int order) {
    Node& picture = node.AddChild("Look");
    // Cancels the node's z as it is now; a node moved in depth later takes its picture along.
    picture.SetLocalPosition({0, 0, BoardMetrics::kHoleDepth - node.Position().z});
    picture.Add<SpriteRenderer>(sprite, Vec2(size), order);
}

}  // namespace

void PanelLook::Build() {
    face_ = GetNode().AddChild("Face").Add<SpriteRenderer>();
    face_->sortingOrder = order::kPanel;
    SetSize(BoardMetrics::kPanelSize);
    SetSkin(kDefaultSkin);
}

void PanelLook::SetSize(Vec2 size) {
    face_->size = size * kPictureOverPanel;
    face_->GetNode().SetLocalPosition({0, -size.y * kPictureDrop, 0});
}

void PanelLook::SetSkin(int id) {
    face_->sprite = fmt::format("panels/panel_{}", id >= 0 && id < kSkinCount ? id : kDefaultSkin);
}

void DressHole(Node& node) {
    AddOnPanel(node, "board/hole", 0.4f, order::kHole);
}

void DressHoleCover(Node& node) {
    AddOnPanel(node, "board/cover", 0.66f, order::kCover);
}

}  // namespace look
