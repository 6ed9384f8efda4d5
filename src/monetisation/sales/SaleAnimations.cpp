#include "monetisation/sales/SaleAnimations.h"

#include "engine/ui/UiTweens.h"
#include "ui/kit/Kit.h"

void DancingIAP::RunAnim() {
    Node& rectBtn = GetNode();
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
    StopAnim();
    RunAnim();
}

void anima::Build() {
    const kit::Box box(*this);
    _small = box.Icon("shop/ring", GetNode().Size().x * 0.8f).Scale(0);
    _big = box.Icon("shop/ring", GetNode().Size().x).Scale(0);
}

void anima::Start() {
    Pulse(*_small, 0);
    Pulse(*_big, 0.25f);
}

void anima::Pulse(Image& ring, float delay) {
    constexpr float kSeconds = 2;
    for (const Tween& tween : {Tweens::Scale(ring.GetNode(), 1.f, kSeconds), Tweens::Fade(ring, 0, kSeconds)})
        tween.SetEase(Ease::OutSine).Delay(delay).Loops(Tween::kForever).Unscaled();
}
