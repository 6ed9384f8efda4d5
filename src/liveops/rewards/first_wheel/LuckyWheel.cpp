/*
 * Runs the wheel's screen, its prize slots, the bar of free skins and the lobby button. A free
 * spin falls due when the displayed stage reaches a saved stage number; a video gives a spin as
 * well. Either way StartRotateWheel draws the slot first, records the prize as owed, and only then
 * turns the wheel to it. When the turn ends, the debt is settled, the prize is granted and the
 * screen is set up again, which may also hand out a free skin for the number of spins made.
 */
#include "liveops/rewards/first_wheel/LuckyWheel.h"

#include "core/config/CorvaneRemoteConfig.h"
#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetisation/ads/NimbrelAdManager.h"
#include "platform/Prefs.h"
#include "progress/catalog/DataTexture.h"
#include "progress/rewards/InfoPackage.h"
#include "progress/rewards/OwedRewards.h"
#include "ui/lobby/UiMainLobby.h"
#include "ui/shell/UiController.h"

namespace {

constexpr char kStepKey[] = "StepToSpin";
constexpr char kVideoDayKey[] = "FreeVideoSpinDay";
constexpr char kOwedSpin[] = "lucky_wheel";
constexpr int kSpinsOnBar = 20;
constexpr int kFreeSkinWorth = 1000;

PlayerDataManager& Save() {
    return *PlayerDataManager::Instance();
}

bool IsSpinDue() {
    return StageData::DisplayStage() >= LuckyWheel::GetLevelToSpin();
}

float BarShare(int spins) {
    // Twenty spins fill the bar: 5 give 0.25, and anything past 20 stays at 1.
    return Clamp01(static_cast<float>(spins) / kSpinsOnBar);
}

void PlaceOnBar(Node& mark, int spins) {
    // Moves the mark along its parent's width only and keeps its height, so a mark beyond the
    // bar's range rests at the end.
    mark.SetAnchoredPosition({BarShare(spins) * mark.Parent()->Size().x, mark.AnchoredPosition().y});
}

}  // namespace

void RewardLuckyWheel::Init(const DataRewardLuckyWheel& dataLuckyWheel) {
    const DataTexture& icons = DataTexture::Get();
    const auto kind = dataLuckyWheel.SkinKind();
    // An owned skin is shown as the coins that it would pay, with the number beside it. A new skin
    // shows its own icon and no number.
    const bool isNewSkin = kind && !Save().GetUnlockSkin(*kind, dataLuckyWheel.IdType);
    Sprite sprite = isNewSkin ? icons.GetIconSkin(*kind, dataLuckyWheel.IdType) : icons.IconCoinLuckyWheel;
    if (dataLuckyWheel.Type == TypeGift::TOKEN) sprite = icons.IconToken.front();
    if (dataLuckyWheel.Type == TypeGift::SEMI_TOKEN) sprite = icons.IconSemiToken.front();
    iconReward->SetSprite(sprite);
    txtNumberCoin->SetActive(!isNewSkin);
    txtNumberCoin->SetText(std::to_string(kind ? dataLuckyWheel.NumberCoinReplace : dataLuckyWheel.Amount));
}

void ItemFreeReward::Init(const RewardEndGame& data) {
    // Setting up the mark also pays it. The unlock below makes this test fail from then on, so
    // later calls don't open the popup again.
    if (!Save().GetUnlockSkin(data.Type, data.Id) && Save().GetNumberWatchVideoSpin() >= data.NumberWin) {
        GameManager::Instance()->uiController->OpenPopupReward(
            {.Type = data.Type, .Id = data.Id, .NumberCoinReplace = kFreeSkinWorth}, TypeDialogReward::LUCKY_WHEEL);
        Save().SetUnlockSkin(data.Type, data.Id);
    }
    txtNumberSpin->SetText(std::to_string(data.NumberWin));
    // Read after the unlock above, so a skin just earned already has the owned background.
    imgBg->SetSprite(listSprBg[Save().GetUnlockSkin(data.Type, data.Id) ? 0 : 1]);
    icon->SetSprite(DataTexture::Get().GetIconSkin(data.Type, data.Id));
    PlaceOnBar(GetNode(), data.NumberWin);
}

void LuckyWheelButton::Init() {
    Refresh(StageData::DisplayStage() >= CorvaneRemoteConfig::GetIntConfig("min_level_lucky_wheel", 11));
}

WheelButton::Progress LuckyWheelButton::CurrentProgress() const {
    // A spin that is overdue counts as 0 stages left, which keeps the progress from passing
    // STEP_OPEN. With 2 stages to go it is STEP_OPEN - 2.
    const int stagesLeft = IsSpinDue() ? 0 : LuckyWheel::GetLevelToSpin() - StageData::DisplayStage();
    return {LuckyWheel::STEP_OPEN - stagesLeft, LuckyWheel::STEP_OPEN};
}

int LuckyWheel::GetLevelToSpin() {
    // Despite the key's name, this is the stage number at which the next spin falls due, not a
    // count of steps.
    return Prefs::GetInt(kStepKey, STEP_OPEN);
}

void LuckyWheel::SetStepToSpin(int step) {
    Prefs::SetInt(kStepKey, step);
}

bool LuckyWheel::IsFreeVideoSpinDayAvailable() {
    // With no date saved, the earliest possible one stands in, so the first video spin is
    // available. Whole days are compared, so it returns at midnight.
    return Prefs::GetDate(kVideoDayKey, DateTime::MinValue()).Date() < DateTime::Today();
}

void LuckyWheel::SetFreeSpinDay(DateTime time) {
    Prefs::SetDate(kVideoDayKey, time);
}

void LuckyWheel::Start() {
    btnFreeSpin->OnClick(this, &LuckyWheel::OnClickBtnFreeSpin);
    btnVideoSpin->OnClick(this, &LuckyWheel::OnClickBtnVideoSpin);
    btnBack->OnClick(this, &LuckyWheel::OnBackPressed);
}

void LuckyWheel::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (IsShow()) Init();
}

void LuckyWheel::OnBackPressed() {
    UICanvas::OnBackPressed();
    GameManager::Instance()->uiController->UiMainLobby->Show(true, true);
}

void LuckyWheel::Init() {
    prizeWheel_->ledControl->InitStatic();
    const auto& slots = DataLuckyWheel::Get().ListDataRewrds;
    // The table needs at least as many prizes as the wheel has slots, or at() throws.
    for (size_t i = 0; i < listItemRewards.size(); ++i) listItemRewards[i]->Init(slots.at(i));
    // When no spin is due, the buttons stay as the last spin left them.
    if (IsSpinDue()) {
        btnFreeSpin->SetInteractable(true);
        btnFreeSpin->SetActive(true);
        btnVideoSpin->SetActive(false);
    }
    SetupFreeRewards();
}

void LuckyWheel::SetupFreeRewards() {
    const auto& skins = DataLuckyWheel::Get().ListDataReceiveFrees;
    // Here the table sets the count, so the layout must hold a mark for each free skin.
    for (size_t i = 0; i < skins.size(); ++i) listItemFreeSpin[i]->Init(skins[i]);
    const int spins = Save().GetNumberWatchVideoSpin();
    txtNumberWatchVideo->SetText(std::to_string(spins));
    PlaceOnBar(*rectPointNumberWatchVideoSpin, spins);
    imgBarProcessWatchVideo->SetFillAmount(BarShare(spins));
}

void LuckyWheel::OnClickBtnFreeSpin() {
    Save().SetFreeSpin(false);
    Save().SetTimeLoginSpinFreeWheel(DateTime::Now().ToString());
    StartRotateWheel(true);
}

void LuckyWheel::OnClickBtnVideoSpin() {
    NimbrelAdManager::ShowAdsReward({this, &LuckyWheel::OnRewardVideo}, "video_reward_lucky_wheel");
}

void LuckyWheel::OnRewardVideo(int result) {
    if (result <= 0 && !IsShow()) return;
    SetFreeSpinDay(DateTime::Now());
    StartRotateWheel(false);
}

void LuckyWheel::StartRotateWheel(bool isFree) {
    SoundManager::Instance()->PlaySoundSpin();
    prizeWheel_->ledControl->InitSpin();
    // Back is locked as well, so the player can't leave by it before OnCompleteRotate pays the
    // prize.
    for (const auto& button : {btnFreeSpin, btnVideoSpin, btnBack}) button->SetInteractable(false);
    if (isFree && IsFreeVideoSpinDayAvailable()) {
        btnVideoSpin->SetActive(true);
        btnFreeSpin->SetActive(false);
    }
    slotWheel = DataLuckyWheel::GetIdLuckyWheel();
    // The prize is on record before the wheel moves, so closing the game during the turn doesn't
    // lose it.
    OwedRewards::Owe(kOwedSpin, InfoPackage::Of({DataLuckyWheel::Get().ListDataRewrds.at(slotWheel).AsGift()}));
    // Kept for OnCompleteRotate, because the next line moves the due stage ahead and IsSpinDue
    // would then say no.
    spinWasDue_ = IsSpinDue();
    if (spinWasDue_) SetStepToSpin(StageData::DisplayStage() + STEP_OPEN);
    prizeWheel_->TurnTo(PrizeWheel::CalculateAngle(slotWheel, NUMBER_ROTATE_AROUND), TIME_ROTATE)
        .SetEase(Ease::InOutCubic)
        .OnComplete({this, &LuckyWheel::OnCompleteRotate});
    // Stops at 0: a count of 3 becomes 2, and 0 stays 0.
    if (!isFree) Save().SetNumberWatchDailyVideo(std::max(Save().GetNumberWatchDailyVideo(), 1) - 1);
    // Free spins count towards the bar too. The cap comes before the addition, so the count can't
    // overflow.
    Save().SetNumberWatchVideoSpin(std::min(Save().GetNumberWatchVideoSpin(), INT32_MAX - 1) + 1);
}

void LuckyWheel::OnCompleteRotate() {
    btnBack->SetInteractable(true);
    if (spinWasDue_) btnVideoSpin->SetInteractable(true);
    // Settled before Grant pays the same prize, which would otherwise still be owed after it was
    // paid.
    OwedRewards::Settle(kOwedSpin);
    DataLuckyWheel::Get().ListDataRewrds.at(slotWheel).Grant();
    // Redraws the slots, since a skin just won now shows as coins, and checks the free skins
    // against the new spin count.
    Init();
    if (const auto lobby = GameManager::Instance()->uiController->UiMainLobby; lobby->IsShow()) lobby->Init();
}
