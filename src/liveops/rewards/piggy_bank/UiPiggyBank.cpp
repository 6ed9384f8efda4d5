/*
 * Draws the bank from the state PiggyDataController stores, and turns videos and purchases into
 * changes of it. Refresh redraws from the store; it runs on opening, after a save event and when
 * the break show closes, so the handlers change the store before they emit or refresh. The video
 * button goes through AddBankValue and then the earn screen. A purchase goes through OnBankBroke,
 * which pays the tokens, empties the bank and raises the level.
 */
#include "liveops/rewards/piggy_bank/UiPiggyBank.h"

#include "core/Countdown.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"
#include "engine/ui/UiTweens.h"
#include "liveops/rewards/piggy_bank/PiggyDataController.h"
#include "liveops/rewards/piggy_bank/UiBreakPiggyBank.h"
#include "monetisation/ads/NimbrelAdManager.h"
#include "monetisation/store/ElementPackIap.h"
#include "platform/Prefs.h"
#include "ui/kit/Kit.h"
#include "ui/shell/UiController.h"

using Nimbrel::Reward::PiggyBank::PiggyDataController;

namespace {

constexpr char kLastVideoKey[] = "AddGoldTime";
// Reached, and not yet.
constexpr const char* arrBorderSprites[] = {"piggy_bank/mark_green", "piggy_bank/mark_grey"};

}  // namespace

// The mark is compared with the bank here and not again, so it has to be set up anew when the
// value changes; Refresh does that.
void ItemPiggyCheckPoint::Init(float amount) {
    txtAmount->SetText(fmt::to_string(amount));
    ToggleReach(amount <= PiggyDataController::GetCurrentBankValue());
}

void ItemPiggyCheckPoint::ToggleReach(bool isToggle) {
    imgBorder->SetSprite(arrBorderSprites[isToggle ? 0 : 1]);
}

void BtnVideoAddGold::Start() {
    btnVideoAddGold->OnClick(this, [this] {
        NimbrelAdManager::ShowAdsReward({this, [this](int) { OnRewardVideo(); }}, "reward_video_add_bank_coin");
    });
}

DateTime BtnVideoAddGold::GetTimeAddGold() {
    // With nothing saved, the last video counts as six hours old.
    return Prefs::GetDate(kLastVideoKey, DateTime::Now().AddHours(-6));
}

void BtnVideoAddGold::SetTimeAddGold(DateTime dateTime) {
    Prefs::SetDate(kLastVideoKey, dateTime);
}

void BtnVideoAddGold::Init() {
    const PiggyDataController& bank = *PiggyDataController::Instance();
    // AddBankValue takes nothing once the bank is full, so a video would add nothing.
    SetActive(!bank.IsFull());
    txtAddCoin->SetText(fmt::format("+{0}", std::trunc(bank.data().coinVideoReward)));
}

void BtnVideoAddGold::OnRewardVideo() {
    PiggyDataController& bank = *PiggyDataController::Instance();
    Statistic::SetField(Statistic::piggy_reward, 1, Statistic::Mode::InStage);
    SetTimeAddGold(DateTime::Now());
    // Read before adding, because the earn screen starts its bar from the old value.
    const float before = PiggyDataController::GetCurrentBankValue();
    bank.AddBankValue(bank.data().coinVideoReward);
    GameManager::Instance()->uiController->OpenUIPiggyEarn(before, static_cast<int>(bank.data().coinVideoReward));
    EventBroker::Instance()->EmitPlayerSaveToken();
}

// Refresh therefore also runs while the screen is hidden, and has to work then.
void UiPiggyBank::Listen(EventBroker& events) {
    events.OnRewardIAP.Add(this, &UiPiggyBank::OnRewardIAP);
    events.OnPlayerSaveToken.Add(this, &UiPiggyBank::Refresh);
}

void UiPiggyBank::Start() {
    btnHome->OnClick(this, &UiPiggyBank::OnClickHome);
}

void UiPiggyBank::Init() {
    PlaceCheckpoints();
    btnAddCoinToBank->Init();
}

void UiPiggyBank::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (!isShown) return;
    // Refresh tweens from the present fill, so this makes the bar climb from empty at each
    // opening.
    imgFillProgress->SetFillAmount(0);
    Refresh();
    if (GameManager::Instance()->CurrentGameState() == GameState::IN_GAME) GameManager::Instance()->Pause();
}

void UiPiggyBank::Refresh() {
    Init();
    const PiggyDataController& bank = *PiggyDataController::Instance();
    const float value = PiggyDataController::GetCurrentBankValue();
    txtProgression->SetText(fmt::format("{0}/{1}", value, bank.data().bankCapacity));
    for (const Ref<Text>& text : listSaveTickets) text->SetText(fmt::to_string(value));
    timeLimit_->SetActive(bank.IsExpiring());
    txtSaveTickets->SetActive(!bank.IsExpiring());
    kit::SetLabel(*txtMission, bank.IsFull() ? "PiggyBank/MissionBreak" : "PiggyBank/MissionEarn");

    // The same clamp as in data(): level 1 gives index 0, and level 5 with three buttons gives 2,
    // the last.
    const int pig = std::min<int>(PiggyDataController::GetPigLevel(), std::ssize(btnBreakBanks)) - 1;
    for (int i = 0; i < std::ssize(btnBreakBanks); ++i) {
        btnBreakBanks[i]->SetActive(i == pig);
        btnBreakBanks[i]->Init();
        btnBreakBanks[i]->SetInteractable(bank.IsBreakable());
    }

    // Two saves in quick succession would otherwise leave two tweens pulling on one fill.
    Tweens::Kill(imgFillProgress);
    Tweens::Fill(*imgFillProgress, bank.Share(value), bank.data().tweenFillTime).Unscaled();
    UpgradeVisual(bank.Share(value));
}

void UiPiggyBank::PlaceCheckpoints() {
    const PiggyDataController& bank = *PiggyDataController::Instance();
    const std::vector<float>& checkpoints = bank.data().bankMiddleCheckpoint;
    maxPoint->SetActive(checkpoints.size() > 1);
    for (size_t i = 0; i < checkpoints.size(); ++i) {
        ItemPiggyCheckPoint& mark = *(i % 2 == 0 ? startPoint : maxPoint);
        mark.Init(checkpoints[i]);
        // Measured from the middle: a mark at 750 of 1000 on a strip 656 wide sits (0.75 - 0.5) *
        // 656 = 164 to the right.
        mark.GetNode().SetAnchoredPosition({(bank.Share(checkpoints[i]) - 0.5f) * cpointParent->Size().x, 0});
    }
}

void UiPiggyBank::UpgradeVisual(float share) {
    const auto& thresholds = PiggyDataController::Instance()->data().percentToChangeVisual;
    const size_t passed = std::ranges::count_if(thresholds, [share](float threshold) { return share >= threshold; });
    const size_t currentVisualLevel = std::min(passed, arrVisualUpgrade.size() - 1);
    for (size_t i = 0; i < arrVisualUpgrade.size(); ++i) arrVisualUpgrade[i]->SetActive(i == currentVisualLevel);
}

void UiPiggyBank::Update() {
    const PiggyDataController& bank = *PiggyDataController::Instance();
    if (!bank.IsExpiring()) return;
    // timeSecondLeft counts up, so it is taken from the limit: 3 days less 86400 seconds leaves 2
    // days.
    const TimeSpan left =
        TimeSpan::FromDays(PiggyDataController::PIG_RESET_LEVEL_TIME()) - TimeSpan::FromSeconds(bank.timeSecondLeft);
    txtTimeLimit->SetText(CountdownText(Countdown::PiggyBankReset, left));
}

void UiPiggyBank::OnClickHome() {
    // Undoes the pause from Show, which is made only when the screen opens during a level.
    if (GameManager::Instance()->IsPause) GameManager::Instance()->Resume();
    OnBackPressed();
}

void UiPiggyBank::OnRewardVideo() {
    PiggyDataController& bank = *PiggyDataController::Instance();
    const float amount = bank.data().coinVideoReward;
    Statistic::SetField(Statistic::piggy_reward, 1, Statistic::Mode::InStage);
    bank.AddBankValue(amount);
    // The gold is paid in full even when the bank had room for less.
    GameManager::Instance()->Profile().AddGold(static_cast<int>(amount), "piggy_bank_add_gold");
    Refresh();
}

void UiPiggyBank::OnRewardIAP(TypeGift type) {
    if (type == TypeGift::PIGGY_BANK) OnBankBroke();
}

void UiPiggyBank::OnBankBroke() {
    // Copied first, because the bank is emptied below and the break show still needs the amount.
    // Tokens are paid whole: 1234.75 pays 1234.
    const float currentBankAmount = PiggyDataController::GetCurrentBankValue();
    GameManager::Instance()->Profile().AddToken(RoundToInt(std::trunc(currentBankAmount)), "piggy_bank_broke");
    // The old full stamp stays in Prefs. IsExpiring needs a full bank, and AddBankValue writes a
    // new stamp when the next one fills.
    PiggyDataController::SetCurrentBankValue(0);
    PiggyDataController::IncreasePigLevel();
    uiBreakPiggyBank->ActionClose = {this, &UiPiggyBank::Refresh};
    uiBreakPiggyBank->Init(currentBankAmount);
    EventBroker::Instance()->EmitPlayerSaveToken();
}
