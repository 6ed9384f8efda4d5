/*
 * Drives a node's scale, angle, position or opacity frame by frame in unscaled time, so that it
 * keeps moving while the game is paused. The pop-in and the fade start over at each OnEnable and
 * stop writing once done; the idle motions run on without end. Pop-in and pulse both set the local
 * scale outright, so on one node they would overwrite each other while the pop-in lasts.
 */
#include "ui/kit/Motion.h"

#include "engine/tween/Ease.h"
#include "engine/ui/UiElement.h"

namespace kit {
namespace {

constexpr float kPopSeconds = 0.28f;
constexpr float kFadeSeconds = 0.15f;
constexpr float kFirstAlpha = 0.2f;
constexpr float kPulsePeriod = 1.1f;
constexpr float kBobPeriod = 2.2f;
// A wiggle is a short shiver, then a rest.
constexpr float kWigglePeriod = 2.4f;
constexpr float kWiggleSeconds = 0.6f;
constexpr float kWiggleSwing = 0.2f;

float Wave(float time, float period) {
    return std::sin(time / period * 2 * kPi);
}

}  // namespace

void PopInMotion::OnEnable() {
    elapsed_ = 0;
    // Sets the first scale at once, so that the node is not drawn at its old size before the first
    // Update.
    Apply();
}

void PopInMotion::Update() {
    if (resting_) return;
    elapsed_ += Time::UnscaledDelta();
    Apply();
}

void PopInMotion::Apply() {
    const float progress = (elapsed_ - delay_) / kPopSeconds;
    resting_ = progress >= 1;
    GetNode().SetLocalScale(fromScale_ + (1 - fromScale_) * Eased(Ease::OutBack, progress));
}

void FadeInMotion::Build() {
    group_ = GetNode().Add<CanvasGroup>();
}

void FadeInMotion::OnEnable() {
    elapsed_ = 0;
    group_->SetAlpha(kFirstAlpha);
}

void FadeInMotion::Update() {
    if (elapsed_ >= kFadeSeconds) return;
    elapsed_ += Time::UnscaledDelta();
    group_->SetAlpha(Lerp(kFirstAlpha, 1.f, elapsed_ / kFadeSeconds));
}

void IdleMotion::Update() {
    elapsed_ += Time::UnscaledDelta();
    Node& node = GetNode();
    switch (kind_) {
        case Idle::Pulse: node.SetLocalScale(1 + amount_ * Wave(elapsed_, kPulsePeriod)); break;
        case Idle::Bob: {
            // By steps, so that a layout or the screen may move the node meanwhile.
            const float lift = amount_ * Wave(elapsed_, kBobPeriod);
            node.SetAnchoredPosition(node.AnchoredPosition() + Vec2(0, lift - std::exchange(lift_, lift)));
            break;
        }
        case Idle::Spin: node.SetLocalEuler({0, 0, Repeat(amount_ * elapsed_, 360)}); break;
        case Idle::Wiggle: {
            const float time = Repeat(elapsed_, kWigglePeriod);
            // Three swings of 0.2 seconds fade out evenly: the reach is half of `amount_` at 0.3
            // seconds and zero from 0.6 until the period ends.
            node.SetLocalEuler({0, 0, amount_ * Clamp01(1 - time / kWiggleSeconds) * Wave(time, kWiggleSwing)});
            break;
        }
    }
}

}  // namespace kit
