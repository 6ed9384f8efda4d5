/*
 * Kills the player's character when it enters the node's trigger, and hooks an action into two
 * game states that moves the blocker to the Default layer on entry and back on exit.
 */
#include "minigames/character/map/ZombieDisabler.h"

#include <bit>

#include "core/flow/GameManager.h"
#include "engine/physics3d/Collider.h"
#include "minigames/character/Character.h"
#include "minigames/character/CharacterLayers.h"

ZombieDisabler::ObstacleHandler::ObstacleHandler(Common::FSM::FSMState& owner, Ref<Collider> blocker,
                                                 LayerMask blockerMask)
    : FSMAction(owner), blocker(blocker), blockerMask(blockerMask) {
    // OnExit turns the mask into a layer number by counting trailing zeros, so 8 gives layer 3;
    // zero or several bits would name no single layer.
    if (!std::has_single_bit(blockerMask)) throw std::invalid_argument("blockerMask must name exactly one layer");
}

void ZombieDisabler::ObstacleHandler::OnEnter() {
    if (blocker) blocker->GetNode().SetLayer(CharacterLayer::Default);
}

void ZombieDisabler::ObstacleHandler::OnExit() {
    if (blocker) blocker->GetNode().SetLayer(std::countr_zero(blockerMask));
}

void ZombieDisabler::Build() {
    Ref(GetNode().Get<Collider>())->OnTriggerEnter.Add(this, &ZombieDisabler::OnTriggerEnter);
}

void ZombieDisabler::OnCreate() {
    if (!blocker) return;
    GameFSM& states = GameManager::Instance()->GameStateController();
    preStartAction = std::make_unique<ObstacleHandler>(states.prepareStartGameState, blocker, blockerMask);
    states.prepareStartGameState.AddAction(*preStartAction);
    reviveAction = std::make_unique<ObstacleHandler>(states.reviveGameState, blocker, blockerMask);
    states.reviveGameState.AddAction(*reviveAction);
}

// Both actions are made together or not at all, so one null test covers both.
void ZombieDisabler::OnDestroy() {
    // At the end of a run the states may have gone first.
    if (!reviveAction || !GameManager::Instance()) return;
    for (ObstacleHandler* action : {preStartAction.get(), reviveAction.get()}) action->GetOwner().RemoveAction(*action);
}

void ZombieDisabler::OnTriggerEnter(Collider& other) {
    // Other figures carry the tag too, and the collider may sit deeper than the Character, hence
    // the climb and the IsPlayer test.
    const Node& figure = TopmostOf(other.GetNode());
    Character* character = figure.Tag() == CharacterTag::kPlayer ? figure.Get<Character>() : nullptr;
    if (character && character->IsPlayer()) character->Die(nullptr);
}
