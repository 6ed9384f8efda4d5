// Runs the routines of one run of the game.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

class Component;

class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void StopAllOf(const Component& owner);
    // Resumes the routines whose wait is over, in the order they were started.
    void Tick();
    void Clear() { routines_.clear(); }

private:
    friend struct Wait;

    void Resume(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> routines_;
    RoutineState* running_ = nullptr;
};
