/*
 * Plays the two booster tools as timed tween sequences that end by handing their own node back to
 * the pool. The hammer swings by itself whenever its node is enabled, whereas the screwdriver
 * waits for SetOut, which picks a side, places the tool and then starts the motion. Both are for
 * show: no piece of the board is changed here, so the timing has to agree with whatever moves the
 * real pieces.
 */
#include "board/specials/Tools.h"

#include "board/boosters/Booster.h"
#include "board/look/SpecialLooks.h"
#include "core/scene/SimplePool.h"
#include "core/sound/SoundManager.h"
#include "engine/tween/Tween.h"
#include "platform/Log.h"

namespace Nimbrel::Screw::Mechanics {
namespace {

constexpr float kRaiseSeconds = 0.7f;
constexpr float kStrikeSeconds = 0.05f;
constexpr float kLingerSeconds = 0.5f;

// The screwdriver's way for a screw in one half of the board. It leans towards the middle, to stay on screen.
struct Approach {
    Vec3 screwPosStart;
    Vec3 screwEulerStart;
    Vec3 screwEndPos;
    Vec3 screwEndEuler;
    Vec3 screwPosOutScreen;
};
// The two are mirror images: x and the angle about z change sign and the rest is equal, so a
// change to one belongs in the other too.
const Approach kLeft{{5, 6, -1}, {-35, 0, -30}, {0.05f, 0.3f, -0.4f}, {-35, 0, -15}, {7, 9, -1}};
const Approach kRight{{-5, 6, -1}, {-35, 0, 30}, {-0.05f, 0.3f, -0.4f}, {-35, 0, 15}, {-7, 9, -1}};

}  // namespace

void Hammer::Build() {
    rotate = look::DressHammer(GetNode(), thunder_);
    if (thunder_) particle = look::Effect::ThunderHit;
}

void Hammer::OnEnable() {
    // A pooled hammer may come back in any pose, so the swing starts from zero each time.
    rotate->SetLocalEuler(Vec3(0));
    Break();
}

void Hammer::Break() {
    // The blow lands at 0.7 + 0.05 = 0.75 s and the node is despawned at 1.25 s. The effect is
    // given the parent node, because the hammer itself leaves for the pool half a second later.
    Tweens::Sequence(this)
        .Unscaled()
        .Append(Tweens::LocalRotate(*rotate, Vec3(angle, 0, 0), kRaiseSeconds))
        .Append(Tweens::LocalRotate(*rotate, Vec3(0), kStrikeSeconds))
        .AppendCallback([this] { look::PlayEffect(*GetNode().Parent(), particle, GetNode().Position()); })
        .AppendInterval(kLingerSeconds)
        .AppendCallback([this] { SimplePool::Despawn(GetNode()); });
}

void Screwdrivers::Build() {
    screwdriver = GetNode().AddChild("Screwdriver");
    xRote = look::DressScrewdriver(*screwdriver);
}

void Screwdrivers::SetOut(bool isLeft) {
    Log::Debug("Stop");
    SoundManager::Instance()->PlaySoundBooster(Booster::RemovePin);
    const Approach& approach = isLeft ? kLeft : kRight;
    posOutScreen = approach.screwPosOutScreen;
    screwdriver->SetLocalPosition(approach.screwPosStart);
    screwdriver->SetEulerAngles(approach.screwEulerStart);
    screwPosEnd = approach.screwEndPos;
    screwEulerEnd = approach.screwEndEuler;
    // Comes last, since Spin reads the three end values set above while it builds the sequence.
    Spin();
}

void Screwdrivers::Spin() {
    // The tool reaches the screw at 0.45 s, unwinds from 0.6 s to 1 s and is despawned at 1.4 s.
    // The relative turn of 1080 degrees is three whole turns, so xRote ends facing as it began and
    // needs no reset before the next use.
    Tweens::Sequence(this)
        .AppendInterval(timeDelayMove)
        .Append(Tweens::LocalMove(*screwdriver, Vec3(0), timeMoveScrew))
        .AppendInterval(timeDelayRemove)
        .Append(Tweens::LocalMove(*screwdriver, screwPosEnd, timeRemoveScrew))
        .Join(Tweens::LocalRotate(*screwdriver, screwEulerEnd, timeRemoveScrew))
        .Join(Tweens::LocalRotate(*xRote, xRoteVector3, timeRemoveScrew).Relative())
        .AppendInterval(timeDelayOutScreen)
        .Append(Tweens::LocalMove(*screwdriver, posOutScreen, timeOutScreen))
        .AppendCallback([this] { SimplePool::Despawn(GetNode()); });
}

}  // namespace Nimbrel::Screw::Mechanics
