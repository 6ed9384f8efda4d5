/*
 * Runs the home screen once its parts are built. Start connects the buttons and events, and Init
 * brings everything that depends on saved progress up to date; it runs again whenever the screen
 * is shown or a skin is equipped. Showing the screen also redraws the map a frame later, with the
 * advance to the next stage if one is due. The play button starts the current level, or offers a
 * refill when no lives are left.
 */
#include "ui/lobby/UiMainLobby.h"

#include <algorithm>

#include "core/config/Constants.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"
#include "core/save/PlayerDataManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "liveops/events/daily_challenge/ButtonDailyChallenge.h"
#include "liveops/events/race/BtnRace.h"
#include "liveops/events/streak_challenge/BtnChallenge.h"
#include "liveops/rewards/battle_pass/ButtonBattlePass.h"
#include "liveops/rewards/daily_quest/UIButtonDailyMission.h"
#include "liveops/rewards/daily_reward/UIDailyReward.h"
#include "liveops/rewards/endless_offers/UIEndlessOffers.h"
#include "liveops/rewards/first_wheel/LuckyWheel.h"
#include "liveops/rewards/lucky_wheel/LuckyWheelHelper.h"
#include "liveops/rewards/lucky_wheel/UILuckyWheel.h"
#include "liveops/rewards/monthly_reward/UIMonthlyReward.h"
#include "liveops/rewards/piggy_bank/ButtonPiggyBank.h"
#include "minigames/records/PlayerName.h"
#include "monetisation/analytics/Analytics.h"
#include "monetisation/sales/PackPopups.h"
#include "monetisation/sales/UIBlackFriday.h"
#include "platform/Log.h"
#include "progress/lives/LivesHelper.h"
#include "progress/lives/LivesPopups.h"
#include "progress/profile/ProfileHelper.h"
#include "progress/profile/ProfileLobby.h"
#include "ui/kit/Widgets.h"
#include "ui/level_picker/PopupLevelSellected.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/map/LevelMap2D.h"
#include "ui/settings/UISetting.h"
#include "ui/shell/UiController.h"

Ref<Button> UiMainLobby::BtnPlay() const {
    return btnHide;
}

void UiMainLobby::Start() {
    btnHide->OnClick(this, &UiMainLobby::OnClickBtnPlay);
    btnSetting->OnClick(this, &UiMainLobby::OnClickBtnSetting);
    btnEditName->OnClick(this, &UiMainLobby::OnClickBtnEditName);
    btnSelectLevel->OnClick(this, &UiMainLobby::OnClickButtonSelectLevel);
    txtName->EditEnded.Add(this, [this](const std::string&) { OnSubmitName(); });
    EventBroker::Instance()->OnPlayerEquipSkin.Add(this, &UiMainLobby::Init);
    Nimbrel::Localization::LocalizationManager::Instance()->OnLocaleChange.Add(this, &UiMainLobby::OnLocaleChange);
    Init();
    if (Constants::ACTIVATE_EVENTS_CHRISTMAS()) {
        btnHide->slab->SetSprite(btnPlaySprites[0]);
        imgHardLevel->SetSprite(btnPlaySprites[1]);
    }
}

void UiMainLobby::LateUpdate() {
    const auto children = eventBar->Children();
    const bool shown = std::ranges::any_of(children, [](const Node* bar) { return bar->ActiveSelf(); });
    // Stores the new state and compares it with the old one, so the map is told only when the bar
    // appears or goes. With no bar at the start, false meets false and the map is left alone.
    if (shown == std::exchange(mapClearOfBar_, shown)) return;
    _levelMap2D->KeepTopClear(shown ? eventBarBottom_ : 0);
}

// May run any number of times, so it sets states outright and adds no handlers; those belong in
// Start.
void UiMainLobby::Init() {
    SetTextLevel(LocalizationHelper::LevelCaption(StageData::DisplayStage()));
    txtName->SetValue(ProfileHelper::GetPlayerName());
    // Also ends a name edit that was still open, without saving it.
    ShowNameField(false);
    btnRace->Init();
    btnChallenge->Init();
    btnDailyChallenge_->Init();
    btnPiggyBank->Init();
    btnBattlePass->Init();
    btnDailyMission->Init();
    btnGift->Init();
    btnMonthlyRewardButton->Init();
    InitWheelButton();
    buttonEndlessOffer->SetActive(EndlessOffersHelper::IsUnlock());
    InitSaleButtons();
    imgHardLevel->SetActive(StageData::IsHardStageNumber(StageData::DisplayStage()));
}

void UiMainLobby::InitSaleButtons() {
    btnValentineTimer->Init();
    btnValentine->Init();
    btnFeatureBigTimer->Init();
    btnFeatureBig->Init();
    btnStarterPack->Init();
    // After the button's own Init, so that a pack already bought stays hidden whatever Init
    // decided.
    if (PlayerDataManager::Instance()->GetBuyStarterPack()) btnStarterPack->SetActive(false);
    btnBlackFriday->Init();
}

void UiMainLobby::InitWheelButton() {
    // Both wheels are built, but one shows at a time. The unused one is switched off and not
    // initialised.
    if (LuckyWheelHelper::USE_NEW_WHEEL()) {
        btnLuckyWheel->Init();
        btnLuckySpin->SetActive(false);
    } else {
        btnLuckyWheel->SetActive(false);
        btnLuckySpin->Init();
    }
}

void UiMainLobby::Show(bool isShown, bool) {
    // The second argument is ignored: the base gets false whatever the caller passed.
    UICanvas::Show(isShown, false);
    // Hiding stops here, so the refresh and the map are for a shown screen.
    if (!isShow) return;
    Init();
    ActiveLevelMap2D();
    if (LivesHelper::IsUseLive()) EventBroker::Instance()->EmitDynamicEvent(LivesHelper::EventLivesActive);
}

void UiMainLobby::SetTextLevel(const std::string& level) {
    txtCurrentLevel->SetText(level);
    txtBtnStart->SetText(level);
}

void UiMainLobby::ActiveMainLobby() {
    Show(true, true);
    // Tells the task bar to light the lobby's tab, which matters when something other than the bar
    // led here.
    EventBroker::Instance()->EmitOpenUITask(Nimbrel::Lobby::Taskbar::TaskType::Lobby);
}

void UiMainLobby::ShowAniHide() {
    Show(false, true);
}

void UiMainLobby::ActiveLevelMap2D() {
    StartRoutine(InitMapNextFrame());
}

void UiMainLobby::ActiveLevelMap2D(bool isPlayAnimation) {
    _levelMap2D->InitLevelMap2D(isPlayAnimation);
}

Routine UiMainLobby::InitMapNextFrame() {
    co_await NextFrame();
    const bool advance = Statistic::GetField(Statistic::showLobbyAnimationNextLevel) == 1;
    // Cleared as soon as it is read, so that a won stage advances the map once: a stored 1 gives
    // true now, and the next showing finds 0.
    Statistic::SetField(Statistic::showLobbyAnimationNextLevel, 0, Statistic::Mode::Global);
    ActiveLevelMap2D(advance);
}

void UiMainLobby::OnClickBtnPlay() {
    const auto game = GameManager::Instance();
    if (!game->CurrentLevelManager()) return;
    // Leaves before the level starts, so no play is logged either.
    if (LivesHelper::IsOutOfLives()) return game->UiController()->PopupRefillLife->Show(true, true);
    game->StartCurrentLevel();
    Analytics::LogEventTabButton("lobby_play");
}

void UiMainLobby::OnClickBtnSetting() {
    Analytics::LogEventTabButton("lobby_setting");
    settings->Open();
}

void UiMainLobby::OnClickBtnEditName() {
    // The field is hidden and not interactable until now, so both change before it takes the
    // focus.
    ShowNameField(true);
    txtName->SetInteractable(true);
    txtName->Focus();
}

void UiMainLobby::OnSubmitName() {
    NameUtil::SetPlayerName(txtName->Value());
    // Read back from the profile, so the field holds the name as stored and not as typed.
    txtName->SetValue(ProfileHelper::GetPlayerName());
    profile_->UpdateProfile();
    ShowNameField(false);
}

void UiMainLobby::ShowNameField(bool editing) {
    txtName->SetActive(editing);
    nameLines_->SetActive(!editing);
}

void UiMainLobby::OnClickButtonSelectLevel() {
    _popupLevelSellected->Show(true, true);
}

void UiMainLobby::OpenPackBlackFriday() {
    GameManager::Instance()->UiController()->UIBlackFriday->Show(true, true);
}

void UiMainLobby::OnLocaleChange() {
    // The caption is composed in code and set as plain text, so it has to be made again in the new
    // language.
    SetTextLevel(LocalizationHelper::LevelCaption(StageData::DisplayStage()));
    Log::Info("Locale change");
}
