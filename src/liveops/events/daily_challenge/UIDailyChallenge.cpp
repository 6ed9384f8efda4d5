/*
 * Refreshes the tab and starts the chosen day. Init grants the track's rewards, then selects a day
 * or leaves none to play, and Update repeats it when the date changes. The choice is kept in
 * currentDayId, which the free, coin, token and video buttons all reach through PlaySelectedDay.
 * OnPressPlay then loads the stage and records its day and month. Build has to fill the Refs
 * before Start and Init use them.
 */
#include "liveops/events/daily_challenge/UIDailyChallenge.h"

#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"
#include "core/save/PlayerDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "liveops/events/daily_challenge/DailyChallengeHelper.h"
#include "liveops/events/daily_challenge/ItemDailyChallengeReward.h"
#include "liveops/events/sort_board/SortBoardData.h"
#include "liveops/rewards/daily_quest/QuestEventController.h"
#include "monetisation/ads/NimbrelAdManager.h"
#include "monetisation/analytics/Analytics.h"
#include "monetisation/shop/ShopIAP.h"
#include "ui/shell/UiController.h"

namespace Nimbrel::Challenge::Monthly {
namespace {

constexpr int kPastDayPrice = 250;
// A float, so that completed / kTrackDays keeps its fraction: 10 days fill 0.4 of the bar.
constexpr float kTrackDays = 25;
constexpr float kFillSeconds = 1;
constexpr char kPlacement[] = "daily_challenge";

}  // namespace

UIDailyChallenge::UIDailyChallenge()
    : DataRewards(DataLuckyWheel::Load("tables/daily_challenge_rewards.json")),
      DailyStageData(SortBoardData::DailyStages()) {}

void UIDailyChallenge::Start() {
    btnExit->OnClick(this, &UIDailyChallenge::OnBackPressed);
    btnPlayToday->OnClick(this, &UIDailyChallenge::PlaySelectedDay);
    btnPlayCoin->OnClick(this, &UIDailyChallenge::OnClickBtnPlayCoin);
    btnPlayToken->OnClick(this, &UIDailyChallenge::OnClickBtnPlayToken);
    btnPlayVideo->OnClick(this, &UIDailyChallenge::OnClickBtnPlayVideo);
    for (const auto& cell : calendar->buttons) cell->Chosen.Add(this, &UIDailyChallenge::OnSelectDay);
}

// Left open over midnight, it would sell a day of a month that is over.
void UIDailyChallenge::Update() {
    if (DateTime::Today() != shownDate_) Init();
}

void UIDailyChallenge::Init() {
    shownDate_ = DateTime::Today();
    txtBtnPlayCoin->SetText(std::to_string(kPastDayPrice));
    calendar->Init();
    // Comes before the check for a closed month, so that rewards are still granted and shown when
    // no day can be played.
    InitRewards();
    if (DailyChallengeHelper::IsClosedByALaterMonth()) return CloseMonth();
    // Counts down, so that today is offered first and then the latest missed day. On the 10th,
    // with the 10th and 9th done and the 8th open, it selects id 7 as a past day.
    for (int day = shownDate_.Day(); day >= 1; --day) {
        if (!DailyChallengeHelper::CheckCompleteDay(day))
            return OnSelectDay(day - 1, day == shownDate_.Day() ? DayState::Today : DayState::Past);
    }
    DoneAllDayOfMonth();
}

void UIDailyChallenge::InitRewards() {
    const int month = DailyChallengeHelper::MonthNumber(shownDate_);
    // A day won after its month ended may have reached a reward of that month.
    GrantReachedRewards(month - 1);
    GrantReachedRewards(month);
    const int completed = DailyChallengeHelper::CountCompleteDay(month);
    txtCount_->SetText(std::to_string(completed));
    Tweens::Fill(*progressImg, completed / kTrackDays, kFillSeconds).Unscaled();

    const float width = progressImg->GetNode().Size().x;
    for (int i = 0; i < std::ssize(rewards); ++i) {
        const DataRewardLuckyWheel& reward = DataRewards.ListDataRewrds[i];
        rewards[i]->Init(reward);
        // IdType is the number of days the reward needs: 5 puts it a fifth of the way along the
        // bar, and more than kTrackDays leaves it at the right end.
        rewards[i]->GetNode().SetAnchoredPosition({width * Clamp01(reward.IdType / kTrackDays), 0});
        // Read after the grants above, so a reward granted just now already shows as received.
        rewards[i]->ShowReceived(DailyChallengeHelper::CheckReceiveReward(i, month));
    }
}

void UIDailyChallenge::GrantReachedRewards(int month) {
    const int completed = DailyChallengeHelper::CountCompleteDay(month);
    for (int i = 0; i < std::ssize(DataRewards.ListDataRewrds); ++i) {
        const DataRewardLuckyWheel& reward = DataRewards.ListDataRewrds[i];
        // The reward is marked before it is granted, and only if SetReceiveReward returns true, so
        // that a repeated Init does not pay it again.
        if (completed >= reward.IdType && !DailyChallengeHelper::CheckReceiveReward(i, month) &&
            DailyChallengeHelper::SetReceiveReward(i, month))
            OnReceiveReward(reward);
    }
}

void UIDailyChallenge::OnSelectDay(int id, DayState state) {
    currentDayId = id;
    for (int day = 0; day < std::ssize(calendar->Days); ++day) calendar->Days[day]->SelectDay(day == id);
    ShowPlayButtons(state);
}

void UIDailyChallenge::DoneAllDayOfMonth() {
    // With kNoDay, PlaySelectedDay does nothing instead of indexing Stages with -1.
    currentDayId = kNoDay;
    for (const auto& day : calendar->Days) day->SetAllDone();
    ShowPlayButtons(std::nullopt);
}

void UIDailyChallenge::CloseMonth() {
    currentDayId = kNoDay;
    for (const auto& day : calendar->Days) day->Close();
    ShowPlayButtons(std::nullopt);
}

void UIDailyChallenge::ShowPlayButtons(std::optional<DayState> state) {
    // An empty state equals neither DayState, so without a day both ways to play are hidden.
    btnPlayToday->SetActive(state == DayState::Today);
    catchUp_->SetActive(state == DayState::Past);
    const bool isClosed = DailyChallengeHelper::IsClosedByALaterMonth();
    allDone_->SetActive(!state && !isClosed);
    laterMonth_->SetActive(isClosed);
}

void UIDailyChallenge::OnClickBtnPlayCoin() {
    GameManager& game = *GameManager::Instance();
    if (game.Profile().GetGold() < kPastDayPrice) return game.uiController->OpenPopupNotEnoughGold();
    // The same constant is checked, charged and written on the button by Init, so the three cannot
    // differ.
    game.Profile().AddGold(-kPastDayPrice, kPlacement);
    PlaySelectedDay();
}

void UIDailyChallenge::OnClickBtnPlayToken() {
    GameManager& game = *GameManager::Instance();
    if (game.Profile().GetToken() < 1) return ::ShopIAP::OpenAt(::ShopIAP::kAtTokens);
    game.Profile().AddToken(-1, kPlacement);
    PlaySelectedDay();
}

void UIDailyChallenge::OnClickBtnPlayVideo() {
    // The day is read when the callback runs, not when the button is tapped.
    NimbrelAdManager::ShowAdsReward({this, [this](int) { PlaySelectedDay(); }}, kPlacement);
}

void UIDailyChallenge::PlaySelectedDay() {
    // The date may have changed during a video.
    if (currentDayId != kNoDay) OnPressPlay(DailyStageData.Stages[currentDayId]);
}

void UIDailyChallenge::OnPressPlay(const Stage& stage) {
    GameManager& game = *GameManager::Instance();
    game.SetIsAutoStart(true);
    game.LoadStage(stage);
    game.GameMode = GameMode::Daily;
    QuestEventController::Instance()->EmitCountingDailyQuest(QuestType::DAILY_CHALLENGE);
    Statistic::SetField(Statistic::DailyChallengeDay, currentDayId, Statistic::Mode::InStage);
    // The month is that of the shown calendar, not of the clock at the end of the level, so a
    // level begun on the last evening of a month keeps that month.
    Statistic::SetField(DailyChallengeHelper::kPlayedMonth, DailyChallengeHelper::MonthNumber(shownDate_),
                        Statistic::Mode::InStage);
    Analytics::LogEventByName("daily_challenge_start");
    EventBroker::Instance()->EmitDynamicEvent(DailyChallengeHelper::kStartEvent);
    OnBackPressed();
}

}  // namespace Nimbrel::Challenge::Monthly
