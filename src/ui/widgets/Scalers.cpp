/*
 * Fits nodes and a camera to the view, the screen, a box or a parent. Most of these act once, on
 * enabling or on a call, and need another call after a change; PreserveScale alone corrects its
 * node every frame.
 */
#include "ui/widgets/Scalers.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"

namespace {

constexpr float kScalePerVisibleHeight = 1600;
// The shape of screen for which a base field of view is given.
constexpr float kBaseAspect = 0.5f;

}  // namespace

void FitScreenScaler::Fit() {
    const Node& eye = camera->GetNode();
    // Depth along the view direction, not the straight distance, because the visible height
    // depends on depth alone.
    const float distance = glm::dot(GetNode().Position() - eye.Position(), eye.Forward());
    const float visibleHeight = 2 * std::tan(glm::radians(camera->fieldOfView) / 2) * distance;
    Vec3 scale = GetNode().LocalScale();
    scale.z = visibleHeight * kScalePerVisibleHeight;
    GetNode().SetLocalScale(scale);
}

void AutoResizeCamera::OnEnable() {
    // An aspect of 0.5 keeps 18.6 degrees, and 0.75 gives 12.4. The angle stands in for its
    // tangent, which is close at angles this narrow.
    _camera->fieldOfView = baseFieldOfView * kBaseAspect / Screen::Aspect();
}

namespace Nimbrel {

void ImageScaler::OnEnable() {
    if (isScaleOnEnable) ScaleImageMatchWidthOrHeight();
}

void ImageScaler::ScaleImageMatchWidthOrHeight() {
    Image* image = GetNode().Get<Image>();
    if (!image || !image->GetSprite()) return;
    image->SetNativeSize();
    const Vec2 size = GetNode().Size();
    // The smaller ratio lets the whole image fit: 800 x 200 in a box of 400 x 400 takes 0.5, not
    // 2. The native size must be set first, since it is what is measured here.
    const float scale = std::min(width / size.x, height / size.y);
    GetNode().SetLocalScale({scale, scale, 1});
}

void ImageScaler::SetSprite(Sprite sprite, bool isScaleImmediately) {
    Ref<Image>(GetNode().Get<Image>())->SetSprite(sprite);
    if (isScaleImmediately) ScaleImageMatchWidthOrHeight();
}

namespace Utilities {

void PreserveScale::Start() {
    defaultScale = GetNode().WorldScale();
}

void PreserveScale::Update() {
    const Vec3 parentScale = GetNode().Parent()->WorldScale();
    // A parent scaled to zero would mean a division by zero, so the local scale then stays as it
    // was.
    if (parentScale.x * parentScale.y * parentScale.z != 0) GetNode().SetLocalScale(defaultScale / parentScale);
}

void IconSetup::OnEnable() {
    if (isSetOnEnable) ResetPosition();
}

void IconSetup::SetupPosition() {
    const Node& node = GetNode();
    presetAnchorMin = node.AnchorMin();
    presetAnchorMax = node.AnchorMax();
    presetPivot = node.Pivot();
    presetAnchoredPosition = node.AnchoredPosition();
    presetSizeDelta = node.SizeDelta();
}

void IconSetup::ResetPosition() {
    Node& node = GetNode();
    node.SetAnchors(presetAnchorMin, presetAnchorMax);
    node.SetPivot(presetPivot);
    node.SetAnchoredPosition(presetAnchoredPosition);
    node.SetSizeDelta(presetSizeDelta);
}

void UI::RectHeightPercentage::SetHeight() {
    Node& rect = GetNode();
    rect.SetSizeDelta({rect.SizeDelta().x, rect.Parent()->Size().y * percentageHeight / 100});
}

}  // namespace Utilities
}  // namespace Nimbrel
