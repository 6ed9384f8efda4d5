// A zone that is deadly to the player. Its obstacle counts as an ordinary wall before a start and during a revival.
#pragma once

#include <memory>

#include "core/fsm/FSM.h"
#include "engine/scene/Component.h"

class Collider;

// Add the node's trigger collider first.
class ZombieDisabler : public Component {
public:
    class ObstacleHandler : public Common::FSM::FSMAction {
    public:
        ObstacleHandler(Common::FSM::FSMState& owner, Ref<Collider> blocker, LayerMask blockerMask);

        void OnEnter() override;
        void OnExit() override;

    private:
        Ref<Collider> blocker;
        LayerMask blockerMask;
    };

    // Optional.
    Ref<Collider> blocker;
    // Holds the blocker's own layer, and no other.
    LayerMask blockerMask = 1;

private:
    void Build() override;
    void OnCreate() override;
    void OnDestroy() override;

    void OnTriggerEnter(Collider& other);

    std::unique_ptr<ObstacleHandler> preStartAction;
    std::unique_ptr<ObstacleHandler> reviveAction;
};
