#include "core/fsm/StateActions.h"

#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/flow/Statistic.h"
#include "core/scene/CameraController.h"
#include "core/sound/SoundManager.h"
#include "core/sound/VibrationUti.h"
#include "engine/tween/Tween.h"
#include "monetisation/ads/NimbrelAdManager.h"
#include "ui/shell/UiController.h"

using GameSound = SoundManager::GameSound;

void LobbyAction::OnEnter() {
    SoundManager::Instance()->PlayFxSound(GameSound::Lobby);
    Statistic::SetField(Statistic::open_deep_link, 0, Statistic::Mode::Global);
    EventBroker::Instance()->EmitEnterLobbyState();
}

void LobbyAction::OnExit() {
    SoundManager::Instance()->StopSound(GameSound::Lobby);
    if (gameManager.GameMode == GameMode::Campain) gameManager.uiController->OpenLoading(true, true);
    EventBroker::Instance()->EmitExitLobbyState();
}

void PreStartAction::OnEnter() {
    SoundManager::Instance()->PlayFxSound(GameSound::BGM);
    timeCountDownLeft = timeCountDown;
}

void PreStartAction::OnUpdate() {
    timeCountDownLeft -= Time::Delta();
    if (timeCountDownLeft < 0) gameManager.GameStateController().ChangeState(GameState::IN_GAME);
}

void ReviveAction::OnEnter() {
    PreStartAction::OnEnter();
    gameManager.CurrentLevelManager()->Revive();
}

void IngameAction::OnEnter() {
    NimbrelAdManager::LoadBannerAds();
    ShowHud();
    gameManager.LoadBannerAds();
    gameManager.Resume();
    SoundManager::Instance()->PlayFxSound(GameSound::BGM);
    EventBroker::Instance()->EmitEnterIngameState();
}

void IngameAction::ShowHud() {}

void IngameAction::OnUpdate() {
    if (!gameManager.IsPause) EventBroker::Instance()->EmitUpdateIngameState();
}

void IngameAction::OnExit() {
    SoundManager::Instance()->StopSound(GameSound::BGM);
    EventBroker::Instance()->EmitExitIngameState();
}

void IngameAction::PauseGame() {
    gameManager.Pause();
}

void MidgameAction::OnEnter() {
    VibrationUti::Vibrate(120);
    SoundManager::Instance()->PlayAudioWinMidgame();
    currentTime = 0;
    isLoadingNextLevel = false;
}

void MidgameAction::OnUpdate() {
    currentTime += Time::Delta();
    if (currentTime < DURATION || isLoadingNextLevel) return;
    isLoadingNextLevel = true;
    LoadNextLevel();
}

void MidgameAction::LoadNextLevel() {
    gameManager.SetIsAutoStart(true);
    gameManager.mainCamera->MoveOutLevel();
    Tweens::DelayedCall(this, CameraController::kSlideSeconds, [this] { BringInNextLevel(); });
}

void MidgameAction::BringInNextLevel() {
    gameManager.LoadLevel();
    gameManager.mainCamera->MoveInLevel();
    SoundManager::Instance()->PlaySoundBeginHardLevel();
}

void MidgameAction::OnExit() {}
