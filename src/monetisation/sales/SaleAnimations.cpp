/*
 * Runs two endless motions in unscaled time, so they continue while the game's time stands still.
 * The hop is one stored sequence, which StopAnim can kill before it puts the button back at rest.
 * The rings start at scale zero and grow while they fade.
 */
#include "monetisation/sales/SaleAnimations.h"

#include "engine/ui/UiTweens.h"
#include "ui/kit/Kit.h"

void DancingIAP::RunAnim() {
    Node& rectBtn = GetNode();
    // Three yoyo loops go up, down and up, so the button swells at the top and the later move
    // brings it down. One round takes 0.66 + 0.4 + 0.22 + 1.2 = 2.48 seconds.
    sequence = Tweens::Sequence(this)
                   .Append(Tweens::AnchorMoveY(rectBtn, endAnchoredY, timeMove).Loops(3, LoopType::Yoyo))
                   .Append(Tweens::Scale(rectBtn, scaleButton, timeScale / 2).SetEase(typeScale))
                   .Append(Tweens::Scale(rectBtn, 1.f, timeScale / 2).SetEase(Ease::Linear))
                   .Append(Tweens::AnchorMoveY(rectBtn, startAnchoredY, timeMove))
                   .AppendInterval(kRestSeconds)
                   .Loops(Tween::kForever)
                   .Unscaled();
}

void DancingIAP::StopAnim() {
    sequence.Kill();
    GetNode().SetAnchoredPosition({GetNode().AnchoredPosition().x, startAnchoredY});
    GetNode().SetLocalScale(1.f);
}

void DancingIAP::PlayAnim() {
    // Stopping first keeps a repeated call from running two sequences on one node.
    StopAnim();
    RunAnim();
}

void anima::Build() {
    const kit::Box box(*this);
    _small = box.Icon("shop/ring", GetNode().Size().x * 0.8f);
    _big = box.Icon("shop/ring", GetNode().Size().x);
    ResetSmallToDefault();
    ResetBigToDefault();
}

void anima::Start() {
    constexpr float kSeconds = 2;
    TweenSmall(1, kSeconds);
    TweenBig(1, kSeconds);
}

void anima::Reset(Image& ring) {
    ring.SetColour(Color::White());
    ring.GetNode().SetLocalScale(0.f);
}

void anima::Pulse(Image& ring, float scale, float time, float delay) {
    for (const Tween& tween : {Tweens::Scale(ring.GetNode(), scale, time), Tweens::Fade(ring, 0, time)})
        tween.SetEase(Ease::OutSine).Delay(delay).Loops(Tween::kForever).Unscaled();
}
