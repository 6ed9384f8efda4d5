// The screens of the daily challenge and of the streak challenge.
#include "core/events/EventBroker.h"
#include "liveops/events/daily_challenge/UIDailyChallenge.h"
#include "liveops/events/daily_challenge/UIWinDailyChallenge.h"
#include "liveops/events/streak_challenge/UILiveopsChallenge.h"
#include "liveops/events/streak_challenge/UIWinChallenge.h"
#include "platform/Log.h"
#include "ui/lobby/TaskType.h"
#include "ui/shell/UiController.h"

void UiController::OpenUIDailyChallenge() {
    UIDailyChallenge->Init();
    UIDailyChallenge->Show(true);
    EventBroker::Instance()->EmitOpenUITask(Nimbrel::Lobby::Taskbar::TaskType::DailyChallenge);
}

void UiController::OpenUIWinDailyChallenge() {
    UIWinDailyChallenge->SetActive(true);
    UIWinDailyChallenge->Init();
    UIWinDailyChallenge->Show(true);
}

void UiController::OpenUILiveOpsChallenge() {
    UILiveopsChallenge->Init();
    UILiveopsChallenge->Show(true);
}

void UiController::OpenUIWinChallenge() {
    Log::Info("Open UI win combo dash");
    // Its button is the only way back to the lobby, so it opens whatever happens.
    try {
        UIWinChallenge->Init();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    UIWinChallenge->Show(true);
}
