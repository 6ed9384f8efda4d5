/*
 * Runs the calendar's screen and its lobby button on top of the store, which holds the progress
 * and decides the state. Init asks for that state, picks the day to point at and sets up the seven
 * cards, and CheckShowButton shows the button that fits. A free claim pays the bundle, moves the
 * record on and then repaints the card; a double does the same after a video. Update compares the
 * store with the screen from time to time and runs Init again when they disagree.
 */
#include "liveops/rewards/daily_reward/UIDailyReward.h"

#include "core/Countdown.h"
#include "core/config/Constants.h"
#include "core/flow/GameManager.h"
#include "core/sound/VibrationUti.h"
#include "engine/ui/Text.h"
#include "liveops/UtcDay.h"
#include "liveops/rewards/daily_quest/DailyQuestHelper.h"
#include "liveops/rewards/login_track/ThirtyDayController.h"
#include "monetisation/ads/NimbrelAdManager.h"
#include "monetisation/analytics/Analytics.h"
#include "monetisation/notifications/NotificationHelper.h"
#include "platform/Log.h"
#include "progress/rewards/DataChest.h"
#include "progress/rewards/GiftViews.h"
#include "ui/effects/SpeechBubble.h"
#include "ui/kit/Widgets.h"
#include "ui/lobby/UiMainLobby.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/shell/UiController.h"

namespace Nimbrel {

namespace {

using DayState = UIDailyRewardItem::State;
using enum DailyRewardState;

constexpr int kFramesPerRefresh = 30;
constexpr int kClaimVibration = 60;

DailyRewardStore& Store() {
    return *DailyRewardStore::Instance();
}

UiController& Ui() {
    return *GameManager::Instance()->uiController;
}

// Gives the bundle and shows it, but leaves the store alone. Both the free claim and the double
// use it, and each records its own claim afterwards.
void Pay(const InfoPackage& bundle) {
    VibrationUti::Vibrate(kClaimVibration);
    DataChest::ClaimChest(bundle, "daily_reward");
    Ui().OpenPopupOpenChest(bundle, false);
}

// With day 3 current and Early, days 1 to 3 are claimed and 4 to 7 lie ahead; Available or
// AvailableX2 changes day 3 alone. A current day of 0 leaves the whole week in the future.
DayState StateOfDay(int day, int currentDay, DailyRewardState state) {
    if (day != currentDay) return day < currentDay ? DayState::Claimed : DayState::Future;
    if (state == Early) return DayState::Claimed;
    return state == AvailableX2 ? DayState::TodayX2 : DayState::Today;
}

void ShowPulsing(Button& button, bool isShown) {
    Node& node = button.GetNode();
    // A repeated call would otherwise start a second pulse on the node, and a stopped one could
    // leave it at a scale between 1 and 1.1.
    Tweens::Kill(node);
    node.SetLocalScale(1.f);
    node.SetActive(isShown);
    if (isShown) Tweens::Scale(node, 1.1f, 0.75f).Loops(Tween::kForever, LoopType::Yoyo).Unscaled();
}

}  // namespace

void UIDailyRewardItem::Init(int day, State state) {
    // Days count from 1 and the array from 0. The copy stays on the card, so a claim can still
    // read it after the store has moved on to another week.
    data = Store().GetDailyRewardContent().ListDataRewards.at(day - 1);
    textDay->SetText(LocalizationHelper::Format("DailyReward/Day", day));
    Prizes->Show(data);
    // Has to follow the day's label, because for today InitState replaces it.
    InitState(state);
}

void UIDailyRewardItem::InitState(State state) {
    const bool isToday = state == State::Today || state == State::TodayX2;
    coatingObject->SetActive(state == State::Claimed);
    tick->SetActive(state == State::Claimed);
    glow->SetActive(isToday);
    glowObject->SetActive(state == State::TodayX2);
    // The label is left as it is here. A card claimed while the screen is open therefore says
    // "today" until the next Init.
    if (!isToday) return SetToNormalBackground();
    imageBackground->SetSprite(spriteBackgrounds.front());
    textDay->SetText(LocalizationHelper::LocalizedString("DailyReward/Today"));
}

void UIDailyRewardItem::SetToNormalBackground() {
    imageBackground->SetSprite(spriteBackgrounds.back());
}

void PopupDailyRewardStartOver::Start() {
    btnStartOver->OnClick(this, [this] {
        // With the record gone, IsFirstDayDailyReward is true again and Init offers day 1.
        Store().ClearDailyRewardData();
        BackToCalendar();
    });
    const auto keepDay = [this](int) {
        // Leaves DayIndex alone and only sets its time in the past, so the same day becomes
        // claimable.
        Store().RenewTimeDailyReward();
        BackToCalendar();
    };
    btnContinue->OnClick(this, [this, keepDay] {
        NimbrelAdManager::ShowAdsReward({this, keepDay}, "daily_reward_continue");
    });
}

void PopupDailyRewardStartOver::BackToCalendar() {
    // Repainted before the popup closes, so the calendar behind it already shows the new state.
    Ui().UIDailyReward->Init();
    OnBackPressed();
}

void UIDailyReward::OnCreate() {
    buttonFree->OnClick(this, &UIDailyReward::OnClickFree);
    buttonX2->OnClick(this, &UIDailyReward::OnClickX2);
    buttonBack->OnClick(this, &UIDailyReward::OnBackPressed);
    buttonDailyQuest->OnClick(this, &UIDailyReward::DailyQuestButtonOnClick);
}

void UIDailyReward::Init() {
    // Asked before DayIndex is read below, as GetDailyRewardState may start a new week and change
    // it.
    const DailyRewardState state = Store().IsFirstDayDailyReward() ? Available : Store().GetDailyRewardState();
    const bool isUnclaimed = state == Available || state == Expire;
    // The record names the next day. Once day 3 is claimed it holds 4, and the screen points back
    // at 3. After a looped week it holds 1, which gives 0: no card, so CurrentItem must not be
    // used then.
    currentDayIndex = Store().GetDailyRewardData().DayIndex - (isUnclaimed ? 0 : 1);
    _thirtyDayController->Init();
    if (state == Expire) PopupStartOver->Show(true);
    CheckShowButton(state);
    for (int day = 1; day <= std::ssize(listDailyRewardItems); ++day)
        listDailyRewardItems[day - 1]->Init(day, StateOfDay(day, currentDayIndex, state));
}

void UIDailyReward::CheckShowButton(DailyRewardState state) {
    Log::Info("State {}", EnumName(state));
    ShowPulsing(*buttonFree, state == Available);
    ShowPulsing(*buttonX2, state == AvailableX2);
    // The screen offers no way back while a free claim is waiting.
    buttonBack->SetActive(state != Available);
    lockMessage->Hide();
    imgLock->SetActive(!DailyQuestHelper::IsUnlocked());
    ShowCountDown();
}

void UIDailyReward::Update() {
    if (Time::FrameCount() % kFramesPerRefresh != 0) return;
    // Midnight may pass while the screen is open.
    if ((Store().GetDailyRewardState() == Available) != buttonFree->ActiveSelf()) Init();
    ShowCountDown();
}

void UIDailyReward::ShowCountDown() {
    using namespace LocalizationHelper;
    // The order matters: a finished calendar has no next day, so it must be caught before the
    // countdown to midnight.
    if (Store().GetDailyRewardState() == Available)
        return txtCountDown->SetText(LocalizedString("DailyReward/Available"));
    if (Store().GetDailyRewardData().IsFinished())
        return txtCountDown->SetText(LocalizedString("DailyReward/Finished"));
    txtCountDown->SetText(
        Format("DailyReward/Refresh", CountdownText(Countdown::DailyReward, Store().GetTimeRemain())));
}

void UIDailyReward::OnClickFree() {
    _thirtyDayController->OnIncreaseProgress();
    // CurrentItem goes by currentDayIndex, which the store's step does not touch.
    // UpdateStateReward therefore still repaints the card just claimed.
    Pay(CurrentItem().data);
    Store().SetReceiveDailyReward();
    UpdateStateReward();
    // A finished week has nothing to claim tomorrow, so no reminder is set.
    if (Store().GetDailyRewardData().IsFinished()) return;
    NotificationHelper::SendNotificationMessage(Message::DAILY_REWARD, UtcDay::Midnight(1).ToLocalTime());
}

void UIDailyReward::OnClickX2() {
    // The bundle is copied at the click, so a repaint during the video cannot change what is paid.
    const auto payAgain = [this, bundle = CurrentItem().data](int) {
        Pay(bundle);
        // A video that ran past midnight must not use up the new day's double.
        if (Store().GetDailyRewardState() != AvailableX2) return;
        Store().UpdateLastX2Day();
        UpdateStateReward();
    };
    NimbrelAdManager::ShowAdsReward({this, payAgain}, "video_daily_reward");
}

void UIDailyReward::UpdateStateReward() {
    // CanDouble compares stored days, so this has to run after SetReceiveDailyReward or
    // UpdateLastX2Day.
    const bool offersDouble = currentDayIndex < DailyRewardContent::kDays && Store().CanDouble(CurrentItem().data);
    CurrentItem().InitState(offersDouble ? DayState::TodayX2 : DayState::Claimed);
    CheckShowButton(Store().GetDailyRewardState());
    if (Ui().UiMainLobby->IsShow()) Ui().UiMainLobby->Init();
}

void UIDailyReward::DailyQuestButtonOnClick() {
    if (!DailyQuestHelper::IsUnlocked()) {
        // The index counts from 0 and the player's stages from 1, so index 9 is shown as 10.
        // Widening first keeps the addition from overflowing at the largest int.
        const int64_t stage = int64_t{DailyQuestHelper::UNLOCK_DAILYQUEST_INDEX()} + 1;
        lockText_->SetText(LocalizationHelper::Format("DailyReward/QuestsLocked", stage));
        return lockMessage->Flash();
    }
    // The sale that follows the greeting would cover the quests.
    ActionClose = {};
    Ui().OpenDailyQuest();
    OnBackPressed();
    Analytics::LogEventTabButton("daily_quest");
}

void ButtonDailyReward::OnCreate() {
    m_button->OnClick(this, [] {
        Ui().OpenDailyReward();
        Analytics::LogEventTabButton("lobby_dailyreward");
    });
}

void ButtonDailyReward::Init() {
    // Must come before IsOffered, which turns down a finished calendar: one that can loop again
    // would stay hidden.
    Store().CheckLoopDailyReward();
    if (!Constants::ACTIVATE_EVENTS_HALLOWEEN()) imgIcon->SetSprite(defaultIcon);
    SetActive(Store().IsOffered());
    // Lit for a waiting double as well as for a free claim.
    notification->SetActive(Store().GetDailyRewardState() != Early);
}

void ButtonDailyReward::ShowQuestNotify(bool isShow) {
    // In any other state the calendar's own mark is lit, and news from the quests must not switch
    // it off.
    if (Store().GetDailyRewardState() == Early) notification->SetActive(isShow);
}

}  // namespace Nimbrel
