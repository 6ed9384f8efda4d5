/*
 * Pops a bubble up, holds it and folds it away. FlashBubble works on any node; SpeechBubble draws
 * a card with a tail and passes its own.
 */
#include "ui/effects/SpeechBubble.h"

#include "ui/kit/Kit.h"

namespace {

constexpr float kFoldSeconds = 0.5f;
constexpr float kStaySeconds = 2;
// From the tip to the middle of the tail's picture.
constexpr float kTailReach = 20;

}  // namespace

void FlashBubble(Node& bubble) {
    // Otherwise an earlier flash would fold this one away too soon.
    Tweens::Kill(bubble);
    bubble.SetLocalScale(0.f);
    bubble.SetActive(true);
    // Lasts 0.5 + 2 + 0.5 = 3 seconds of real time, even while the game is paused.
    Tweens::Sequence(bubble)
        .Append(Tweens::Scale(bubble, 1.f, kFoldSeconds).SetEase(Ease::OutBack))
        .AppendInterval(kStaySeconds)
        .Append(Tweens::Scale(bubble, 0.f, kFoldSeconds))
        .Unscaled()
        .OnComplete([&bubble] { bubble.SetActive(false); });
}

void SpeechBubble::Build() {
    const kit::Box box(*this);
    body_ = box.Card(size_).At(centre_.x, centre_.y);
    // The node's origin is the tip. A card 100 high with its centre at 70 clears it, so the tail
    // goes below; at 50 or less it goes to the side.
    const bool isAbove = centre_.y > size_.y / 2;
    box.Image("kit/tail").At(isAbove ? 0 : kTailReach, isAbove ? kTailReach : 0).Rotate(isAbove ? 0 : -90);
    SetActive(false);
}

void SpeechBubble::Flash() {
    FlashBubble(GetNode());
}

void SpeechBubble::Hide() {
    Tweens::Kill(GetNode());
    SetActive(false);
}
