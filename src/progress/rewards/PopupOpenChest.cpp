/*
 * Lays the gifts of a bundle out in one or two rows and reveals them, with or without the gift
 * box. Init comes before Show: it fills the slots, or schedules that, and sets the flag that Show
 * uses up. The box, the delayed layout and the scaling of the rewards run on separate timers whose
 * lengths must stay in step.
 */
#include "progress/rewards/PopupOpenChest.h"

#include <algorithm>

#include "core/events/EventBroker.h"
#include "core/flow/Statistic.h"
#include "core/sound/SoundManager.h"
#include "core/sound/VibrationUti.h"
#include "engine/ui/Button.h"
#include "progress/lives/LivesHelper.h"
#include "progress/rewards/GiftBox.h"
#include "progress/rewards/GiftViews.h"
#include "progress/rewards/RandomSkin.h"

namespace {

constexpr int kMostInOneRow = 2;
constexpr float kRowWidth = 1020;

bool IsLivesGift(const DataElementGift& gift) {
    return gift.type == TypeGift::TIME_IMMORTAL || gift.type == TypeGift::LIVE_PREMIUM;
}

void FillSlot(UiChestItem& slot, const DataElementGift& gift) {
    slot.SetActive(true);
    slot.Init(gift);
}

}  // namespace

void PopupOpenChest::Start() {
    btnClaim->OnClick(this, &PopupOpenChest::OnClickBtnClaim);
}

void PopupOpenChest::Init(const InfoPackage& data, bool withBox) {
    // A layout still pending from an earlier bundle would otherwise fill the slots over the new
    // one.
    pendingLayout_.Kill();
    for (const Slots* row : {&itemsTop, &itemsMid, &itemsBot})
        for (const auto& slot : *row) slot->SetActive(false);

    showBox = withBox;
    _giftBox->SetActive(withBox);
    const InfoPackage revealed = RandomSkin::Reveal(data);
    if (withBox) {
        // The revealed bundle is captured by value, because the caller's data may be gone when the
        // call runs.
        pendingLayout_ = Tweens::DelayedCall(this, 1.5f, [this, revealed] { SetLayout(revealed); });
    } else {
        SetLayout(revealed);
    }
}

// At most 12 gifts are laid out, as the 13th slot is for the bonus. One or two shown go in the
// middle row. Five shown give split = 2, so gifts 0 to 2 go on top and 3 and 4 below.
void PopupOpenChest::SetLayout(const InfoPackage& data) {
    const auto& gifts = data.listRewardPack;
    const int count = std::min<int>(gifts.size(), indexSplit + 1);
    // A lives gift hides its own slot where lives are not in use, so it must not count when the
    // rows are chosen.
    const bool hidesOne = !LivesHelper::IsUseLive() && std::ranges::any_of(gifts, IsLivesGift);
    const int shown = count - hidesOne;
    const int split = (shown - 1) / 2;
    for (int i = 0; i < count; ++i) {
        const Slots& row = shown <= kMostInOneRow ? itemsMid : i <= split ? itemsTop : itemsBot;
        FillSlot(*row[i], gifts[i]);
    }
    FitRows();
}

// Call it after the layout, since Init hides every slot, this one included.
void PopupOpenChest::ShowBonus(const DataElementGift& gift) {
    FillSlot(*itemsBot[indexSplit + 1], gift);
    FitRows();
}

// Rows without a visible slot are switched off. All rows share one scale, set by the widest: 1400
// gives 1020 / 1400, about 0.73. Starting from kRowWidth keeps the scale from exceeding 1.
void PopupOpenChest::FitRows() {
    float widest = kRowWidth;
    for (const auto& row : {layoutTop, layoutMiddle, layoutBottom}) {
        float width = 0;
        for (const Node* slot : row->Children()) width += slot->ActiveSelf() ? slot->Size().x : 0;
        row->SetActive(width > 0);
        widest = std::max(widest, width);
    }
    rows_->SetLocalScale(kRowWidth / widest);
}

void PopupOpenChest::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    // A close hook may have opened the popup again, with the next reward.
    if (isShown != isShow) return;
    StopAllRoutines();
    reveal_.Kill();
    rewardParent->SetLocalScale(0);
    _giftBox->ResetState();
    if (!isShown) return;

    // The flag holds for one showing, so a later Show without the box asked for again opens
    // without it.
    const bool withBox = std::exchange(showBox, false);
    if (withBox) StartRoutine(PlayGiftBox());
    btnClaim->GetNode().SetAnchoredPosition({0, withBox ? -80 : 160});
    // The box bursts after 0.6667 + 0.45 + 0.22, about 1.34 seconds, so a delay of 1.43 lets the
    // rewards appear just behind the lid.
    reveal_ = Tweens::Scale(*rewardParent, 1, 0.5f)
                  .SetEase(Ease::OutBack)
                  .Delay(withBox ? 1.43f : 0.2f)
                  .Unscaled()
                  .OnStart([] { VibrationUti::Vibrate(50); });
}

// Each wait slightly outlasts its animation: 0.64 seconds for the drop and 1.37 for the opening.
// The waits are in real time, to match tweens that run unscaled.
Routine PopupOpenChest::PlayGiftBox() {
    _giftBox->ChangeAnimation(GiftBox::kDrop, false);
    co_await RealSeconds(0.6667f);
    _giftBox->ChangeAnimation(GiftBox::kOpen, false);
    SoundManager::Instance()->PlayOpenChestSound();
    co_await RealSeconds(1.4667f);
    _giftBox->ChangeAnimation(GiftBox::kSettle, false);
}

void PopupOpenChest::OnClickBtnClaim() {
    if (Statistic::GetField(Statistic::claimEndlevelChestLobby) == 1) {
        // The field is reset before the event goes out, so listeners already find it at 0.
        Statistic::SetField(Statistic::claimEndlevelChestLobby, 0, Statistic::Mode::Global);
        EventBroker::Instance()->EmitClaimChestLobby(0);
    }
    OnBackPressed();
}
