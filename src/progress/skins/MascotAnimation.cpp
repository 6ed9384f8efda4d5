/*
 * Puts a mascot together from a body, a changeable head and a face, and makes it jump at random
 * intervals. Init picks the head and restarts the wait, Update counts the wait down, and
 * PlaySpinAnimation can also be called from outside, as the shop does after a skin is put on.
 */
#include "progress/skins/MascotAnimation.h"

#include <algorithm>

#include "core/sound/SoundData.h"
#include "core/sound/SoundManager.h"
#include "platform/Random.h"
#include "ui/kit/Kit.h"

namespace {

// The figure is put together at this size, and then scaled.
constexpr Vec2 kDrawnSize{300, 400};
constexpr float kJumpSeconds = 0.7f;
constexpr int kSkinsWithOwnFace[] = {6, 9, 21, 22, 23, 24, 25, 26, 29, 31};
constexpr int kSteelSkin = 39;

Sprite HeadOf(int skin) {
    if (skin == kSteelSkin) return "mascot/head";
    return "screws/head_" + std::to_string(skin);
}

}  // namespace

void MascotAnimation::Build() {
    // The smaller ratio wins, so the figure keeps its shape: a node of 600 by 400 gives 2 and 1,
    // and the scale is 1.
    const Vec2 fit = GetNode().Size() / kDrawnSize;
    auto figure = kit::Box(*this).Group("Scale", kDrawnSize).Scale(std::min(fit.x, fit.y)).Group("Figure", kDrawnSize);
    figure_ = figure;
    figure.Image("mascot/body");
    auto head = figure.Group("Head", {1, 1}).At(0, 84).Bob(4);
    head_ = head.Icon(HeadOf(idScrew), 250);
    face_ = head.Image("mascot/face", {150, 120}).At(0, -4);
}

void MascotAnimation::Init(int id) {
    timer = 0;
    interval = static_cast<float>(Random::Range(5, 55));
    idScrew = id;
    head_->SetSprite(HeadOf(id));
    face_->SetActive(std::ranges::count(kSkinsWithOwnFace, id) == 0);
}

void MascotAnimation::Update() {
    if (!playAnimation) return;
    timer += Time::Delta();
    if (timer < interval) return;
    timer -= interval;
    interval = static_cast<float>(Random::Range(5, 20));
    PlaySpinAnimation();
}

void MascotAnimation::PlaySpinAnimation() {
    // Finishes a jump that is still running, so that the new one starts from the resting pose.
    jump_.Kill(true);
    // The turn goes on the parent of head_, which holds the face as well, so both spin together.
    jump_ =
        Tweens::Sequence(this)
            .Append(Tweens::LocalJump(*figure_, {}, kDrawnSize.y / 4, 1, kJumpSeconds))
            .Join(Tweens::LocalRotate(*head_->GetNode().Parent(), {0, 0, -360}, kJumpSeconds, RotateMode::Beyond360))
            .Append(Tweens::PunchScale(*figure_, {0.14f, -0.14f, 0}, 0.25f, 6))
            .Unscaled();
    SoundManager::Instance()->PlayFxSound(Sounds::kMascot, 1);
}
