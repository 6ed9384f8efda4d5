/*
 * Takes a level from its load to its result. Start finds the physics, clears the result and
 * reports to GameManager, then starts the level if that was asked for. EndGame settles the result
 * once and passes control to GameManager, which carries on from there.
 */
#include "core/flow/LevelManager.h"

#include "board/physics/IPhysicMechanic.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "monetisation/analytics/Analytics.h"
#include "platform/Log.h"

void LevelManager::OnCreate() {
    SetInstance(this);
}

void LevelManager::Start() {
    physicMechanics = GetNode().Get<IPhysicMechanic>();
    SetUpLevelEnvironment();
    GameManager& game = *GameManager::Instance();
    game.OnLevelFinishedLoading(*this);
    Log::Info("load start level {}", game.IsAutoStart() ? "True" : "False");
    if (!game.IsAutoStart()) return;
    // Used up by this level, so a later load does not start by itself unless asked again.
    game.SetIsAutoStart(false);
    // A stage's later levels are started by the hard-level popup.
    if (game.levelPassInStage == 0) game.StartCurrentLevel();
}

void LevelManager::SetUpLevelEnvironment() {
    ResetLevelState();
}

void LevelManager::StartLevel() {
    EventBroker::Instance()->EmitStartLevelEvent();
    LogEventStartLevel();
}

void LevelManager::LogEventStartLevel() {
    const GameManager& game = *GameManager::Instance();
    if (game.levelPassInStage == 0 && game.GameMode == GameMode::Campain)
        Analytics::LogEventLevelStart(StageData::DisplayStage(), EnumName(GameMode::Campain));
}

void LevelManager::EndGame(LevelResult levelResult) {
    GameManager& game = *GameManager::Instance();
    // A level that is being replaced still runs for a frame, and must not decide its successor.
    if (result_ != LevelResult::NotDecided || game.CurrentLevelManager() != this) return;
    // Set before EndCurrentLevel, which reads it through Result(), and it also turns away a second
    // call made from inside that one.
    result_ = levelResult;
    StopAllRoutines();
    game.EndCurrentLevel();
}

void LevelManager::ResetLevelState() {
    result_ = LevelResult::NotDecided;
}

void LevelManager::Revive() {
    ResetLevelState();
}
