// What the game does on entering, during and on leaving each of its states.
#pragma once

#include "core/flow/GameState.h"
#include "core/fsm/FSM.h"
#include "engine/scene/Routine.h"

class GameManager;

// Adds itself to its state.
class GameAction : public Common::FSM::FSMAction {
public:
    GameAction(GameManager& gameManager, Common::FSM::FSMState& owner) : FSMAction(owner), gameManager(gameManager) {
        owner.AddAction(*this);
    }

protected:
    GameManager& gameManager;
};

class LobbyAction : public GameAction {
public:
    using GameAction::GameAction;
    void OnEnter() override;
    void OnExit() override;
};

// Waits for the first frame in which time passes, then plays.
class PreStartAction : public GameAction {
public:
    using GameAction::GameAction;
    void OnEnter() override;
    void OnUpdate() override;

private:
    static constexpr float timeCountDown = 0;
    float timeCountDownLeft = 0;
};

class ReviveAction : public PreStartAction {
public:
    using PreStartAction::PreStartAction;
    void OnEnter() override;
    void OnExit() override;
};

class IngameAction : public GameAction {
public:
    using GameAction::GameAction;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    // Opens the piggy bank over the level if that was asked for, once in a level.
    void ShowPopupIngame();

private:
    void ShowHud();
    void PauseGame();

    bool showPiggyBank = false;
};

// Between two levels of one stage.
class MidgameAction : public GameAction {
public:
    using GameAction::GameAction;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    static constexpr float DURATION = 2;

    void LoadNextLevel();
    void BringInNextLevel();

    float currentTime = 0;
    bool isLoadingNextLevel = false;
};

// Leads to the screen for the result and the game mode.
class EndgameAction : public GameAction {
public:
    using GameAction::GameAction;
    void OnEnter() override;

private:
    Routine RouteResult();
    void OnLose();
    void OnWin();
    void OpenWinScreen();

    GameMode gameMode = GameMode::Campain;
};
