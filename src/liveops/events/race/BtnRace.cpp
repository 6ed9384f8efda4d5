/*
 * Drives the lobby button through three states: free to enter, racing, and waiting for the next
 * race. Init derives the state from what RaceHelper has saved, Update then counts the seconds
 * locally, and ShowClock turns them into text and fill. The end of a wait leads back to Init,
 * which reads the saved state afresh.
 */
#include "liveops/events/race/BtnRace.h"

#include "core/Countdown.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "liveops/events/race/RaceHelper.h"
#include "monetisation/analytics/Analytics.h"
#include "ui/kit/Kit.h"
#include "ui/lobby/FeatureColumn.h"
#include "ui/shell/UiController.h"

namespace Nimbrel::Challenge::Race {
namespace {

using RaceHelper::kRaceSeconds;
using RaceHelper::kWaitSeconds;

}  // namespace

void NotificationRace::OnEnable() {
    // Checked at each enabling, so the mark stays hidden once a race has been joined.
    if (!PlayerDataManager::Instance()->IsFirstRace()) SetActive(false);
}

void NotificationRace::Start() {
    EventBroker::Instance()->RegisterDynamicEvent<>("race_join", this, [this] {
        PlayerDataManager::Instance()->SetFirstRace(false);
        SetActive(false);
    });
}

void BtnRace::Build() {
    const auto button = kit::Box(*this).FeatureButton(
        "m_button", {.icon = "race/flags", .label = "Race/Button", .colour = kit::Orange});
    m_button = button;
    // Only the label's node, so that hiding it leaves the button itself visible.
    enterObj = button->label->GetNode();
    const auto bar = button.Bar({.size = {172, 52}, .colour = kit::Blue}).Bottom(28);
    inRaceObj = bar;
    imgTimeProgress = bar;
    txtTime = bar->label;
    constexpr float kWaitWidth = 196;
    const auto wait = button.Text({}, {.size = 28, .width = kWaitWidth, .plain = true}).Bottom(28);
    wait.GetNode().Add<KeepsScreenWidth>(kWaitWidth);
    waitObj = wait;
    txtTimeWaits = wait;
    button.Add<NotificationRace>("FirstRace").Dot().TopRight(16, 12);
}

void BtnRace::Start() {
    m_button->OnClick(this, &BtnRace::OnClickBtnRace);
}

void BtnRace::Init() {
    SetActive(StageData::DisplayStage() >= RaceHelper::MIN_LEVEL());
    // CheckEndRace reads the saved high level, so it has to be brought up to date first.
    RaceHelper::SetHighLevel();
    const bool joined = RaceHelper::CheckParticipateInRace();
    const bool isOver = joined && RaceHelper::CheckEndRace();
    if (isOver) GameManager::Instance()->uiController->OpenUIRace();

    // The wait of a race that is over starts only when it is claimed.
    const int wait = joined ? (isOver ? kWaitSeconds : 0) : RaceHelper::SecondsToWait();
    inRace = joined && !isOver;
    isWaiting = wait > 0;
    // Counts up in both states. With 100 seconds left to wait it starts at kWaitSeconds - 100, and
    // ShowClock turns that back into 100.
    second = inRace ? RaceHelper::SecondsSinceStart() : kWaitSeconds - wait;
    timeCounter = 0;

    enterObj->SetActive(!inRace && !isWaiting);
    inRaceObj->SetActive(inRace);
    waitObj->SetActive(isWaiting);
    m_button->SetInteractable(!isWaiting);
    ShowClock();
}

void BtnRace::Update() {
    if (!inRace && !isWaiting) return;
    timeCounter += Time::Delta();
    if (timeCounter < 1) return;
    // Keeps the remainder, so the clock does not drift: 1.02 leaves 0.02. After a long frame the
    // seconds are caught up one per frame.
    timeCounter -= 1;
    ++second;
    ShowClock();
    if (isWaiting && second >= kWaitSeconds) Init();
}

void BtnRace::ShowClock() {
    if (isWaiting) SetTextWaitTime(kWaitSeconds - second);
    if (!inRace) return;
    // Past the end of the race the bar stays full and the clock at zero.
    const int elapsed = std::clamp(second, 0, kRaceSeconds);
    imgTimeProgress->SetFillAmount(static_cast<float>(elapsed) / kRaceSeconds);
    SetTextTime(kRaceSeconds - elapsed);
}

void BtnRace::SetTextTime(int seconds) {
    txtTime->SetText(CountdownText(Countdown::RaceButton, seconds));
}

void BtnRace::SetTextWaitTime(int seconds) {
    txtTimeWaits->SetText(CountdownText(Countdown::RaceButton, seconds));
}

void BtnRace::OnClickBtnRace() {
    // Called for its side effect: while no race is joined, it works out the target for the
    // player's present level and saves it.
    RaceHelper::GetRaceLevelLimit();
    GameManager::Instance()->uiController->OpenUIRace();
    Analytics::LogEventTabButton("lobby_race");
}

}  // namespace Nimbrel::Challenge::Race
