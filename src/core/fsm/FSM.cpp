/*
 * Runs a state machine in which an event picks the next state and the current state's actions do
 * the work. SendEvent looks the event up in the current state and, on a match, ChangeToState runs
 * OnExit on the old actions, moves the pointer and runs OnEnter on the new ones. The update calls
 * go through the same RunHook, so before Start they do nothing, whereas SendEvent throws.
 */
#include "core/fsm/FSM.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Log.h"

namespace Common::FSM {

void FSMState::AddTransition(int eventId, FSMState& destinationState) {
    // The first transition for an event stays; a second one is logged and dropped.
    if (!transitionMap.emplace(eventId, &destinationState).second)
        Log::Error("state {0} already contains transition for {1}", id, eventId);
}

FSMState* FSMState::GetTransition(int eventId) const {
    const auto found = transitionMap.find(eventId);
    return found == transitionMap.end() ? nullptr : found->second;
}

void FSMState::AddAction(FSMAction& action) {
    std::erase_if(actions, [](const Ref<FSMAction>& kept) { return !kept; });
    if (std::ranges::find(actions, Ref<FSMAction>(action)) != actions.end()) {
        Log::Warning("This state already contains {}", typeid(action).name());
        return;
    }
    // Only a warning: the action is added all the same and runs with this state.
    if (&action.GetOwner() != this) Log::Warning("This state doesn't own {}", typeid(action).name());
    actions.emplace_back(action);
}

bool FSMState::RemoveAction(FSMAction& action) {
    return std::erase(actions, Ref<FSMAction>(action)) > 0;
}

void FSMState::SendEvent(int eventId) {
    owner.SendEvent(eventId);
}

FSMState* FSM::AddState(int id) {
    // When the id is taken, the state just made is thrown away and the existing one keeps its
    // actions and transitions.
    const auto [entry, isNew] = stateMap.try_emplace(id, std::make_unique<FSMState>(id, *this));
    if (isNew) return entry->second.get();
    Log::Warning("The FSM already contains: {}", id);
    return nullptr;
}

void FSM::Start(int stateId) {
    if (const auto found = stateMap.find(stateId); found != stateMap.end()) {
        // Also works on a running machine, whose current state is then left properly.
        ChangeToState(*found->second);
    } else {
        Log::Warning("The FSM doesn't contain: {}", stateId);
    }
}

void FSM::ChangeToState(FSMState& state) {
    // Runs while the pointer still names the old state, as RunHook takes its actions from there.
    RunHook(&FSMAction::OnExit);
    currentState = &state;
    RunHook(&FSMAction::OnEnter);
}

void FSM::Update() {
    RunHook(&FSMAction::OnUpdate);
}

void FSM::LateUpdate() {
    RunHook(&FSMAction::OnLateUpdate);
}

void FSM::FixedUpdate() {
    RunHook(&FSMAction::OnFixedUpdate);
}

void FSM::SendEvent(int eventId) {
    if (FSMState* destination = ResolveTransition(eventId)) {
        ChangeToState(*destination);
    } else {
        Log::Warning("The current state {0} of FSM {1} has no transition for event {2}", GetCurrentState(), name,
                     eventId);
    }
}

FSMState* FSM::ResolveTransition(int eventId) const {
    return Current().GetTransition(eventId);
}

int FSM::GetCurrentState() const {
    return Current().GetId();
}

FSMState& FSM::Current() const {
    if (!currentState) throw std::logic_error(name + " has not been started");
    return *currentState;
}

// An action that changes the state ends the pass over the old state's actions.
void FSM::RunHook(void (FSMAction::*hook)()) {
    const FSMState* state = currentState;
    if (!state) return;
    // Walks a copy, since an action may add or remove actions during the pass. One added now waits
    // for the next pass.
    for (const Ref<FSMAction>& action : std::vector(state->GetActions())) {
        if (currentState != state) return;
        if (action) (action.Get()->*hook)();
    }
}

}  // namespace Common::FSM
