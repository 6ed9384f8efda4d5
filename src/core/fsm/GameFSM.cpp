/*
 * Builds the game's states with one action for each, and turns a GameState into the start of the
 * state with that number. The actions add themselves to their states while being built, which puts
 * them ahead of actions added later.
 */
#include "core/fsm/GameFSM.h"

#include "core/fsm/StateActions.h"

namespace {
int IdOf(GameState state) {
    return static_cast<int>(state);
}
}  // namespace

// Members are built in the order the header declares them, so the states must stay declared before
// the actions that take them. The ids must differ, as AddState returns null for a taken one.
GameFSM::GameFSM(GameManager& gameManager)
    : FSM("Game FSM"),
      lobbyGameState(*AddState(IdOf(GameState::LOBBY))),
      prepareStartGameState(*AddState(IdOf(GameState::PRE_START_GAME))),
      inGameState(*AddState(IdOf(GameState::IN_GAME))),
      endGameState(*AddState(IdOf(GameState::END_GAME))),
      reviveGameState(*AddState(IdOf(GameState::REVIVE))),
      midgameState(*AddState(IdOf(GameState::MID_GAME))),
      lobbyGameAction(std::make_unique<LobbyAction>(gameManager, lobbyGameState)),
      preStartGameAction(std::make_unique<PreStartAction>(gameManager, prepareStartGameState)),
      inGameAction(std::make_unique<IngameAction>(gameManager, inGameState)),
      endGameAction(std::make_unique<EndgameAction>(gameManager, endGameState)),
      reviveGameAction(std::make_unique<ReviveAction>(gameManager, reviveGameState)),
      midgameAction(std::make_unique<MidgameAction>(gameManager, midgameState)) {}

void GameFSM::ChangeState(GameState state) {
    // Recorded before Start: an OnEnter that changes the state again then leaves the newer value
    // standing.
    currentGameState_ = state;
    if (state != GameState::SHOW_ROLE && state != GameState::CHOOSE_ROLE) Start(IdOf(state));
}

void GameFSM::DropOwnActions() {
    for (Action* action :
         {&lobbyGameAction, &preStartGameAction, &inGameAction, &endGameAction, &reviveGameAction, &midgameAction})
        action->reset();
}
