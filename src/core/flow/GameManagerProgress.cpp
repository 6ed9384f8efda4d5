// The stage cursor, replays, and the bookkeeping at the end of a level.
#include "board/physics/IPhysicMechanic.h"
#include "board/world/WorldAPI.h"
#include "core/config/Constants.h"
#include "core/config/CorvaneRemoteConfig.h"
#include "core/config/PlayerSegmentation.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/flow/Statistic.h"
#include "core/save/PlayerDataManager.h"
#include "liveops/events/daily_challenge/DailyChallengeHelper.h"
#include "liveops/events/solo/ThanksGivingQuestType.h"
#include "liveops/events/streak_challenge/LiveopsChallengeHelper.h"
#include "liveops/rewards/battle_pass/BattlePassHelper.h"
#include "liveops/rewards/daily_quest/QuestEventController.h"
#include "liveops/rewards/end_level/EndLevelChestData.h"
#include "liveops/rewards/piggy_bank/PiggyDataController.h"
#include "liveops/rewards/win_streak/WinStreakHelper.h"
#include "monetisation/analytics/Analytics.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/services/ReportingServices.h"
#include "platform/services/Services.h"
#include "progress/lives/LivesHelper.h"
#include "progress/profile/ProfileHelper.h"
#include "progress/rewards/OwedRewards.h"
#include "ui/hud/UILevelInfo.h"
#include "ui/shell/UiController.h"

namespace {

using Statistic::Mode;

constexpr char CONFIG_LEVEL_KEY[] = "config_level_so_064";
constexpr int kLastAttributedStage = 500;

// The values of Statistic::EndGame.
enum HowLevelEnded { kLost, kQuit, kQuitWhileStuck };

// The remote choice of stage set, or the first when there is no such set.
size_t ChosenSet(const char* key, int fallback, size_t setCount) {
    // A negative choice turns into a huge unsigned number, so the one comparison below catches
    // both ends: with 3 sets, -1 and 7 both give set 0.
    const auto index = static_cast<size_t>(CorvaneRemoteConfig::GetIntConfig(key, fallback));
    return index < setCount ? index : 0;
}

// Returns the attempts at the current stage, this one included.
int CountAttempt() {
    PlayerDataManager& store = *PlayerDataManager::Instance();
    // The clamp makes a negative saved count start again from 0, and keeps the addition from
    // overflowing at the top of the range.
    const int attempts = std::clamp(store.GetNumberPlayLevel(), 0, INT32_MAX - 1) + 1;
    store.SetNumberPlayLevel(attempts);
    return attempts;
}

// A lost replay is only logged. It adds no attempt, because the attempts belong to the campaign's
// current stage and decide the win rate that RecordFirstWin reports.
void RecordLoss(const GameManager& game) {
    if (game.IsReplay()) return Analytics::LogReplayLose(StageData::GetCurrentStageIndex() + 1);
    Analytics::LogEndGameLose(StageData::DisplayStage(), GameMode::Campain);
    Analytics::SetAverageWinRate();
    const int attempts = CountAttempt();
    Log::Debug("number play------- {}--DisplayStage {}", attempts, StageData::DisplayStage());
}

// Must run while the replay flag still stands, since that picks the branch. The win streak ends in
// either case, but a replay adds no attempt and sets no EndGame value.
void RecordQuit(const GameManager& game) {
    WinStreakHelper::SetWinStreakLength(0);
    if (game.IsReplay()) return Analytics::LogReplayLose(StageData::GetCurrentStageIndex() + 1);
    const auto level = game.CurrentLevelManager();
    // Both the level and its physics can be missing, as CurrentLevelManager is empty during a
    // load; that counts as a plain quit.
    const bool isStuck = level && level->physicMechanics && level->physicMechanics->IsLevelStuck();
    Statistic::SetField(Statistic::EndGame, isStuck ? kQuitWhileStuck : kQuit, Mode::InStage);
    Analytics::LogEndGameLose(StageData::DisplayStage(), GameMode::Campain);
    CountAttempt();
}

// After the cursor has moved on.
void RecordFirstWin() {
    // The winning attempt is counted too, so the result is at least 1 and can be divided by below:
    // a win on the third try, after two counted losses, reports a rate of 1/3.
    const int attempts = CountAttempt();
    if (attempts == 1) ProfileHelper::SetPlayerWinInFirstTry(ProfileHelper::GetPlayerWinInFirstTry() + 1);
    // The next stage starts with no attempts. This has to follow the count above, which saves its
    // own result.
    PlayerDataManager::Instance()->SetNumberPlayLevel(0);
    // IncreaseStage has already raised the display stage: after a win of stage 7 it reads 8, and 7
    // is reported.
    const int stageWon = StageData::DisplayStage() - 1;
    Analytics::LogEndGameWin(stageWon, 1.0f / attempts, GameMode::Campain);
    Analytics::SetLevelReach(std::to_string(StageData::DisplayStage()));
    Analytics::SetAverageWinRate();
    Analytics::SetPlayerSegmentation(EnumName(PlayerSegmentation::GetPlayerType()));
    if (stageWon <= kLastAttributedStage) {
        Services::Attribution().SendEvent(fmt::format("level_complete_{0}", stageWon),
                                          Json::Object({{"level_complete", "level_complete"}}));
    }
}

void CountSeasonalQuest(ThanksGivingQuestType type, int amount) {
    EventBroker::Instance()->EmitDynamicEvent("event_increase_quest", type, amount);
}

// After the stage and its stars, what else a won campaign stage earns. The screens of the next seconds only show it.
void CountCampaignWin(GameManager& game, int played) {
    LivesHelper::SetIsReliable(true);
    // The worth follows the stage that was played, not the new display stage: winning stage 10
    // gives 2 although the player now stands at 11.
    const int worth = StageData::StarWorth(played);
    EventBroker::Instance()->EmitDynamicEvent("earn_star", Statistic::GetField(Statistic::StarDiff) * worth);
    // A replay that brings no new star has a difference of zero or less, so nothing is owed.
    if (const int gold = game.GoldOfTheWin(Constants::GOLD_WIN); gold > 0)
        OwedRewards::Owe(GameManager::kWinGoldPlacement, InfoPackage::Of({{TypeGift::GOLD, gold}}));
    // A replay can still earn stars and gold, but the streaks, quests, battle pass and piggy bank
    // below count campaign progress only.
    if (game.IsReplay()) return;
    EventBroker::Instance()->EmitDynamicEvent("earn_candy", worth);
    WinStreakHelper::CountWin();
    QuestEventController::Instance()->EmitCountingDailyQuest(QuestType::CAMPAIGN);
    QuestEventController::Instance()->EmitCountingDailyQuest(QuestType::CONSECUTIVE_WIN);
    CountSeasonalQuest(ThanksGivingQuestType::CAMPAIGN, 1);
    const auto board = game.CurrentLevelManager()->worldAPI;
    // Without a board the number of screws is 0, and the battle pass still counts the win.
    const int screws = board ? static_cast<int>(board->AllPins.size()) : 0;
    if (board) CountSeasonalQuest(ThanksGivingQuestType::COLLECT_SCREWS, screws);
    if (BattlePassHelper::CheckParticipateStatus()) BattlePassHelper::CountWin(screws);
    Nimbrel::Reward::PiggyBank::PiggyDataController::Instance()->CountWin();
}

void RecordWin(GameManager& game) {
    // The two event modes return early, so they leave the campaign's cursor, stars and attempts as
    // they were.
    if (game.GameMode == GameMode::Challenge) {
        Nimbrel::Challenge::Streak::LiveopsChallengeHelper::CountWin();
        return CountSeasonalQuest(ThanksGivingQuestType::COMBODASH, 1);
    }
    if (game.GameMode == GameMode::Daily) {
        Nimbrel::Challenge::Monthly::DailyChallengeHelper::CountWin();
        return CountSeasonalQuest(ThanksGivingQuestType::DAILY_CHALLENGE, 1);
    }
    const int stageIndex = StageData::GetCurrentStageIndex();
    // The profile keeps the result under the number that was played: past the last stage of the set, the index
    // repeats earlier stages, whose own results must stay.
    const int played = game.PlayedStage();
    // Has to be written before SetStars, which adds the 1 back to find the stage whose stars it
    // saves. The number was read before IncreaseStage, because outside a replay PlayedStage
    // follows the display stage.
    Statistic::SetField(Statistic::ReplayLevelIndex, played - 1, Mode::Global);
    if (game.IsReplay()) {
        Analytics::LogReplayWin(stageIndex + 1);
    } else {
        // Comes before RecordFirstWin and CountCampaignWin, which both take the display stage less
        // one as the stage won.
        game.IncreaseStage();
        RecordFirstWin();
    }
    ProfileHelper::SetLevelTime(played, Statistic::GetField(Statistic::Time));
    // Sets StarDiff, from which CountCampaignWin works out the stars and gold, so the two calls
    // cannot be swapped.
    game.SetStars();
    CountCampaignWin(game, played);
}

}  // namespace

const StageData& GameManager::StageData() const {
    // Buyers have their own configuration key, with set 2 as its default. With no sets at all,
    // at() throws.
    const bool isBuyer = PlayerSegmentation::GetPlayerType() == PlayerSegmentation::PlayerType::BUYER;
    return stageData.at(isBuyer ? ChosenSet("config_level_SO_iap", 2, stageData.size())
                                : ChosenSet(CONFIG_LEVEL_KEY, 0, stageData.size()));
}

void GameManager::SetStageData(::StageData stages) {
    stageData.at(ChosenSet(CONFIG_LEVEL_KEY, 0, stageData.size())) = std::move(stages);
}

int GameManager::StageIndexOf(int displayStage) const {
    const ::StageData& set = StageData();
    const int count = static_cast<int>(set.Stages.size());
    // Numbers inside the set map straight to their index, and anything below 1 is taken as stage
    // 1.
    if (displayStage <= count) return std::max(displayStage, 1) - 1;
    Log::Debug("Level loop start {}", set.StartLoopLevel);
    const int loopStart = set.StartLoopLevel - 1;
    // With 10 stages and a loop start of 4, loopStart is 3 and the loop is 7 long: stage 11 gives
    // 3 + 0 = 3, stage 17 gives 3 + 6 = 9, and stage 18 is back at 3. FromJson keeps the loop
    // start within the set, so the divisor is at least 1.
    return loopStart + (displayStage - count - 1) % (count - loopStart);
}

int GameManager::GetLoopStageIndex() const {
    return StageIndexOf(StageData::DisplayStage());
}

// A stage that the campaign has not reached is refused and the cursor stays where it was; the
// level count within the stage restarts either way.
void GameManager::SetCurrentStage(int displayStage) {
    if (displayStage <= StageData::DisplayStage()) {
        pickedStage_ = displayStage;
        StageData::SetCurrentStageIndex(StageIndexOf(displayStage));
    }
    levelPassInStage = 0;
}

void GameManager::IncreaseStage() {
    // Raised first, because SetCurrentStage refuses a number above the display stage.
    StageData::SetDisplayStage(StageData::DisplayStage() + 1);
    Nimbrel::Reward::EndLevel::EndLevelChestHelper::EarnReachedChest();
    SetCurrentStage(StageData::DisplayStage());
    // From here CurrentStage holds the levels of the next stage, no longer those of the one just
    // won.
    CurrentStage = StageData().Stages[StageData::GetCurrentStageIndex()];
}

void GameManager::SetIsReplay(bool replay) {
    isReplay = replay;
    Prefs::SetBool("IsReplay", replay);
}

void GameManager::QuitReplay() {
    // Reads the saved flag, not the member, which is false at the start of each run. The stage
    // index is saved as well, so it may still point at a stage replayed in an earlier run.
    if (Prefs::GetBool("IsReplay")) SetCurrentStage(StageData::DisplayStage());
    SetIsReplay(false);
}

int GameManager::PlayedStage() const {
    return isReplay ? pickedStage_ : StageData::DisplayStage();
}

// Outside a replay this is right only once IncreaseStage has run; before that it names the stage
// below the one being played.
int GameManager::WonStage() const {
    return isReplay ? PlayedStage() : StageData::DisplayStage() - 1;
}

int GameManager::GoldOfTheWin(int goldPerStar) const {
    // With 5 gold per star, 2 stars gained on stage 10 give 5 * 2 * 2 = 20, and on stage 11 they
    // give 10. Needs the StarDiff that SetStars wrote.
    return goldPerStar * Statistic::GetField(Statistic::StarDiff) * StageData::StarWorth(WonStage());
}

void GameManager::EndCurrentLevel() {
    const LevelResult result = currentLevelManager->Result();
    const bool isWin = result == LevelResult::Win;
    // The count goes up on a win only. In a stage of 3 levels the first two wins give 1 and 2 and
    // lead to MID_GAME; the third gives 3 and falls through to the end of the stage.
    if (isWin && ++levelPassInStage < std::ssize(CurrentStage.Levels)) {
        OnLevelEnd.Emit(result);
        Analytics::LogEventLevelHalfWin();
        stateMachine_.ChangeState(GameState::MID_GAME);
        return;
    }

    stateMachine_.ChangeState(GameState::END_GAME);
    // Listeners find the state already at END_GAME, but run before RecordWin, so the win is not
    // yet entered in the campaign.
    OnLevelEnd.Emit(result);
    if (isWin) {
        RecordWin(*this);
    } else {
        Statistic::SetField(Statistic::EndGame, kLost, Mode::InStage);
        QuestEventController::Instance()->EmitOnCancelConsecutiveWin();
        if (GameMode == GameMode::Campain) RecordLoss(*this);
    }
}

void GameManager::SetStars() {
    const int stars = Statistic::GetField(Statistic::StarInStage);
    const int level = Statistic::GetField(Statistic::ReplayLevelIndex) + 1;
    // A replay earns only what it adds to the saved stars: 3 after a saved 2 gains 1, and 1 after
    // a saved 2 gives -1.
    const int gained = isReplay ? stars - ProfileHelper::GetLevelStar(level) : stars;
    // Stored even when nothing was gained, since GoldOfTheWin reads it and must not find the value
    // of an earlier win.
    Statistic::SetField(Statistic::StarDiff, gained, Mode::Global);
    // Keeps a weaker replay from lowering the saved stars or the scores.
    if (isReplay && gained <= 0) return;
    ProfileHelper::SetLevelStar(level, stars);
    ProfileHelper::SetOverallScore(ProfileHelper::GetOverallScore() + gained);
    ProfileHelper::SetWeekScore(ProfileHelper::GetWeekScore() + gained);
}

void GameManager::QuitStage() {
    // A pause or a covering screen may have stopped scaled time, which would otherwise stand still
    // in the next level too.
    Time::SetScale(1);
    uiController->LevelInfoDisplay->Show(false);
    OnLevelEnd.Emit(LevelResult::Lose);
    if (GameMode == GameMode::Campain) {
        // Done before QuitReplay and the change of mode below, because the record depends on both.
        RecordQuit(*this);
        QuestEventController::Instance()->EmitOnCancelConsecutiveWin();
    }
    // With an automatic start pending, the replay goes on and LoadStage finds the cursor still on
    // the picked stage; otherwise it returns to the campaign's own.
    if (isReplay && !isAutoStart_) QuitReplay();
    GameMode = GameMode::Campain;
    LoadStage();
}
