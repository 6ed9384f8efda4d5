/*
 * Shows a share by an image's fill amount or by a node's length along one axis.
 */
#include "ui/widgets/FillBars.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace {

constexpr float kSmallestChange = 0.01f;

}  // namespace

void UIImageFill::SetValue(float percent, float valueChangeTime) {
    const float target = Clamp01(percent);
    // Compares with the last target, not the fill on screen, so repeating a value does not restart
    // its tween.
    if (std::abs(value - target) < kSmallestChange) return;
    value = target;
    tween.Kill();
    if (valueChangeTime == 0)
        image->SetFillAmount(target);
    else
        tween = Tweens::Fill(*image, target, valueChangeTime).SetEase(Ease::InOutCubic);
}

void Nimbrel::Utilities::UI::SlicedFilledBar::SetValue(float share) {
    value = share;
    const int axis = static_cast<int>(orientation);
    Vec2 size = fillRect->Size();
    // A parent of 200 with padding 10 and a share of 0.5 gives 90.
    size[axis] = Clamp01(share) * (parentRect->SizeDelta()[axis] - 2 * padding[axis]);
    fillRect->SetSize(size);
}
