/*
 * Shows the player's state in the season and moves it on when the season is over. Init is the
 * single refresh: it builds the track the first time, refills the rows, the bars and the bank, and
 * either writes the time left or rolls the season over. Claims on the rows lead back to it, and it
 * tells the lobby through Refreshed. Show scrolls to the current milestone and divides by the
 * number of rows, so Init has to have built the track before.
 */
#include "liveops/rewards/battle_pass/UIBattlePass.h"

#include "core/Helper.h"
#include "core/config/Constants.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "liveops/rewards/battle_pass/BattlePassPopups.h"
#include "liveops/rewards/battle_pass/MilestoneItems.h"
#include "platform/Strings.h"
#include "ui/kit/Widgets.h"

namespace Nimbrel::Reward::BattlePass {

namespace {

// Longer than the 0.4 seconds of the scroll, so the offer opens over a track at rest.
constexpr float kOfferDelay = 0.66f;
// A screen this much taller scrolls one row less.
constexpr float kHeightPerRow = 560;

bool IsPremiumOnSale() {
    return !BattlePassHelper::GetUnlockPremiumPath() && !BattlePassHelper::CheckParticipateSeasonEnded();
}

}  // namespace

void UIBattlePass::OnCreate() {
    btnBack->OnClick(this, &UIBattlePass::OnClickBtnBack);
    btnBuyPremium->OnClick(this, &UIBattlePass::OnClickBtnBuyPremium);
    btnInfo->OnClick(this, &UIBattlePass::OnClickBtnInfo);
    const bool isChristmas = Constants::ACTIVATE_EVENTS_CHRISTMAS();
    for (const auto& decoration : christmasDecorations) decoration->SetActive(isChristmas);
    iconScrewBox->SetActive(!isChristmas);
    title->SetActive(!isChristmas);
}

void UIBattlePass::Init() {
    if (itemMilestones.empty()) BuildTrack();
    const BattlePassData& data = BattlePassData::Get();
    const int milestone = BattlePassHelper::GetCurrentMilestone();
    const bool hasEnded = BattlePassHelper::CheckParticipateSeasonEnded();
    btnBuyPremium->SetActive(IsPremiumOnSale());
    ShowProgress();
    // Only the last milestone counts here: hasEnded does not close the bank as it closes the rows.
    UIItemBank->Init(milestone == data.LastMilestone());
    // Milestone 0 has a row too, so both lists hold LastMilestone() + 1 entries.
    for (int i = 0; i <= data.LastMilestone(); ++i)
        itemMilestones[i]->Init(i, i <= milestone && !hasEnded, data.Datas[i]);

    BattlePassEnd->SetActive(hasEnded);
    if (hasEnded) {
        kit::SetLabel(*txtTimeLeft, "BattlePass/Ended");
        // This may call Init again through ResetSeasonData. Only the Emit follows it here, so what
        // the inner call has drawn stays, and Refreshed fires twice.
        RollSeasonOver();
    } else {
        txtTimeLeft->SetText(SeasonTimeLeftText());
    }
    Refreshed.Emit();
}

void UIBattlePass::ShowProgress() {
    const BattlePassData& data = BattlePassData::Get();
    const int milestone = BattlePassHelper::GetCurrentMilestone();
    const int next = std::min(milestone + 1, data.LastMilestone());
    const int required = data.Datas[next].Requirement;
    // At the last milestone there is no next one, so the bar shows its own requirement as met:
    // full, not empty.
    const int progress = next == milestone ? required : BattlePassHelper::GetCurrentMilestoneProgress();
    const float share = static_cast<float>(progress) / required;
    progressCurrentMilstoneImg->SetFillAmount(share);
    // One row is one equal part of the rail. With 31 rows, milestone 4 and a quarter of the way to
    // 5, the fill is 4.25 / 31, about 0.137; a finished pass gives (1 + 30) / 31, a full rail.
    progressImg->SetFillAmount((share + milestone) / itemMilestones.size());
    txtProgressCurrentMilestone->SetText(
        fmt::format("{0}/{1}", Strings::GroupThousands(progress), Strings::GroupThousands(required)));
    txtNextMilestone->SetText(std::to_string(next));
}

void UIBattlePass::RollSeasonOver() {
    // Nothing is cleared while the popup still owes a reward, so a kill under it loses none.
    if (!BattlePassHelper::CheckShowPopupEndSeason() || BattlePassData::Get().HasClaimableReward()) {
        PopupBattlePassEndSeason->Show(true);
        BattlePassHelper::SetShowPopupEndSeason();
    } else if (!PopupBattlePassEndSeason->IsShow() &&
               BattlePassHelper::GetParticipatedSeasonStartTime() < BattlePassHelper::GetTimeStartSeason()) {
        // Reached only with the popup closed and a later season begun. Until one begins, the old
        // progress stays as it is.
        ResetSeasonData();
    }
}

void UIBattlePass::ResetSeasonData() {
    BattlePassHelper::ClearOldSeasonProgress();
    // Stored before Init, because an older start time would let RollSeasonOver reset again from
    // inside it.
    BattlePassHelper::SetParticipatedSeasonStartTime(BattlePassHelper::GetTimeStartSeason());
    Init();
}

void UIBattlePass::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (!isShown) return;
    // Init may have opened this popup before the screen itself was shown; it has to stay in front.
    if (PopupBattlePassEndSeason->IsShow()) PopupBattlePassEndSeason->GetNode().SetAsLastSibling();
    ScrollToCurrentMilestone();
    // The exchange runs only while the pass is on sale, so a showing without a sale does not use
    // up the one offer.
    if (IsPremiumOnSale() && !std::exchange(showPopupBuy, true)) StartRoutine(OfferPremium());
}

void UIBattlePass::ScrollToCurrentMilestone() {
    const float extraRows = (Canvas::Size().y - Canvas::kReferenceHeight) / kHeightPerRow;
    const int milestone = BattlePassHelper::GetCurrentMilestone();
    // A finished pass shows its bank.
    const bool isFinished = milestone == BattlePassData::Get().LastMilestone();
    // Counted from the top. With 31 rows, milestone 12 on a screen 560 taller than the reference
    // gives 11 / 31, about 0.35. The first milestones can fall below 0, which the clamp turns into
    // the top of the list.
    const float down = isFinished ? 1 : (milestone - extraRows) / itemMilestones.size();
    Tweens::Kill(*scrollRect);
    // 0 is the bottom of the list and 1 its top, so the track rolls up from the bank to the
    // player's row.
    scrollRect->SetNormalizedPosition(0);
    Tweens::NormalizedPosition(*scrollRect, 1 - Clamp01(down), 0.4f).Unscaled();
}

Routine UIBattlePass::OfferPremium() {
    co_await RealSeconds(kOfferDelay);
    popupBuyPremium->Show(true);
}

void UIBattlePass::OnClickBtnBack() {
    OnBackPressed();
}

void UIBattlePass::OnClickBtnBuyPremium() {
    popupBuyPremium->Show(true);
}

void UIBattlePass::OnClickBtnInfo() {
    popupInfo->Show(true);
}

}  // namespace Nimbrel::Reward::BattlePass
