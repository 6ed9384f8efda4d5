// Start-up, loading and pausing. The stage cursor and the end of a level are in GameManagerProgress.cpp, ads in
// GameManagerAds.cpp.
#include "core/flow/GameManager.h"

#include <utility>

#include "board/intro/IntroduceMechanicHelper.h"
#include "core/config/PlayerSegmentation.h"
#include "core/events/EventBroker.h"
#include "core/flow/LevelManager.h"
#include "core/flow/SceneSlot.h"
#include "core/flow/Statistic.h"
#include "core/save/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "core/sound/VibrationUti.h"
#include "liveops/events/race/RaceHelper.h"
#include "liveops/rewards/win_streak/WinStreakHelper.h"
#include "monetisation/ads/NimbrelAdManager.h"
#include "monetisation/notifications/NotificationHelper.h"
#include "platform/Log.h"
#include "progress/lives/LivesHelper.h"
#include "progress/rewards/OwedRewards.h"
#include "ui/loading/PopupLoadFailed.h"
#include "ui/shell/UiController.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kDeepLinkIngame = 1;
// A new player meets the first sale this much sooner.
constexpr double kFirstSaleHeadStartMinutes = 2.5;

// The first reminder counts from the moment of the call, the others from the start of the day.
// Called on Monday at 20:00, they fall on Tuesday at 20:00, Wednesday at noon and Sunday at noon.
void ScheduleReminders() {
    NotificationHelper::SendNotificationMessage(Message::CAMPAIGN_1_DAY, DateTime::Now().AddDays(1));
    NotificationHelper::SendNotificationMessage(Message::DAILY_CHALLENGE, DateTime::Today().AddDays(2.5));
    NotificationHelper::SendNotificationMessage(Message::CAMPAIGN_7_DAY, DateTime::Today().AddDays(6.5));
}

}  // namespace

GameManager::GameManager() : stateMachine_(*this), currentSceneHandler(std::make_unique<SceneSlot>()) {}

// Defined here, where SceneSlot is a complete type, as the unique_ptr needs to delete it.
GameManager::~GameManager() = default;

void GameManager::OnCreate() {
    // Set first, so that what the calls below run can already reach the manager.
    SetInstance(this);
    VibrationUti::Init();
    Statistic::Init();
    IntroduceMechanicHelper::Init();
    Log::SetEnabled(false);
    Time::SetTargetFrameRate(kFramesPerSecond);
    // The save fills the per-run statistics once; later code works on this object through Stats().
    Stats() = PlayerDataManager()->GetStats();
    if (DataLevel().levelCountToBonus < 0) PlayerDataManager()->SetDataLevel(DataLevel());
    WinStreakHelper::DropIfUnreliable();
}

void GameManager::Start() {
    NimbrelAdManager::LoadBannerAds();
    // This is only a wish: LoadStage withdraws it when no lives are left, and
    // OnLevelFinishedLoading ignores it while isFirstLoadLevel is set.
    isAutoStart_ = StageData::DisplayStage() < 2 || Statistic::GetField(Statistic::open_deep_link) == kDeepLinkIngame;
    // Bounded so that the addition cannot overflow and a negative count reads as none: a stored -3
    // gives 0 here and 1 in the save.
    const int earlierStarts = std::clamp(PlayerDataManager()->GetPlayTimes(), 0, INT32_MAX - 1);
    PlayerDataManager()->SetPlayTimes(earlierStarts + 1);
    PlayerSegmentation::LogTimeEvent("begin_session_timestamp");

    // The stage that the player sees decides, whatever became of the stored index or of a replay.
    SetIsReplay(false);
    // Must come before LoadStage, which reads the stored stage index.
    SetCurrentStage(StageData::DisplayStage());
    LoadStage();
    uiController->Init();
    Nimbrel::Challenge::Race::RaceHelper::Init();
    OwedRewards::PayAll();

    const DateTime now = DateTime::Now();
    cappedTime = cappedTimeSaleEndgame = cappedTimeSaleRetry = now;
    // On the very first start at 10:00 the time is set to 09:57:30, so a wait measured from it
    // ends earlier.
    cappedTimeSale = earlierStarts == 0 ? now.AddMinutes(-kFirstSaleHeadStartMinutes) : now;
    // Reset after LoadStage, because LoadLevel has just counted the first load. The next load
    // makes it 1. The count in the save is a separate one.
    PlayTimes = 0;
    ScheduleReminders();
}

void GameManager::FixedUpdate() {
    // There is no level manager from LoadLevel until OnLevelFinishedLoading, and the state machine
    // stands still meanwhile.
    if (currentLevelManager) stateMachine_.FixedUpdate();
}

void GameManager::Update() {
    if (currentLevelManager) stateMachine_.Update();
}

void GameManager::LateUpdate() {
    if (currentLevelManager) stateMachine_.LateUpdate();
}

Ref<PlayerDataManager> GameManager::PlayerDataManager() const {
    // The leading :: names the class, which this method's own name hides.
    return ::PlayerDataManager::Instance();
}

// Hands out a reference, so an assignment such as the one in LoadLevel changes the stored record
// directly, even though this method is const.
DataLevel& GameManager::DataLevel() const {
    return PlayerDataManager()->GetDataLevel();
}

int GameManager::CurrentLevel() const {
    return DataLevel().level;
}

Stats& GameManager::Stats() {
    return PerRun<::Stats>();
}

void GameManager::LoadStage() {
    // Charged before the check for remaining lives, so that a life still owed counts there.
    LivesHelper::ChargePendingLife();
    WinStreakHelper::DropIfUnreliable();
    if (LivesHelper::IsOutOfLives()) isAutoStart_ = false;
    const auto& stages = StageData().Stages;
    int index = StageData::GetCurrentStageIndex();
    // An index of -1, or of 50 with 50 stages, is replaced by that of the displayed stage and
    // stored, so the next read finds it valid.
    if (index < 0 || index >= std::ssize(stages)) {
        index = StageIndexOf(StageData::DisplayStage());
        StageData::SetCurrentStageIndex(index);
    }
    LoadStage(stages[index]);
}

// Taken by value because the retry in LoadLevel passes CurrentStage itself. The pass count returns
// to 0, so a retry starts the stage from its first level, even if the second one failed to load.
void GameManager::LoadStage(Stage stage) {
    Statistic::ResetAll();
    CurrentStage = std::move(stage);
    levelPassInStage = 0;
    uiController->OpenLoading(true, false);
    LoadLevel();
}

void GameManager::LoadLevel() {
    // `at` throws when levelPassInStage runs past the stage's levels, before anything else has
    // changed.
    DataLevel().level = CurrentStage.Levels.at(levelPassInStage);
    isLevelLoading_ = true;
    ++PlayTimes;
    SoundManager::Instance()->StopSound(SoundManager::GameSound::BGM);
    // Cleared before the scene goes, which also stops the state updates for the old level.
    currentLevelManager = nullptr;
    EventBroker::Instance()->RemoveAllListeners();
    EventBroker::Instance()->EmitLoadNewLevelEvent();
    Statistic::ResetInScene();
    // The success callback is empty, since a level that has loaded reports through
    // OnLevelFinishedLoading.
    currentSceneHandler->Replace(fmt::format("Level{}", CurrentLevel()), {}, [this](const std::string& error) {
        OfferRetry(error, [this] { LoadStage(CurrentStage); });
    });
}

void GameManager::LoadScene(const std::string& sceneKey) {
    isLevelLoading_ = true;
    uiController->OpenLoading(true, false);
    SoundManager::Instance()->StopSound(SoundManager::GameSound::BGM);
    // No level manager reports for such a scene, so this callback closes the curtain and lowers
    // the flag itself.
    const auto loaded = [this] {
        uiController->OpenLoading(false, false);
        isLevelLoading_ = false;
    };
    currentSceneHandler->Replace(sceneKey, loaded, [this, sceneKey](const std::string& error) {
        OfferRetry(error, [this, sceneKey] { LoadScene(sceneKey); });
    });
}

void GameManager::OfferRetry(const std::string& error, Callback<> retry) {
    Log::Error("The scene could not be loaded: {}", error);
    // The curtain is closed before the popup asks for a retry. The loading flag stays up, as
    // nothing has loaded yet.
    uiController->OpenLoading(false, false);
    PopupLoadFailed::Instance()->ActionClose = std::move(retry);
    PopupLoadFailed::Instance()->Show(true);
}

void GameManager::OnLevelFinishedLoading(LevelManager& levelManager) {
    currentLevelManager = levelManager;
    // Only the first level of a stage chooses between lobby and play; a later one keeps the
    // present state.
    if (levelPassInStage == 0) {
        const bool startsAtOnce = isAutoStart_ && !isFirstLoadLevel;
        // A pause left from before would keep the new level frozen at time scale 0.
        if (startsAtOnce && IsPause) Resume();
        stateMachine_.ChangeState(startsAtOnce ? GameState::IN_GAME : GameState::LOBBY);
    }
    // The hard-level popup, not the curtain, covers the change to a stage's second level.
    if (levelPassInStage != 1) uiController->OpenLoading(false, false);
    isLevelLoading_ = false;
    // Lowered only after the choice above has read it, so from the next load on isAutoStart_
    // decides alone.
    isFirstLoadLevel = false;
    EventBroker::Instance()->EmitFinishLoadLevelEvent();
    Log::Info("Finish loading!!!");
}

void GameManager::StartCurrentLevel() {
    // The hard-level popup closes by itself, also over a level that failed to load.
    if (!currentLevelManager) return;
    Log::Info("Start current level");
    currentLevelManager->StartLevel();
    // Both marks are taken down as play begins; the streak's is what DropIfUnreliable goes by when
    // OnCreate or LoadStage calls it.
    if (GameMode == ::GameMode::Campain) {
        LivesHelper::SetIsReliable(false);
        WinStreakHelper::SetWinStreakReliable(false);
    }
    stateMachine_.ChangeState(GameState::IN_GAME);
}

void GameManager::ReplayLevel() {
    isAutoStart_ = true;
    Time::SetScale(1);
    OnLevelEnd.Emit(LevelResult::Lose);
    uiController->OpenLoading(true, true);
    // Calls LoadLevel and not LoadStage, so the stage and the position in it are kept and the
    // checks on lives are not repeated.
    LoadLevel();
}

void GameManager::Revive() {
    // Changed before the event, so listeners already find the REVIVE state.
    stateMachine_.ChangeState(GameState::REVIVE);
    EventBroker::Instance()->EmitReviveLevel();
}

void GameManager::Pause() {
    Log::Info("Pause");
    IsPause = true;
    Time::SetScale(0);
    SoundManager::Instance()->StopSound(SoundManager::GameSound::Footstep);
}

void GameManager::Resume() {
    Log::Info("Resume");
    IsPause = false;
    Time::SetScale(1);
}

void GameManager::HoldLevel(bool isCovered) {
    if (isCovered) Time::SetScale(0);
    // The exchange records the new state on both paths. A release acts only after a hold, and
    // returns to what IsPause asks for: pause, hold, release leaves the scale at 0, while hold,
    // release without a pause gives 1.
    if (std::exchange(isHeld_, isCovered) && !isCovered) Time::SetScale(IsPause ? 0 : 1);
}

void GameManager::SpawnEffWin(const Node& target) {
    const Vec3 position = target.Position() + Vec3(0, 8, 8);
    Node& effect = objFxWin ? *objFxWin : GetNode().Instantiate(fxWinPrefab);
    // Switched off, moved, then on again, so that an effect still active is activated afresh at
    // the new place. For a target at (1, 2, 3) that is (1, 10, 11).
    effect.SetActive(false);
    effect.SetPosition(position);
    effect.SetActive(true);
}

void GameManager::ToggleMusic(bool isOn) {
    PlayerDataManager()->SetMusicSetting(isOn);
}

void GameManager::ToggleSound(bool isOn) {
    PlayerDataManager()->SetSoundSetting(isOn);
}
