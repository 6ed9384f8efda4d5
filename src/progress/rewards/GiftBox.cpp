/*
 * Animates the gift box with tweens on a box, a lid and a light instead of a real skeleton. Build
 * makes the parts and fills anims with functions, and ChangeAnimation calls one of them by number
 * to get a fresh tween. Rest holds the pose that Drop starts from and that ResetState returns to.
 */
#include "progress/rewards/GiftBox.h"

#include "engine/render/ParticleSystem.h"
#include "ui/kit/Kit.h"

namespace {

constexpr float kLidHeight = 370;
constexpr float kDropHeight = 1100;

}  // namespace

void SkeletonAnimationController::ChangeAnimation(int animIndex, bool isLoop) {
    playing_.Kill(true);
    playing_ = anims.at(animIndex)().Loops(isLoop ? Tween::kForever : 1).Unscaled();
}

// The tween goes first, or it could move the parts out of the pose again.
void SkeletonAnimationController::ResetState() {
    playing_.Kill();
    Rest();
}

void GiftBox::Build() {
    const kit::Box spot(*this);
    light_ = spot.Glow(900).At(0, 300);
    const auto box = spot.Group("Box", {1, 1});
    box_ = box;
    box.Image("rewards/box_body").At(0, 150);
    lid_ = box.Image("rewards/box_lid");
    confetti_ = spot.Confetti().At(0, 300);
    Rest();

    const auto breathe = [this] { return Breathe(); };
    // The order must match the Animation enum, whose values are the indices. Idle and settle share
    // one movement.
    anims = {breathe, [this] { return Drop(); }, [this] { return Open(); }, breathe};
}

void GiftBox::Rest() {
    box_->SetAnchoredPosition({0, 0});
    box_->SetLocalScale(1);
    box_->SetLocalEuler({});
    lid_->SetAnchoredPosition({0, kLidHeight});
    lid_->SetLocalEuler({});
    light_->SetLocalScale(0);
}

// Takes 0.3 + 0.09 + 0.25 = 0.64 seconds, and PopupOpenChest::PlayGiftBox waits slightly longer
// before it opens the box.
Tween GiftBox::Drop() {
    Rest();
    box_->SetAnchoredPosition({0, kDropHeight});
    return Tweens::Sequence(this)
        .Append(Tweens::AnchorMoveY(*box_, 0, 0.3f).SetEase(Ease::InQuad))
        .Append(Tweens::Scale(*box_, {1.25f, 0.72f, 1}, 0.09f))
        .Append(Tweens::Scale(*box_, 1, 0.25f).SetEase(Ease::OutBack));
}

Tween GiftBox::Open() {
    return Tweens::Sequence(this)
        .Append(Tweens::PunchRotation(*box_, {0, 0, 14}, 0.45f, 18))
        .Append(Tweens::Scale(*box_, {1.22f, 0.74f, 1}, 0.22f))
        .AppendCallback([this] { confetti_->Play(); })
        .Append(Tweens::Scale(*box_, 1, 0.4f).SetEase(Ease::OutBack, 4))
        .Join(Tweens::AnchorMove(*lid_, {620, 2300}, 0.7f))
        .Join(Tweens::LocalRotate(*lid_, Vec3{0, 0, -150}, 0.7f))
        .Join(Tweens::Scale(*light_, 1, 0.3f));
}

// Starts and ends at scale 1, so it loops without a jump. It leaves the lid and the light alone,
// so a box that has been opened stays open while it settles.
Tween GiftBox::Breathe() {
    return Tweens::Sequence(this)
        .Append(Tweens::Scale(*box_, {1.03f, 0.96f, 1}, 0.5f).SetEase(Ease::InOutSine))
        .Append(Tweens::Scale(*box_, 1, 0.5f).SetEase(Ease::InOutSine));
}
