/*
 * Switches screens, sounds and levels as the game enters, runs and leaves its states. Two actions
 * move things on by themselves: PreStartAction asks for the in-game state once its countdown falls
 * below zero, and MidgameAction brings in the next level after a pause. ReviveAction borrows that
 * countdown to lead back into play. Much of what one state shows or plays is taken down in its
 * OnExit or set anew by the state that follows, so the two sides have to be changed together.
 */
#include "core/fsm/StateActions.h"

#include "board/boosters/CanvasButtonBooster.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/flow/Statistic.h"
#include "core/scene/CameraController.h"
#include "core/sound/SoundManager.h"
#include "core/sound/VibrationUti.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "liveops/rewards/daily_quest/UIDailyQuest.h"
#include "liveops/rewards/monthly_reward/UIMonthlyReward.h"
#include "monetisation/ads/NimbrelAdManager.h"
#include "platform/Random.h"
#include "ui/hard_level/PopupHardLevel.h"
#include "ui/hud/Adlib.h"
#include "ui/hud/UILevelInfo.h"
#include "ui/lobby/UiMainLobby.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/navigation/PlayerNavigation.h"
#include "ui/pause/UIPauseGame.h"
#include "ui/shell/UICanvas.h"
#include "ui/shell/UiController.h"

using GameSound = SoundManager::GameSound;

namespace {

// Past stage 1, the campaign shows tokens and semi-tokens, a challenge shows tokens and coins, and
// the daily mode shows coins alone. On stage 1 all three counters stay hidden.
void ShowCounters(const GameManager& game) {
    const UiController& ui = *game.uiController;
    const bool pastTutorial = StageData::DisplayStage() > 1;
    const bool campaign = game.GameMode == GameMode::Campain;
    ui.UIToken->SetActive(pastTutorial && game.GameMode != GameMode::Daily);
    ui.UICoin->SetActive(pastTutorial && !campaign);
    ui.UISemiToken->SetActive(pastTutorial && campaign);
    ui.UiMainLobby->SetTextLevel(campaign ? LocalizationHelper::LevelCaption(game.PlayedStage())
                                          : LocalizationHelper::LocalizedString("Hud/Challenge"));
}

}  // namespace

void LobbyAction::OnEnter() {
    SoundManager::Instance()->PlayFxSound(GameSound::Lobby);
    UiController& ui = *gameManager.uiController;
    ui.UiMainLobby->ActiveMainLobby();
    ui.UICoin->SetActive(true);
    ui.UIToken->SetActive(true);
    ui.UISemiToken->SetActive(true);
    ui.UIDailyQuest->Init();
    ui.UIMonthlyReward->Init();
    // A set field keeps the lobby popups away for this entry. It is cleared after the test, so the
    // next entry shows them again.
    if (Statistic::GetField(Statistic::open_deep_link) == 0) PlayerNavigation::ShowPopupLobby();
    Statistic::SetField(Statistic::open_deep_link, 0, Statistic::Mode::Global);
    EventBroker::Instance()->EmitEnterLobbyState();
}

void LobbyAction::OnExit() {
    SoundManager::Instance()->StopSound(GameSound::Lobby);
    gameManager.uiController->UiMainLobby->OnBackPressed();
    // The mode is read on leaving, so it has to be set before the state changes.
    if (gameManager.GameMode == GameMode::Campain) gameManager.uiController->OpenLoading(true, true);
    EventBroker::Instance()->EmitExitLobbyState();
}

void PreStartAction::OnEnter() {
    // This action has no OnExit: the music plays on into the in-game state, which stops it on
    // leaving.
    SoundManager::Instance()->PlayFxSound(GameSound::BGM);
    gameManager.uiController->UICoin->SetActive(false);
    timeCountDownLeft = timeCountDown;
}

void PreStartAction::OnUpdate() {
    timeCountDownLeft -= Time::Delta();
    // The countdown starts at 0 and the test is strict: a frame with a delta of 0 stays here,
    // while one of 0.02 gives -0.02 and starts play.
    if (timeCountDownLeft < 0) gameManager.GameStateController().ChangeState(GameState::IN_GAME);
}

void ReviveAction::OnEnter() {
    gameManager.uiController->CanvasButtonBooster->SetActive(true);
    // Restarts the countdown and the music; the inherited OnUpdate then leads back into play.
    PreStartAction::OnEnter();
    gameManager.CurrentLevelManager()->Revive();
}

// Play may not go on after all: a piece that fell behind the time-out popup wins the level at once.
void ReviveAction::OnExit() {
    // When play does go on, the in-game state sets up the boosters and starts the music again.
    gameManager.uiController->CanvasButtonBooster->SetActive(false);
    SoundManager::Instance()->StopSound(GameSound::BGM);
}

void IngameAction::OnEnter() {
    // Renewed on each entry, so a return from a revive allows another showing.
    showPiggyBank = false;
    NimbrelAdManager::LoadBannerAds();
    ShowHud();
    ShowCounters(gameManager);
    gameManager.LoadBannerAds();
    gameManager.Resume();
    SoundManager::Instance()->PlayFxSound(GameSound::BGM);
    EventBroker::Instance()->EmitEnterIngameState();
}

void IngameAction::ShowHud() {
    UiController& ui = *gameManager.uiController;
    // The very first level is a lesson, with nothing to distract from it.
    const bool isPastFirstLevel = StageData::DisplayStage() >= 2 || gameManager.levelPassInStage > 0;
    // OnExit removes this handler again, which keeps one entry's click from adding to the next
    // one's.
    ui.PauseButton->OnClick(this, &IngameAction::PauseGame);
    ui.PauseButton->SetActive(isPastFirstLevel);
    ui.CanvasButtonBooster->Init();
    ui.CanvasButtonBooster->ShowIfPlaying();
    ui.LevelInfoDisplay->Show(true);
}

void IngameAction::OnUpdate() {
    // Asked anew each frame, so the hold ends by itself once no canvas wants it. While the clock
    // stands, listeners get no update.
    gameManager.HoldLevel(UICanvas::AnyHoldsTheLevel());
    if (!gameManager.IsClockStanding()) EventBroker::Instance()->EmitUpdateIngameState();
}

void IngameAction::OnExit() {
    // OnUpdate no longer runs after this, so a hold left by an open canvas would stay on.
    gameManager.HoldLevel(false);
    gameManager.uiController->PauseButton->SetActive(false);
    gameManager.uiController->PauseButton->Clicked.Remove(this);
    gameManager.uiController->CanvasButtonBooster->SetActive(false);
    SoundManager::Instance()->StopSound(GameSound::BGM);
    EventBroker::Instance()->EmitExitIngameState();
}

void IngameAction::ShowPopupIngame() {
    // The exchange runs only when the field is 1, so a call without a request does not use up the
    // showing. The first request finds false and goes on; a second finds true and returns, with
    // its field still set.
    if (Statistic::GetField(Statistic::open_piggy_bank) != 1 || std::exchange(showPiggyBank, true)) return;
    Statistic::SetField(Statistic::open_piggy_bank, 0, Statistic::Mode::Global);
    gameManager.uiController->OpenPiggyBank();
}

void IngameAction::PauseGame() {
    gameManager.Pause();
    gameManager.uiController->UIPauseGame->Show(true);
}

void MidgameAction::OnEnter() {
    VibrationUti::Vibrate(120);
    // Every banner before the last is a word of praise.
    const int praise = Random::Range(0, static_cast<int>(Adlib::AdlibConstant::LEVEL_COMPLETE));
    gameManager.uiController->Adlib->Play(static_cast<Adlib::AdlibConstant>(praise));
    gameManager.uiController->LevelInfoDisplay->Show(false);
    SoundManager::Instance()->PlayAudioWinMidgame();
    // The same action serves each midgame. Without these resets the flag would stay true after the
    // first one and the next level would not load.
    currentTime = 0;
    isLoadingNextLevel = false;
}

void MidgameAction::OnUpdate() {
    currentTime += Time::Delta();
    if (currentTime < DURATION || isLoadingNextLevel) return;
    // Updates go on while the camera slides; the flag keeps them from starting the load again.
    isLoadingNextLevel = true;
    LoadNextLevel();
}

void MidgameAction::LoadNextLevel() {
    gameManager.SetIsAutoStart(true);
    gameManager.mainCamera->MoveOutLevel();
    // The old level stays loaded until the slide out has had its time.
    Tweens::DelayedCall(this, CameraController::kSlideSeconds, [this] { BringInNextLevel(); });
}

void MidgameAction::BringInNextLevel() {
    // Loaded before the camera moves in, so that the slide brings the new level.
    gameManager.LoadLevel();
    gameManager.mainCamera->MoveInLevel();
    SoundManager::Instance()->PlaySoundBeginHardLevel();
    using enum PopupHardLevel::LevelType;
    // With one level of the stage passed the popup says HARD; with another count, such as 2,
    // SUPER_HARD.
    gameManager.uiController->PopupHardLevel->Play(gameManager.levelPassInStage == 1 ? HARD : SUPER_HARD);
}

void MidgameAction::OnExit() {
    // Undoes the hiding in OnEnter.
    gameManager.uiController->LevelInfoDisplay->Show(true);
}
