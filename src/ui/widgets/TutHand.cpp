/*
 * Waits half a second after each enabling, then loops the hand along the points at an even pace.
 * Disabling rewinds and kills the tween.
 */
#include "ui/widgets/TutHand.h"

namespace {

constexpr float kStartDelay = 0.5f;
constexpr float kLapSeconds = 2;

}  // namespace

void TutHand::OnEnable() {
    StartRoutine(Travel());
}

void TutHand::OnDisable() {
    tween.Rewind();
    tween.Kill();
}

Routine TutHand::Travel() {
    co_await Seconds(kStartDelay);
    if (paths.empty())
        for (const Ref<Node>& point : listTransPoint) paths.push_back(point->Position());
    // Without points there is no front() to start from.
    if (paths.empty()) co_return;
    transHands->SetPosition(paths.front());
    tween = Tweens::Path(*transHands, paths, kLapSeconds / speedModifier).SetEase(Ease::Linear).Loops(Tween::kForever);
}
