/*
 * Flies a clock and its "+N" label to the HUD's timer and ends in a burst of particles. Init sets
 * the number and PlayTween runs the flight, which can be restarted at any moment. When the flight
 * is over the burst takes its place, and CancelParticle hides the whole group once the particles
 * have stopped.
 */
#include "board/timer/TimerTween.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiTweens.h"
#include "platform/Log.h"
#include "platform/Strings.h"
#include "ui/kit/Kit.h"

namespace {

constexpr float kPauseSeconds = 0.2f;

}  // namespace

void CancelParticle::LateUpdate() {
    if (GetNode().Get<ParticleSystem>()->IsPlaying()) return;
    // Hiding its own node also ends these checks until the next burst.
    SetActive(false);
    extraTime->SetActive(false);
}

void TimerTween::Build() {
    auto flight = kit::Box(*this).Group("ExtraTime").Hidden();
    extraTime_ = flight;
    auto clock = flight.Icon("icons/clock", 170);
    timer = clock;
    txtExtraTime =
        clock.Text("", {.size = 84, .width = 260, .colour = kit::kGoldInk, .outline = kit::Wood}).At(0, -125);
    auto blink = flight.Burst().Hidden();
    fxBlink = blink;
    blink.GetNode().Add<CancelParticle>().extraTime = extraTime_;
}

void TimerTween::Init(int seconds) {
    txtExtraTime->SetText(Strings::Format("+{0}", seconds));
}

void TimerTween::PlayTween() {
    Log::Debug("PlayTween");
    // An old flight that ran on would move the same clock and set off its burst in the middle of
    // the new flight.
    TweenExtraTime.Kill();
    // Must go before the group is shown: a burst left active would have CancelParticle hide the
    // group while the clock is still flying.
    fxBlink->SetActive(false);
    extraTime_->SetActive(true);
    timer->SetActive(true);
    // The last flight faded both to nothing.
    timer->SetAlpha(1);
    txtExtraTime->SetAlpha(1);
    Node& clock = timer->GetNode();
    clock.SetAnchoredPosition(startPoint);

    // Of the 0.9 s, 0.36 s go to the backward swing and 0.54 s to the way to the timer. The label
    // fades in the first 0.27 s of that way and the clock in the second.
    const float onward = (1 - ratioBack) * timeMove;
    TweenExtraTime = Tweens::Sequence(this)
                         .AppendInterval(kPauseSeconds)
                         .Append(Tweens::AnchorMove(clock, reversePoint, ratioBack * timeMove))
                         .Append(Tweens::AnchorMove(clock, endPoint, onward))
                         .Join(Tweens::Fade(*timer, 0, onward / 2).Delay(onward / 2).SetEase(EaseShow))
                         .Join(Tweens::Fade(*txtExtraTime, 0, onward / 2).SetEase(EaseShow))
                         .OnComplete([this] {
                             timer->SetActive(false);
                             fxBlink->SetActive(true);
                             // Follows the activation in the same callback, so that CancelParticle
                             // finds the particles playing at its first look.
                             fxBlink->Play();
                         });
}
