// A state machine whose states, keyed by integer, each run an ordered list of actions.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"

namespace Common::FSM {

class FSM;
class FSMState;

// Whoever makes an action owns it; a state skips those that are gone.
class FSMAction : public Object {
public:
    explicit FSMAction(FSMState& owner) : owner(owner) {}

    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}
    // Must not change the state.
    virtual void OnExit() {}

    FSMState& GetOwner() const { return owner; }

private:
    FSMState& owner;
};

class FSMState {
public:
    FSMState(int id, FSM& owner) : id(id), owner(owner) {}

    void AddTransition(int eventId, FSMState& destinationState);
    FSMState* GetTransition(int eventId) const;
    void AddAction(FSMAction& action);
    bool RemoveAction(FSMAction& action);
    const std::vector<Ref<FSMAction>>& GetActions() const { return actions; }
    void SendEvent(int eventId);
    int GetId() const { return id; }

private:
    int id;
    FSM& owner;
    std::map<int, FSMState*> transitionMap;
    std::vector<Ref<FSMAction>> actions;
};

class FSM {
public:
    explicit FSM(std::string name) : name(std::move(name)) {}

    // Null when the id is taken.
    FSMState* AddState(int id);
    void Start(int stateId);
    // A change to the current state leaves it and enters it again.
    void ChangeToState(FSMState& state);

    void Update();
    void LateUpdate();
    void FixedUpdate();

    // These three need a current state.
    void SendEvent(int eventId);
    FSMState* ResolveTransition(int eventId) const;
    int GetCurrentState() const;

    const std::string& Name() const { return name; }

private:
    void RunHook(void (FSMAction::*hook)());
    FSMState& Current() const;

    std::string name;
    FSMState* currentState = nullptr;
    std::map<int, std::unique_ptr<FSMState>> stateMap;
};

}  // namespace Common::FSM
