/*
 * Lays out the multipliers as equal cells and swings a handle across them with an endless tween.
 * The value is worked out from the handle's position when asked for, so it is the same way read
 * whether the handle runs or is paused.
 */
#include "ui/win/ForceBar.h"

#include <fmt/format.h>

#include "ui/kit/Kit.h"

namespace {

constexpr float kSegment = (ForceBar::MaxPosition - ForceBar::MinPosition) / ForceBar::values.size();
constexpr float kSweepSeconds = 0.9f;

kit::Hue HueOf(int multiplier) {
    return multiplier >= 5 ? kit::Red : (multiplier >= 3 ? kit::Orange : kit::Green);
}

}  // namespace

void ForceBar::Build() {
    auto track = kit::Box(*this).Rounded({MaxPosition + 20, 106}, kit::Dark(kit::Wood)).Top(53);
    auto cells = track.Group("Cells", {MaxPosition, 92}).At(0, -2);
    for (size_t i = 0; i < values.size(); ++i) {
        auto cell = cells.Card({kSegment, 92}, HueOf(values[i])).Left(kSegment * (static_cast<float>(i) + 0.5f));
        cell.Text(fmt::format("x{}", values[i]), {.size = 48}).At(0, 5);
    }
    handle = cells.Image("kit/pointer").Left(MinPosition, -68);
}

void ForceBar::OnEnable() {
    // The tween starts from where the handle is, so a handle left mid-bar would swing over only
    // part of it.
    handle->SetAnchoredPosition({MinPosition, handle->AnchoredPosition().y});
    handleAnimation = Tweens::AnchorMoveX(*handle, MaxPosition, kSweepSeconds)
                          .SetEase(Ease::InOutSine)
                          .Loops(Tween::kForever, LoopType::Yoyo)
                          .Unscaled();
}

int ForceBar::GetValue() const {
    // Cells are 136 wide, so a handle at 300 gives index 2, the 5. At 680 the index would be 5,
    // which the clamp brings back to 4.
    const int index = static_cast<int>(std::floor(handle->AnchoredPosition().x / kSegment));
    return values[std::clamp<int>(index, 0, values.size() - 1)];
}
