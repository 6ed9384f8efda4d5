// The root of the master scene: owns the state machine and the wallet, loads levels, and moves the campaign on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/flow/GameState.h"
#include "core/flow/StageData.h"
#include "core/fsm/GameFSM.h"
#include "core/save/Profile.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"
#include "minigames/records/Stats.h"
#include "platform/DateTime.h"

class CameraController;
class DifficultyController;
class IapController;
class LevelManager;
class PlayerDataManager;
class PlayerNavigation;
class SceneSlot;
class UiController;
struct DataLevel;

class GameManager : public Component, public SceneInstance<GameManager> {
public:
    GameManager();
    ~GameManager() override;

    // Set by the master scene's assembly.
    Ref<::UiController> uiController;
    Ref<::PlayerNavigation> playerNavigation;
    Ref<CameraController> mainCamera;
    Ref<::IapController> iap;
    Ref<::DifficultyController> DifficultyController;
    // The alternative stage sets; the remote configuration picks one.
    std::vector<::StageData> stageData;
    Prefab fxWinPrefab;
    Ref<Node> objFxWin;

    Stage CurrentStage;
    // From 0: the level being played within the current stage.
    int levelPassInStage = 0;
    // Level loads in this run.
    int PlayTimes = 0;
    ::GameMode GameMode = ::GameMode::Campain;
    bool IsPause = false;
    // The player is on the way to the lobby.
    bool IsGoHome = true;

    // When the last interstitial was shown; and the last sale popup in the lobby, after a level and during one.
    DateTime cappedTime;
    DateTime cappedTimeSale;
    DateTime cappedTimeSaleEndgame;
    DateTime cappedTimeSaleRetry;

    // For every won level, also inside a stage; and with Lose for one that is lost, quit or restarted.
    Event<LevelResult> OnLevelEnd;

    GameFSM& GameStateController() { return stateMachine_; }
    GameState CurrentGameState() const { return stateMachine_.CurrentGameState(); }
    ::Profile& Profile() { return profile_; }
    ::DataLevel& DataLevel() const;
    int CurrentLevel() const;
    static ::Stats& Stats();
    Ref<::UiController> UiController() const { return uiController; }
    Ref<::PlayerNavigation> PlayerNavigation() const { return playerNavigation; }
    Ref<CameraController> MainCamera() const { return mainCamera; }
    Ref<::IapController> IapController() const { return iap; }
    Ref<::PlayerDataManager> PlayerDataManager() const;
    // Empty while a level loads.
    Ref<LevelManager> CurrentLevelManager() const { return currentLevelManager; }
    void SetCurrentLevelManager(Ref<LevelManager> levelManager) { currentLevelManager = levelManager; }
    int LevelPassInStage() const { return levelPassInStage; }
    // The next loaded level starts by itself, in place of the lobby.
    bool IsAutoStart() const { return isAutoStart_; }
    void SetIsAutoStart(bool isAutoStart) { isAutoStart_ = isAutoStart; }
    bool IsLevelLoading() const { return isLevelLoading_; }
    void SetIsLevelLoading(bool isLoading) { isLevelLoading_ = isLoading; }

    // Stages
    const ::StageData& StageData() const;
    void SetStageData(::StageData stages);
    // The stage for the display stage, once that lies past the last of the set.
    int GetLoopStageIndex() const;
    // The index in the set of the stage that is shown under this number.
    int StageIndexOf(int displayStage) const;
    void SetCurrentStage(int displayStage);
    // After a win: the campaign moves on, and earns the map's chest that the new stage reaches.
    void IncreaseStage();

    // Replays of a stage that is already passed
    bool IsReplay() const { return isReplay; }
    void SetIsReplay(bool replay);
    void QuitReplay();
    // The number under which the player knows the stage being played: in a replay, the one that was picked.
    int PlayedStage() const;
    // After a win: outside a replay the campaign has moved on already.
    int WonStage() const;

    // The gold that a won campaign stage earns, from the gold that one star pays: for each star that the play gained,
    // twice on a hard stage. The win's frame owes it under this placement until the win screen hands it over.
    static constexpr char kWinGoldPlacement[] = "end_game";
    int GoldOfTheWin(int goldPerStar) const;

    // Loading
    void LoadStage();
    void LoadStage(Stage stage);
    void LoadLevel();
    // Any other scene, in place of the level.
    void LoadScene(const std::string& sceneKey);
    void OnLevelFinishedLoading(LevelManager& levelManager);

    // Playing
    void StartCurrentLevel();
    void EndCurrentLevel();
    void SetStars();
    // Gives the stage up as a loss, and loads it again.
    void QuitStage();
    void ReplayLevel();
    void Revive();
    void Pause();
    void Resume();
    // Once a frame in a level, before its clock, with whether a screen that holds the level covers it (and with false
    // as the level is left): while it is covered, scaled time stands, and afterwards it goes on as the pause leaves it.
    // IsPause is left alone, so that whoever paused the level, the player or a popup beneath, still decides when it
    // goes on.
    void HoldLevel(bool isCovered);
    // Paused, or held by a screen that covers it.
    bool IsClockStanding() const { return IsPause || isHeld_; }
    void SpawnEffWin(const Node& target);
    void ToggleMusic(bool isOn);
    void ToggleSound(bool isOn);

    // Ads and their pacing
    void LoadBannerAds();
    bool ShowInterAds(const std::string& placement);
    bool ShowInterAdsEndGame(const std::string& placement);
    bool IsCapping() const;
    bool IsCappingShowSale() const;

private:
    void OnCreate() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

    void OfferRetry(const std::string& error, Callback<> retry);

    GameFSM stateMachine_;
    ::Profile profile_;
    Ref<LevelManager> currentLevelManager;
    std::unique_ptr<SceneSlot> currentSceneHandler;
    int pickedStage_ = 1;
    bool isReplay = false;
    bool isAutoStart_ = false;
    bool isLevelLoading_ = false;
    bool isFirstLoadLevel = true;
    bool isHeld_ = false;
};
