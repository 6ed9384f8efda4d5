/*
 * Runs the loading curtain as a cycle of four steps: idle, moving in, waiting, moving out.
 * SetAnimation starts the way in and reports the end of the load, and the tweens' completions
 * carry the cycle on.
 */
#include "ui/loading/AnimationLoading.h"

#include "core/events/EventBroker.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "ui/loading/LoadingArt.h"

namespace {

Vec3 Tilt(float degrees) {
    return {0, 0, degrees};
}

constexpr float kLogoRestTilt = 24;
constexpr float kLogoRestScale = 0.4f;

}  // namespace

void AnimationLoading::Build() {
    bgStatic = Stretch(GetNode().AddChild("Background")).Add<Image>(kColour);
    logo = GetNode().AddChild("Logo").Add<CanvasGroup>();
    loading_art::AddHalo(logo->GetNode());
    loading_art::AddLogo(logo->GetNode());
    ResetPosition();
}

void AnimationLoading::SetAnimation(bool isLoading, bool isSkipWaiting) {
    // Must come before the flag is set below, because ActionMoveIn clears it. With isSkipWaiting
    // one call does both: it starts the way in and marks the load as over.
    if (isLoading && step_ == Step::Idle) ActionMoveIn();
    if (isLoading && !isSkipWaiting) return;
    // A load that ends during the way in is only remembered; the completion then moves out at
    // once.
    if (step_ == Step::MovingIn) isLoadOver_ = true;
    if (step_ == Step::Waiting && !isLoading) ActionMoveOut();
}

void AnimationLoading::ActionMoveIn() {
    step_ = Step::MovingIn;
    isLoadOver_ = false;
    bgStatic->SetActive(true);
    bgStatic->SetRaycastTarget(true);
    logo->SetActive(true);

    Node& node = logo->GetNode();
    // The logo swings upright in 0.66 seconds and rocks for 0.36 more, so the curtain is held for
    // at least 1.02 seconds.
    Tweens::Sequence(this)
        .Unscaled()
        .Append(Tweens::LocalRotate(node, Tilt(0), 0.66f))
        .Join(Tweens::Fade(*logo, 1, 0.66f))
        .Join(Tweens::Scale(node, 1, 0.56f))
        .Append(Tweens::LocalRotate(node, Tilt(10), 0.12f))
        .Append(Tweens::LocalRotate(node, Tilt(-6), 0.1f))
        .Append(Tweens::LocalRotate(node, Tilt(4), 0.08f))
        .Append(Tweens::LocalRotate(node, Tilt(0), 0.06f))
        .OnComplete([this] {
            step_ = Step::Waiting;
            if (isLoadOver_) ActionMoveOut();
        });
}

void AnimationLoading::ActionMoveOut() {
    step_ = Step::MovingOut;
    // Lets touches through as soon as the curtain starts to leave.
    bgStatic->SetRaycastTarget(false);

    Node& node = logo->GetNode();
    Tweens::Sequence(this)
        .Unscaled()
        .Append(Tweens::Fade(*logo, 0, 0.4f).OnComplete([] { EventBroker::Instance()->EmitOnLoadingMoveOut(); }))
        .Join(Tweens::LocalRotate(node, Tilt(-30), 1.5f))
        .Join(Tweens::Scale(node, kLogoRestScale, 1.5f))
        .Join(Tweens::Fade(*bgStatic, 0, 0.36f))
        .Insert(0.16f, Tweens::Scale(bgStatic->GetNode(), 20, 0.66f).SetEase(Ease::InQuint))
        .OnComplete([this] { ResetPosition(); });
}

void AnimationLoading::ResetPosition() {
    step_ = Step::Idle;
    bgStatic->SetActive(false);
    // Setting the colour again also undoes the fade, which left the background transparent.
    bgStatic->SetColour(kColour);
    bgStatic->GetNode().SetLocalScale(1);
    logo->SetActive(false);
    logo->SetAlpha(0);
    logo->GetNode().SetLocalEuler(Tilt(kLogoRestTilt));
    logo->GetNode().SetLocalScale(kLogoRestScale);
}
