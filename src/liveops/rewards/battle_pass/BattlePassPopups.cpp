/*
 * Runs the premium offer, the end-of-season payout and the how-it-works popup, whose widgets come
 * from their Build methods. Show refreshes each popup when it opens. The end-of-season popup takes
 * a snapshot of the unclaimed rewards in Init, and both of its buttons lead to Pay, which marks
 * the milestones and hands out the snapshot.
 */
#include "liveops/rewards/battle_pass/BattlePassPopups.h"

#include "core/Countdown.h"
#include "core/config/Constants.h"
#include "core/flow/GameManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "liveops/rewards/battle_pass/BattlePassData.h"
#include "liveops/rewards/battle_pass/BattlePassHelper.h"
#include "monetisation/store/ElementPackIap.h"
#include "monetisation/store/IapController.h"
#include "progress/rewards/DataChest.h"
#include "progress/rewards/GiftViews.h"
#include "ui/shell/UiController.h"

namespace Nimbrel::Reward::BattlePass {

namespace {
constexpr Color kLastDayInk = Color::Hex(0xffeb04);
constexpr int kFramesPerTick = 60;
}  // namespace

// A short season does not end for a player who has made no progress: its time then stays at zero.
std::string SeasonTimeLeftText() {
    return CountdownText(Countdown::BattlePassSeason, std::max(BattlePassHelper::GetSeasonTimeLeft(), TimeSpan()));
}

void SeasonBackdrop::OnEnable() {
    newBG->SetActive(BattlePassHelper::IS_NEW_SEASON());
    noelBg->SetActive(Constants::ACTIVATE_EVENTS_CHRISTMAS());
}

void PopupBuyBattlePassPremium::OnCreate() {
    btnBack->OnClick(this, &PopupBuyBattlePassPremium::OnBackPressed);
    btnIAP->purchaseSuccess.Add(this, &PopupBuyBattlePassPremium::OnBackPressed);
}

void PopupBuyBattlePassPremium::Update() {
    if (Time::FrameCount() % kFramesPerTick == 0) ShowTime();
}

void PopupBuyBattlePassPremium::ShowTime() {
    txtTime->SetText(SeasonTimeLeftText());
    // With under 24 hours left the text changes colour, and it keeps that colour once the time has
    // run out.
    txtTime->SetColour(BattlePassHelper::GetSeasonTimeLeft().Days() < 1 ? kLastDayInk : Color::White());
}

void PopupBuyBattlePassPremium::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (!isShown) return;
    ShowTime();
    btnIAP->Init();
    // The premium pass adds days only to a season shorter than the span, so the line is hidden at
    // full length.
    txtAddMoreDay->SetActive(BattlePassHelper::SEASON_BASIC_LENGTH() < BattlePassHelper::SEASON_SPAN);
}

void PopupBattlePassEndSeason::OnCreate() {
    btnFreeClaim->OnClick(this, &PopupBattlePassEndSeason::OnClickBtnFreeClaim);
    btnPremiumClaim->purchaseSuccess.Add(this, &PopupBattlePassEndSeason::ClaimPremiumReward);
}

void PopupBattlePassEndSeason::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (isShown) Init();
}

void PopupBattlePassEndSeason::Init() {
    const BattlePassData& data = BattlePassData::Get();
    freeReward = data.GetAllClaimableFreeReward();
    premiumReward = data.GetAllClaimablePremiumReward();
    allReward = data.GetAllClaimableReward();
    ownsPremium_ = BattlePassHelper::GetUnlockPremiumPath();
    // Looks at both tracks, so the popup also stays open for premium rewards alone, to offer the
    // pass. With nothing at all it closes at once, without paying or emitting OnClaimReward.
    if (allReward.listRewardPack.empty()) return OnBackPressed();

    freePrize->Show(freeReward);
    premiumPrize->Show(premiumReward);
    freeSection_->SetActive(!freeReward.listRewardPack.empty());
    premiumSection_->SetActive(!premiumReward.listRewardPack.empty());
    btnPremiumClaim->Init();
    btnPremiumClaim->SetActive(!ownsPremium_);
    txtOldPrize->SetPlainText(IapController::Get().PriceOf(IdPack::BATTLE_PASS_PREMIUM).localizedPrice());
}

void PopupBattlePassEndSeason::OnClickBtnFreeClaim() {
    // An owner of the premium pass gets both tracks from this button, as the purchase button is
    // hidden for them.
    Pay(ownsPremium_);
}

void PopupBattlePassEndSeason::ClaimPremiumReward() {
    Pay(true);
}

void PopupBattlePassEndSeason::Pay(bool withPremium) {
    // A season that ended early comes here again when the next one starts.
    for (int i = 0; i <= BattlePassHelper::GetCurrentMilestone(); ++i) {
        // Marked before paying; the bundles were summed in Init, so the marks do not empty them.
        BattlePassHelper::MarkClaimed(i, Track::Free);
        if (withPremium) BattlePassHelper::MarkClaimed(i, Track::Premium);
    }
    const InfoPackage& bundle = withPremium ? allReward : freeReward;
    // The free bundle may be empty while premium rewards wait. The claim is then only recorded and
    // the popup closes.
    if (!bundle.listRewardPack.empty()) {
        DataChest::ClaimChest(bundle, "battle_pass_end");
        GameManager::Instance()->uiController->OpenPopupOpenChest(bundle, true);
    }
    OnBackPressed();
    OnClaimReward.Emit();
}

}  // namespace Nimbrel::Reward::BattlePass

void PopupBattlePassInfo::OnCreate() {
    btnExit->OnClick(this, &PopupBattlePassInfo::OnBackPressed);
}

void PopupBattlePassInfo::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    // Also done when closing, so that an unfinished sequence does not go on behind the hidden
    // popup.
    sequence.Kill();
    if (!isShown) return;
    btnExit->SetActive(false);
    sequence = Tweens::Sequence(this).Unscaled().OnComplete([this] { btnExit->SetActive(true); });
    for (const auto& step : {step1, step2, step3, tuts}) {
        // The steps are all shrunk during this loop, while their growth waits its turn in the
        // sequence. Four steps of 0.33 + 0.4 seconds bring back the exit button after about 2.9
        // seconds.
        step->SetLocalScale(0);
        sequence.Append(Tweens::Scale(*step, 1, 0.33f).SetEase(Ease::OutBack)).AppendInterval(0.4f);
    }
}
