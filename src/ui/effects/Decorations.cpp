/*
 * Plays small tweens and timers on buttons, chests and scenery. SquashAndBob supplies an endless
 * squash and a finite bob: FreeDailyButtonAnimation chains the two by itself, while ChestAnimation
 * leaves the timing to its caller. Where a pose is put back later, it is recorded when the
 * component is created or started, so the node must be at rest by then.
 */
#include "ui/effects/Decorations.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "platform/Random.h"

namespace {

// Carried by every squash loop, so ResetAnimationScale can stop one without having kept its
// handle.
constexpr char kSquashId[] = "scale";
constexpr float kBubbleHop = 15;

void AppendRocking(const Tween& sequence, Node& node) {
    sequence.Append(Tweens::LocalRotate(node, Vec3(0, 0, -4), 0.666f).SetEase(Ease::OutSine))
        .Append(Tweens::LocalRotate(node, Vec3(0, 0, 4), 1.222f).SetEase(Ease::InOutSine))
        .Append(Tweens::LocalRotate(node, Vec3(0), 0.666f).SetEase(Ease::InSine));
}

}  // namespace

Node& SquashAndBob::rectChest() const {
    return imgChest->GetNode();
}

// One round is four steps, 4 x 0.14 = 0.56 seconds by default, plus what the caller appends. The
// last step returns to scale 1 so that the rounds join up. Being unscaled, the loop runs on while
// game time is stopped.
Tween SquashAndBob::Squash() {
    Tween loop = Tweens::Sequence(this).Id(kSquashId).Unscaled().Loops(Tween::kForever);
    for (const Vec3& scale : {scaleVertical, scaleHorizontal, scaleLast, Vec3(1)})
        loop.Append(Tweens::Scale(rectChest(), scale, timeScale));
    return loop;
}

// Goes up, back, down and back at a constant speed. By default that is 2 x 0.25 = 0.5 units a
// second, so a leg of 0.2 takes 0.4 seconds and a whole bob 1.6, which fits in the two-second
// pause. timeMoveUpDown must be above zero because it becomes a divisor, and a fraction in
// numberOfMove is dropped.
void SquashAndBob::Bob(float restY) {
    const float speed = timeMoveUpDown * 0.25f;
    const Tween bob = Tweens::Sequence(this).Loops(static_cast<int>(numberOfMove));
    for (const float offset : {moveUpTarget, -moveDownTarget})
        for (const float y : {restY + offset, restY})
            bob.Append(Tweens::AnchorMoveY(rectChest(), y, std::abs(offset) / speed).SetEase(Ease::Linear));
}

void FreeDailyButtonAnimation::Start() {
    defaultPos = rectChest().AnchoredPosition();
    StartAnimtion();
}

void FreeDailyButtonAnimation::StartAnimtion() {
    // The callback merely starts the bob, so the interval has to hold back the next squash until
    // it is over. MoveUpDown is virtual, which lets a subclass bob about another height.
    Squash().AppendCallback([this] { MoveUpDown(); }).AppendInterval(timeMoveUpDown * numberOfMove);
}

void ChestAnimation::OnCreate() {
    if (imgChest) defaultScale = rectChest().LocalScale();
    if (imgBubbleChest) defaultBubblePosition = imgBubbleChest->GetNode().AnchoredPosition();
}

void ChestAnimation::Start() {
    defaultPos = rectChest().AnchoredPosition();
}

void ChestAnimation::Shake() {
    ResetAnimation();
    Tweens::Sequence(this)
        .Append(Tweens::Scale(GetNode(), scaleDown, scaleTime))
        .Append(Tweens::Scale(GetNode(), scaleUp, scaleTime1))
        .Append(Tweens::Scale(GetNode(), defaultScale, scaleTime1));
}

// A round is the bubble's hop, 0.4 seconds, if there is a bubble, then four pulses of the chest,
// about 1.33 seconds. The handle is kept so that ResetAnimation can stop this loop alone.
void ChestAnimation::ClaimableAnimation() {
    ResetAnimation();
    claimableSequence = Tweens::Sequence(this).Loops(Tween::kForever);
    if (imgBubbleChest) {
        Node& bubble = imgBubbleChest->GetNode();
        claimableSequence
            .Append(Tweens::AnchorMoveY(bubble, defaultBubblePosition.y + kBubbleHop, 0.2f).SetEase(Ease::OutCubic))
            .Append(Tweens::AnchorMoveY(bubble, defaultBubblePosition.y, 0.2f).SetEase(Ease::OutBounce));
    }
    for (const float scale : {1.05f, 0.95f, 1.05f, 1.f})
        claimableSequence.Append(Tweens::Scale(rectChest(), scale, 0.333f));
}

void ChestAnimation::ClaimableAnimationMoveUpDown() {
    Squash().AppendInterval(3);
}

void ChestAnimation::ResetAnimation() {
    // Killed before the pose is restored, or the loop would go on writing over it.
    claimableSequence.Kill();
    RestorePose();
}

void ChestAnimation::ResetAnimationScale() {
    Tweens::KillId(kSquashId);
    RestorePose();
}

void ChestAnimation::RestorePose() {
    GetNode().SetLocalScale(defaultScale);
    if (imgBubbleChest) imgBubbleChest->GetNode().SetAnchoredPosition(defaultBubblePosition);
}

// Records the resting pose before the loop moves anything. A round rocks, swells with a red tint,
// shrinks back and rocks again, about 6.8 seconds in all.
void NoadsButtonAnimation::Start() {
    bgDefaultScale = bg->GetNode().LocalScale();
    textDefaultScale = text->GetNode().LocalScale();
    textDefaultRotation = text->GetNode().LocalEuler();

    const Tween loop = Tweens::Sequence(this).Unscaled().Loops(Tween::kForever);
    // Join lets the text and the tint change alongside the background instead of after it.
    const auto swell = [&](float bgScale, float textScale, Color colour, float seconds, Ease ease) {
        loop.Append(Tweens::Scale(bg->GetNode(), bgScale, seconds).SetEase(ease))
            .Join(Tweens::Scale(text->GetNode(), textScale, seconds).SetEase(ease))
            .Join(Tweens::Colour(*bg, colour, seconds).SetEase(ease));
    };
    AppendRocking(loop, text->GetNode());
    swell(1.08f, 1.1f, {1, 0.6f, 0.6f, 1}, 1, Ease::OutSine);
    swell(1, 1, Color::White(), 0.66f, Ease::InSine);
    AppendRocking(loop, text->GetNode());
}

void NoadsButtonAnimation::ResetTransform() {
    bg->GetNode().SetLocalScale(bgDefaultScale);
    text->GetNode().SetLocalScale(textDefaultScale);
    text->GetNode().SetLocalEuler(textDefaultRotation);
}

// The turn takes half as long as the drift, so a leaf swings out and back once while it moves one
// way: with the defaults, 0.5 seconds each way against 1.
void LeafWindEffect::Start() {
    for (const auto& leaf : leaves)
        for (const Tween& sway :
             {Tweens::Rotate(*leaf, Vec3(0, 0, rotationAmount), duration * 0.5f),
              Tweens::AnchorMove(*leaf, leaf->AnchoredPosition() + Vec2(movementAmount, 0), duration)})
            sway.SetEase(Ease::InOutSine).Loops(Tween::kForever, LoopType::Yoyo);
}

void Switching::Update() {
    if (timeCount >= timeToSwitch)
        Switch();
    else
        timeCount += Time::Delta();
}

void Switching::Switch() {
    // Reset even without sprites, or Update would call this every frame. It also means that a call
    // from outside restarts the wait.
    timeCount = 0;
    if (switchSprites.empty()) return;
    // The index moves on before it is used, so with several sprites the first switch shows number
    // 1, not 0.
    currentIndex = (currentIndex + 1) % static_cast<int>(switchSprites.size());
    imgSprite->SetSprite(switchSprites[currentIndex]);
}

void ToiletFlush::Start() {
    StartRoutine(FlushNowAndThen());
}

Routine ToiletFlush::FlushNowAndThen() {
    while (true) {
        // Waiting first keeps the sound from playing as soon as the scene starts.
        co_await Seconds(static_cast<float>(Random::Range(40, 60)));
        audioSource->Play();
    }
}
