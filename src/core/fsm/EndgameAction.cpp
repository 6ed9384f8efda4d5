#include "board/world/WorldAPI.h"
#include "core/config/Constants.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/flow/Statistic.h"
#include "core/fsm/StateActions.h"
#include "core/sound/SoundManager.h"
#include "core/sound/VibrationUti.h"
#include "engine/tween/Tween.h"
#include "liveops/events/solo/ThanksGivingQuestType.h"
#include "liveops/rewards/battle_pass/BattlePassHelper.h"
#include "liveops/rewards/daily_quest/QuestEventController.h"
#include "liveops/rewards/daily_quest/UIDailyQuest.h"
#include "liveops/rewards/win_streak/WinStreakHelper.h"
#include "progress/lives/LivesHelper.h"
#include "ui/hud/Adlib.h"
#include "ui/hud/UILevelInfo.h"
#include "ui/shell/UiController.h"

namespace {

constexpr float kPraiseSeconds = 2;

void CountSeasonalQuest(ThanksGivingQuestType type, int amount) {
    EventBroker::Instance()->EmitDynamicEvent("event_increase_quest", type, amount);
}

}  // namespace

void EndgameAction::OnEnter() {
    gameManager.uiController->LevelInfoDisplay->Show(false);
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
    if (!level) co_return;
    if (level->Result() == LevelResult::Lose) OnLose();
    if (level->Result() == LevelResult::Win) OnWin();
    gameManager.uiController->UIDailyQuest->Init();
}

void EndgameAction::OnLose() {
    gameManager.uiController->OpenPopupTimeOut();
    QuestEventController::Instance()->EmitOnCancelConsecutiveWin();
}

void EndgameAction::OnWin() {
    if (gameMode == GameMode::Campain) LivesHelper::SetIsReliable(true);
    gameManager.uiController->Adlib->Play(Adlib::AdlibConstant::LEVEL_COMPLETE, kPraiseSeconds);
    if (gameMode == GameMode::Campain && !gameManager.IsReplay()) CountCampaignWin();
    Tweens::DelayedCall(this, kPraiseSeconds, [this] {
        OpenWinScreen();
        EventBroker::Instance()->EmitPlayerWin(gameMode);
        if (gameMode == GameMode::Challenge) CountSeasonalQuest(ThanksGivingQuestType::COMBODASH, 1);
        if (gameMode == GameMode::Daily) CountSeasonalQuest(ThanksGivingQuestType::DAILY_CHALLENGE, 1);
    });
}

void EndgameAction::CountCampaignWin() {
    WinStreakHelper::CountWin();
    Statistic::SetField(Statistic::ShowUIWin, 1, Statistic::Mode::InStage);
    if (BattlePassHelper::CheckParticipateStatus()) gameManager.uiController->OpenPopupBattlePassEndgame();
    QuestEventController::Instance()->EmitCountingDailyQuest(QuestType::CAMPAIGN);
    QuestEventController::Instance()->EmitCountingDailyQuest(QuestType::CONSECUTIVE_WIN);
    CountSeasonalQuest(ThanksGivingQuestType::CAMPAIGN, 1);
    if (const auto board = gameManager.CurrentLevelManager()->worldAPI)
        CountSeasonalQuest(ThanksGivingQuestType::COLLECT_SCREWS, static_cast<int>(board->AllPins.size()));
}

void EndgameAction::OpenWinScreen() {
    if (gameMode == GameMode::Challenge) return gameManager.uiController->OpenUIWinChallenge();
    if (gameMode == GameMode::Daily) return gameManager.uiController->OpenUIWinDailyChallenge();
    if (gameManager.IsReplay()) return gameManager.uiController->OpenUiWin(Constants::GOLD_WIN);
    // It leads on to the win screen.
    gameManager.uiController->OpenUIPiggyEarn(1);
}
