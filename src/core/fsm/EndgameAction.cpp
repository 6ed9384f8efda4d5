/*
 * Takes the player from a finished level to the screen that fits its result and game mode.
 * Entering the state hides the level info, vibrates and plays the result's sound at once, and
 * starts a routine that waits a frame before it routes the result. A loss opens the time-out
 * popup. A win plays a banner first, and the win screen follows from a delayed call.
 */
#include "core/config/Constants.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/flow/Statistic.h"
#include "core/fsm/StateActions.h"
#include "core/sound/SoundManager.h"
#include "core/sound/VibrationUti.h"
#include "engine/tween/Tween.h"
#include "liveops/rewards/battle_pass/BattlePassHelper.h"
#include "liveops/rewards/daily_quest/UIDailyQuest.h"
#include "liveops/rewards/piggy_bank/PiggyDataController.h"
#include "ui/hud/Adlib.h"
#include "ui/hud/UILevelInfo.h"
#include "ui/shell/UiController.h"

namespace {

constexpr float kPraiseSeconds = 2;

}  // namespace

void EndgameAction::OnEnter() {
    gameManager.uiController->LevelInfoDisplay->Show(false);
    // Kept because the win screen opens more than two seconds later: the screen and the win event
    // then go by the mode that was played, even if the manager's mode has moved on.
    gameMode = gameManager.GameMode;
    gameManager.StartRoutine(RouteResult());
    VibrationUti::Vibrate(180);
    SoundManager::Instance()->PlayFxSound(gameManager.CurrentLevelManager()->Result());
    EventBroker::Instance()->EmitEnterEndgameState();
}

// The state is entered before the level's bookkeeping, and the screens must see the stage already advanced.
Routine EndgameAction::RouteResult() {
    co_await NextFrame();
    const auto level = gameManager.CurrentLevelManager();
    // The level may be gone after the frame's wait; then no screen opens.
    if (!level) co_return;
    if (level->Result() == LevelResult::Lose) OnLose();
    if (level->Result() == LevelResult::Win) OnWin();
    // Runs for either result, and after a win while the win screen is still waiting.
    gameManager.uiController->UIDailyQuest->Init();
}

void EndgameAction::OnLose() {
    gameManager.uiController->OpenPopupTimeOut();
}

// The win's frame has stored what it earns; these screens show it.
void EndgameAction::OnWin() {
    gameManager.uiController->Adlib->Play(Adlib::AdlibConstant::LEVEL_COMPLETE, kPraiseSeconds);
    if (gameMode == GameMode::Campain && !gameManager.IsReplay()) {
        Statistic::SetField(Statistic::ShowUIWin, 1, Statistic::Mode::InStage);
        if (BattlePassHelper::CheckParticipateStatus()) gameManager.uiController->OpenPopupBattlePassEndgame();
    }
    // The banner gets the same two seconds, and OnWin returns without waiting. The event goes out
    // after the screen has been opened.
    Tweens::DelayedCall(this, kPraiseSeconds, [this] {
        OpenWinScreen();
        EventBroker::Instance()->EmitPlayerWin(gameMode);
    });
}

void EndgameAction::OpenWinScreen() {
    // The modes are tested before the replay, so a replayed challenge still ends on the challenge
    // screen.
    if (gameMode == GameMode::Challenge) return gameManager.uiController->OpenUIWinChallenge();
    if (gameMode == GameMode::Daily) return gameManager.uiController->OpenUIWinDailyChallenge();
    if (gameManager.IsReplay()) return gameManager.uiController->OpenUiWin(Constants::GOLD_WIN);
    // It leads on to the win screen.
    using Nimbrel::Reward::PiggyBank::PiggyDataController;
    gameManager.uiController->OpenUIPiggyEarn(PiggyDataController::Instance()->ValueBeforeWin(),
                                              PiggyDataController::kCoinsOfAWin);
}
