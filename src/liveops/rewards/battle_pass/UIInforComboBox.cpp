/*
 * Opens a bubble of gifts, holds it and folds it up again. OpenComboBox starts the Open routine,
 * which fills the slots made in Build and widens the background; Update counts the time and starts
 * Close. Two flags steer this: isOutPopUp runs the countdown, and isInPopUp turns further bundles
 * away until Close is done. ResetPopup returns everything to the closed state, whatever was
 * running on the nodes.
 */
#include "liveops/rewards/battle_pass/UIInforComboBox.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "ui/kit/Kit.h"

namespace Nimbrel::Reward::BattlePass {
namespace {

// Gifts beyond the sixth are not shown: GiftCount stops at the number of slots.
constexpr int kSlots = 6;
constexpr float kMargins = 40;
constexpr float kSlotAspect = 1.12f;
constexpr float kArrowLength = 26;
constexpr float kStepSeconds = 0.1f;
constexpr float kOpenSeconds = 2;

}  // namespace

void UIInforComboBox::Build() {
    // Only a node with a single anchor point has a width of its own; a stretched one keeps the
    // default.
    if (GetNode().AnchorMin() == GetNode().AnchorMax()) width = GetNode().Size().x;
    const kit::Box box(*this, kit::Cream);
    const bool isAbove = orientation == Orientation::Vertical;
    const float height = width * kSlotAspect + kMargins;
    const Vec2 away = isAbove ? Vec2(0, 1) : Vec2(sign_, 0);

    const auto bubble = box.Image("battle_pass/bubble", {1, height});
    bg = bubble;
    rectBG = bubble;
    // Puts the pivot on the side facing the arrow, so the bubble grows away from the tip: (0.5, 0)
    // above it, (0, 0.5) to its right, (1, 0.5) to its left.
    rectBG->SetPivot(Vec2(0.5f) - away / 2.f);
    rectBG->SetAnchoredPosition(away * kArrowLength);
    arrow = box.Image("battle_pass/bubble_arrow").Rotate(isAbove ? 0 : -90 * sign_);
    arrow->SetAnchoredPosition(away * (kArrowLength - 6));
    for (int i = 0; i < kSlots; ++i)
        prizes.push_back(box.Add<ItemChallengePrize>("Prize", {width, width * kSlotAspect})
                             .At(0, isAbove ? kArrowLength + height / 2 : 0));
    ResetPopup();
}

void UIInforComboBox::OpenComboBox(const InfoPackage& bundle) {
    StartRoutine(Open(bundle));
}

int UIInforComboBox::GiftCount() const {
    return std::min<int>(info.listRewardPack.size(), prizes.size());
}

float UIInforComboBox::WidthFor(int gifts) const {
    // Three gifts of width 130 need (130 + 10) * 3 + 40 = 460.
    return (width + padding) * gifts + kMargins;
}

void UIInforComboBox::TweenWidth(int gifts, float seconds) {
    Tweens::Kill(*rectBG);
    Tweens::SizeDelta(*rectBG, {WidthFor(gifts), rectBG->Size().y}, seconds).Unscaled();
}

void UIInforComboBox::ShowSlot(int slot, float x) {
    Node& node = prizes[slot]->GetNode();
    node.SetAnchoredPosition({x, node.AnchoredPosition().y});
    node.SetActive(true);
    prizes[slot]->Init(info.listRewardPack[slot]);
    Tweens::Scale(node, 1, kStepSeconds).Unscaled();
}

// The bundle is taken by value because the routine outlives the call, and the caller's reference
// may be gone after the wait.
Routine UIInforComboBox::Open(InfoPackage bundle) {
    co_await NextFrame();
    // Tested after the wait: of two calls in one frame, the first sets the flag and the second
    // stops here.
    if (isInPopUp) co_return;
    info = std::move(bundle);
    // Has to come before the flags are set, since it clears them. It also stops a shrink still
    // running from the last Close, whose OnComplete would hide the new bubble.
    ResetPopup();
    isOutPopUp = isInPopUp = true;
    timeOutPopup = 0;
    arrow->SetActive(true);
    bg->SetActive(true);

    const float pitch = width + padding;
    if (orientation == Orientation::Vertical) {
        // Near an edge of the screen the bubble slides along its arrow.
        const float reach = std::max(0.f, (Canvas::kReferenceWidth - WidthFor(GiftCount())) / 2);
        const float tip = GetNode().Position().x;
        // With a reference width of 1080 and a bubble of 460, reach is 310: a tip at 400 shifts
        // the bubble by -90, and one at 200 leaves it centred.
        const float shift = std::clamp(tip, -reach, reach) - tip;
        rectBG->SetAnchoredPosition({shift, kArrowLength});
        for (int i = 0; i < GiftCount(); ++i) ShowSlot(i, shift + pitch * (i - (GiftCount() - 1) / 2.f));
        TweenWidth(GiftCount(), 3 * kStepSeconds);
        co_return;
    }
    for (int i = 0; i < GiftCount(); ++i) {
        TweenWidth(i + 1, kStepSeconds);
        // The first gift's centre is half a pitch past the arrow and the margin: 26 + 20 + 70 =
        // 116 for a width of 130, negative on the left side.
        ShowSlot(i, sign_ * (kArrowLength + kMargins / 2 + pitch * (i + 0.5f)));
        co_await RealSeconds(kStepSeconds);
    }
}

void UIInforComboBox::Update() {
    if (!isOutPopUp) return;
    // Counts from the start of opening, so the unrolling of a horizontal bubble is part of the two
    // seconds.
    timeOutPopup += Time::Delta();
    if (timeOutPopup < kOpenSeconds) return;
    // Cleared at once, or each further frame would start another Close.
    isOutPopUp = false;
    StartRoutine(Close());
}

Routine UIInforComboBox::Close() {
    co_await NextFrame();
    // One step longer than the gifts take to vanish, last one first: three gifts are gone after
    // 0.3 seconds, the background after 0.4.
    Tweens::SizeDelta(*rectBG, {0, rectBG->Size().y}, (GiftCount() + 1) * kStepSeconds)
        .SetEase(Ease::Linear)
        .Unscaled()
        .OnComplete([this] {
            arrow->SetActive(false);
            bg->SetActive(false);
        });
    for (int i = GiftCount() - 1; i >= 0; --i) {
        prizes[i]->SetActive(false);
        co_await RealSeconds(kStepSeconds);
    }
    isInPopUp = false;
}

void UIInforComboBox::ResetPopup() {
    isOutPopUp = isInPopUp = false;
    Tweens::Kill(*rectBG);
    rectBG->SetSize({0, rectBG->Size().y});
    bg->SetActive(false);
    arrow->SetActive(false);
    for (const auto& prize : prizes) {
        Tweens::Kill(prize->GetNode());
        prize->SetActive(false);
        // ShowSlot only tweens up to 1, so a slot has to start from 0 to pop in.
        prize->GetNode().SetLocalScale(0);
    }
}

}  // namespace Nimbrel::Reward::BattlePass
