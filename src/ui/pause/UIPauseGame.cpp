/*
 * Runs the pause screen and the ways out of a level. Home and Retry share one path: AskToStay may
 * put a popup in the way, and otherwise LeaveLevel warns about the streak or quits. They differ in
 * the flag they raise on GameManager beforehand, which outlives this screen.
 */
#include "ui/pause/UIPauseGame.h"

#include "board/physics/IPhysicMechanic.h"
#include "core/config/Constants.h"
#include "core/config/PlayerSegmentation.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/flow/Statistic.h"
#include "engine/ui/Button.h"
#include "liveops/rewards/win_streak/WinStreakHelper.h"
#include "monetisation/ads/InterIngame.h"
#include "monetisation/notifications/NotificationHelper.h"
#include "platform/Log.h"
#include "progress/lives/LivesHelper.h"
#include "ui/pause/StateQuitGame.h"
#include "ui/shell/UiController.h"

namespace {

// Without a level, or a level without mechanics, the answer is false, so callers need no null
// checks.
bool IsLevelStuck() {
    const auto level = GameManager::Instance()->CurrentLevelManager();
    return level && level->physicMechanics && level->physicMechanics->IsLevelStuck();
}

// True when a popup has taken over from the pause screen.
bool AskToStay() {
    const GameManager& game = *GameManager::Instance();
    const bool isDue = game.GameMode == GameMode::Campain &&
                       StageData::DisplayStage() >= Constants::SHOW_POPUP_SUGGEST_MIN_LEVEL() &&
                       PlayerSegmentation::GetPlayerWatchVideo() > Constants::SHOW_POPUP_SUGGEST_MIN_WATCH_VIDEO();
    if (isDue) IsLevelStuck() ? game.uiController->OpenPopupSuggest() : game.uiController->OpenPopupLoseStreak();
    return isDue;
}

void LeaveLevel() {
    // While lives are in use, leaving goes through the warning popup; the ad and QuitStage below
    // are for play without them.
    if (LivesHelper::IsUseLive()) return GameManager::Instance()->uiController->OpenPopupLoseStreak();
    InterIngame::Instance()->ShowInter("quit_level");
    GameManager::Instance()->QuitStage();
}

}  // namespace

void UIPauseGame::Start() {
    ResumeBtn->OnClick(this, &UIPauseGame::OnClickBtnResume);
    RetryBtn->OnClick(this, &UIPauseGame::OnClickBtnRetry);
    HomeBtn->OnClick(this, &UIPauseGame::OnClickHomeBtn);
}

void UIPauseGame::Show(bool isShown, bool) {
    // The caller's second argument is ignored, and the base is given false whatever was asked.
    UICanvas::Show(isShown, false);
    if (!isShown) return;
    Log::Debug("Level stuck: {}", IsLevelStuck());
    if (Nimbrel::Lives::LivesHelper::IsUseLive()) {
        // Worked out on each showing, as the board may have become stuck since the last one.
        const StateQuitGame state = IsLevelStuck() ? StateQuitGame::Stuck : StateQuitGame::Quit;
        Statistic::SetField(Statistic::stateQuitLevel, static_cast<int>(state), Statistic::Mode::InStage);
    }
    RetryBtn->SetActive(GameManager::Instance()->GameMode == GameMode::Campain);
}

void UIPauseGame::OnClickBtnResume() {
    GameManager::Instance()->Resume();
    OnBackPressed();
}

void UIPauseGame::OnClickHomeBtn() {
    OnBackPressed();
    // Reading it clears a streak that has lapsed.
    WinStreakHelper::GetWinStreakLength();
    // Raised before the question, so it still stands if a popup takes over and the level is left
    // from there. ShowPopupGoHome lowers it.
    GameManager::Instance()->IsGoHome = true;
    if (AskToStay()) return;
    NotificationHelper::SendReplayReminder();
    LeaveLevel();
}

void UIPauseGame::OnClickBtnRetry() {
    OnBackPressed();
    // Likewise set ahead of AskToStay, which can end RetryLevel early.
    GameManager::Instance()->SetIsAutoStart(true);
    RetryLevel();
}

void UIPauseGame::RetryLevel() {
    if (AskToStay()) return;
    LeaveLevel();
}
