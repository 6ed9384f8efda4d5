/*
 * Runs the popup where the player starts a streak challenge try, by the play button or for an ad,
 * a token or gold. Init fills it from the day's progress, and Update calls Init again when the
 * index or the open state changes. The four ways in end in OnReward, which loads the stage, begins
 * the try and closes the popup, so a price has to be taken before it.
 */
#include "liveops/events/streak_challenge/UILiveopsChallenge.h"

#include "core/Countdown.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "liveops/events/streak_challenge/LiveopsChallengeHelper.h"
#include "liveops/rewards/daily_quest/QuestEventController.h"
#include "monetisation/ads/NimbrelAdManager.h"
#include "monetisation/analytics/Analytics.h"
#include "monetisation/notifications/NotificationHelper.h"
#include "progress/rewards/GiftViews.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/UiController.h"

namespace Nimbrel::Challenge::Streak {

using namespace LiveopsChallengeHelper;

namespace {

constexpr int kRefreshFrames = 10;
constexpr int kRechallengeGoldStep = 250;
// From the last midnight: six the next morning.
constexpr double kReminderDays = 1.25;
// For a step that is still ahead, and for one that is reached.
constexpr const char* spriteMilestones[] = {"challenge/step_grey", "challenge/step_orange"};

}  // namespace

void UIChallengeProgress::Init(int currentIndex) {
    // The first image stands for no wins, so there is one gap fewer than images: with four of
    // them, two wins fill 2/3 of the bar. It needs at least two images.
    imgProgress->SetFillAmount(static_cast<float>(currentIndex) / (imgMilestones.size() - 1));
    // The comparison picks the sprite as entry 0 or 1, so the first step is orange even with no
    // wins.
    for (int step = 0; step < std::ssize(imgMilestones); ++step)
        imgMilestones[step]->SetSprite(spriteMilestones[step <= currentIndex]);
}

void UILiveopsChallenge::Start() {
    btnPlay->OnClick(this, &UILiveopsChallenge::OnClickBtnPlay);
    btnExit->OnClick(this, &UILiveopsChallenge::OnClickBtnExit);
    btnRechallenge->OnClick(this, &UILiveopsChallenge::OnClickBtnRechallenge);
    btnRechallengeToken->OnClick(this, &UILiveopsChallenge::OnClickBtnRechallengeToken);
    btnRechallengeCoin->OnClick(this, &UILiveopsChallenge::OnClickBtnRechallengeCoin);
}

void UILiveopsChallenge::Init() {
    progressIndex = GetChallengeProgressIndex();
    isOpen_ = IsOpen();
    txtRechallengeCoin->SetText(std::to_string(RechallengePrice()));
    uiChallengeProgress->Init(progressIndex);
    // After the third win the index is 3, past the end of Prizes, so the last prize stays on show.
    prizes->Show(LiveopsData.Prizes[std::min(progressIndex, kWinsPerDay - 1)]);
    kit::SetLabel(*txtHint_, isOpen_                 ? "Streak/NextPrize"
                             : IsClosedByALaterDay() ? "Streak/LaterDay"
                                                     : "Daily/AllDone");
    // Every way into a try is closed while none could count, before it takes its price.
    for (Button* way : {btnPlay.Get(), btnRechallenge.Get(), btnRechallengeToken.Get(), btnRechallengeCoin.Get()})
        way->SetInteractable(isOpen_);
    ShowTimeLeft();
}

void UILiveopsChallenge::Update() {
    if (Time::FrameCount() % kRefreshFrames != 0) return;
    // UTC midnight may pass while it is open, or the clock reach a later day's record.
    if (GetChallengeProgressIndex() != progressIndex || IsOpen() != isOpen_) Init();
    ShowTimeLeft();
}

void UILiveopsChallenge::ShowTimeLeft() {
    txtTimeLeft->SetText(CountdownText(Countdown::StreakChallengePopup, GetTimeLeft()));
}

void UILiveopsChallenge::OnClickBtnPlay() {
    // Comes before SetFirstChallenge, so on the first try GetDayOffset finds no stored first day
    // and returns 0.
    OnReward();
    if (IsFirstChallenge()) SetFirstChallenge(false);
    NotificationHelper::SendNotificationMessage(Message::COMBO_DASH, DateTime::Today().AddDays(kReminderDays));
}

void UILiveopsChallenge::OnReward() {
    GameManager& game = *GameManager::Instance();
    game.SetIsAutoStart(true);
    game.LoadStage(LiveopsData.StageAt(progressIndex, GetDayOffset()));
    game.GameMode = GameMode::Challenge;
    // Fixes the day and its wins so far for this try; CountWin reads them back when it is won,
    // even past midnight.
    BeginTry(progressIndex);
    QuestEventController::Instance()->EmitCountingDailyQuest(QuestType::COMBODASH);
    Analytics::LogEventByName("challenge_join");
    // The lobby's dot is built on this same event.
    EventBroker::Instance()->EmitDynamicEvent(kStartEvent);
    OnBackPressed();
}

void UILiveopsChallenge::OnClickBtnExit() {
    OnBackPressed();
}

int UILiveopsChallenge::RechallengePrice() const {
    // 250, 500 and 750 gold after no, one and two wins.
    return kRechallengeGoldStep * (progressIndex + 1);
}

void UILiveopsChallenge::OnClickBtnRechallenge() {
    Analytics::LogEventByName("challenge_join");
    // The try starts from the ad's callback, not from the click.
    NimbrelAdManager::ShowAdsReward({this, [this](int) { OnReward(); }}, "challenge_again");
}

void UILiveopsChallenge::OnClickBtnRechallengeToken() {
    Analytics::LogEventByName("challenge_join");
    Profile& wallet = GameManager::Instance()->Profile();
    // With no token the click ends here; unlike the gold button, it opens no popup.
    if (wallet.GetToken() < 1) return;
    wallet.AddToken(-1, "rechallenge");
    OnReward();
}

void UILiveopsChallenge::OnClickBtnRechallengeCoin() {
    GameManager& game = *GameManager::Instance();
    // Checked before the gold is taken, so the price can't exceed the balance; too little gold
    // opens the popup and starts no try.
    if (game.Profile().GetGold() < RechallengePrice()) return game.uiController->OpenPopupNotEnoughGold();
    game.Profile().AddGold(-RechallengePrice(), "rechallenge");
    OnReward();
}

}  // namespace Nimbrel::Challenge::Streak
