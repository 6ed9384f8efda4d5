// The game's flow: lobby, level, revive, the step between two levels of a stage, and the end of a stage.
#pragma once

#include "core/flow/GameState.h"
#include "core/fsm/FSM.h"

class GameManager;

class GameFSM : public Common::FSM::FSM {
public:
    explicit GameFSM(GameManager& gameManager);

    // SHOW_ROLE and CHOOSE_ROLE have no state: they are only recorded.
    void ChangeState(GameState state);
    GameState CurrentGameState() const { return currentGameState_; }

    // The states' own actions drive the screw game's screens: a game without those brings actions of its own.
    void DropOwnActions();

    // Actions added to these run after the state's own.
    Common::FSM::FSMState& lobbyGameState;
    Common::FSM::FSMState& prepareStartGameState;
    Common::FSM::FSMState& inGameState;
    Common::FSM::FSMState& endGameState;
    Common::FSM::FSMState& reviveGameState;
    Common::FSM::FSMState& midgameState;

private:
    using Action = std::unique_ptr<Common::FSM::FSMAction>;

    GameState currentGameState_ = GameState::LOBBY;
    Action lobbyGameAction;
    Action preStartGameAction;
    Action inGameAction;
    Action endGameAction;
    Action reviveGameAction;
    Action midgameAction;
};
