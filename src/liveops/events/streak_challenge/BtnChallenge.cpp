/*
 * Shows the streak challenge in the lobby: a button with a countdown bar to the next UTC day, and
 * a notice dot. Build makes the parts, Start wires the click, Init shows or hides the button by
 * level, and Update redraws it every ten frames. Whether it may open is asked of the challenge's
 * helper anew, so no copy of that state is kept here.
 */
#include "liveops/events/streak_challenge/BtnChallenge.h"

#include "core/Countdown.h"
#include "core/flow/GameManager.h"
#include "liveops/UtcDay.h"
#include "liveops/events/streak_challenge/LiveopsChallengeHelper.h"
#include "monetisation/analytics/Analytics.h"
#include "platform/Log.h"
#include "ui/kit/Kit.h"
#include "ui/lobby/FeatureColumn.h"
#include "ui/shell/UiController.h"

namespace Nimbrel::Challenge::Streak {

using namespace LiveopsChallengeHelper;

namespace {

constexpr int kRefreshFrames = 10;
// As wide as an uncrowded column lets it be: the padded countdown is long.
constexpr Vec2 kBarSize{212, 52};

// Closed by a later day's record, it still opens the popup, which tells why no try can begin.
bool CanOpen() {
    return IsOpen() || IsClosedByALaterDay();
}

}  // namespace

void BtnChallenge::Build() {
    const auto button = kit::Box(*this).FeatureButton("m_button", {.icon = "challenge/dash", .colour = kit::Blue});
    m_button = button;
    const auto bar = button.Bar({.size = kBarSize, .colour = kit::Orange}).Bottom(28);
    imgTimeReset = bar;
    txtTimeReset = bar->label;
    // Its text takes all of the bar, into the round ends.
    for (Node* part : {&bar.GetNode(), &txtTimeReset->GetNode()}) part->Add<KeepsScreenWidth>(kBarSize.x);
    button.Add<NotificationLiveOpsChallenge>("Notice", Vec2(1)).TopRight(16, 12);
}

void BtnChallenge::Start() {
    m_button->OnClick(this, &BtnChallenge::OnClickOpenLiveopsChallenge);
}

void BtnChallenge::Init() {
    SetActive(StageData::DisplayStage() >= MIN_LEVEL());
    Log::Info("Streak challenge index {}", GetChallengeProgressIndex());
    Refresh();
}

void BtnChallenge::Update() {
    if (Time::FrameCount() % kRefreshFrames == 0) Refresh();
}

void BtnChallenge::Refresh() {
    // Asking CanOpen also resets a past day's record, so the button comes back to life at the
    // first refresh after UTC midnight.
    m_button->SetInteractable(CanOpen());
    // Fills up as the day passes: with 21600 of 86400 seconds left, 1 - 0.25 gives 0.75.
    imgTimeReset->SetFillAmount(1 - static_cast<float>(GetTimeLeft()) / UtcDay::kSeconds);
    txtTimeReset->SetText(CountdownText(Countdown::StreakChallengeButton, GetTimeLeft()));
}

void BtnChallenge::OnClickOpenLiveopsChallenge() {
    // The button may be some frames out of date, so the click asks again.
    if (!CanOpen()) return;
    GameManager::Instance()->uiController->OpenUILiveOpsChallenge();
    Analytics::LogEventTabButton("lobby_combodash");
}

// UILiveopsChallenge::OnReward emits this event once a try has begun.
NotificationLiveOpsChallenge::NotificationLiveOpsChallenge() : EngagementDot(kStartEvent) {}

DateTime NotificationLiveOpsChallenge::LastStart() const {
    return GetPlayerEngagementTime();
}

bool NotificationLiveOpsChallenge::IsClosed() const {
    return IsClosedByALaterDay();
}

void NotificationLiveOpsChallenge::OnPlayStreakChallenge() {
    SetPlayerEngagmentDateTime();
}

}  // namespace Nimbrel::Challenge::Streak
