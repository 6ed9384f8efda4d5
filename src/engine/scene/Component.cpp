/*
 * Works out whether a component should run from its enabled flag and its node's activity, and
 * calls its hooks when that changes. SetEnabled and the node's activation both lead to
 * SyncWithNode, which compares the wanted state with running_, while TearDown ends the component
 * once.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"
#include "platform/Log.h"

std::string Component::ClassName() const {
    const std::string name = TypeName(typeid(*this));
    // Searches back from the first '<', so that scopes inside template arguments do not count:
    // a::B<c::D> gives B<c::D>.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    SyncWithNode();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!dying_ && ActiveInHierarchy()) return World::Current().Routines().Start(*this, std::move(routine));
    Log::Debug("No routine starts on the inactive {}", node_->Path());
    return {};
}

void Component::StopAllRoutines() {
    World::Current().Routines().StopAllOf(*this);
}

void Component::DestroyComponent() {
    World::Current().Doom(*this);
}

// Any hook may change the activation again, so the state is read anew after each.
void Component::SyncWithNode() {
    if (dying_) return;
    if (!ActiveInHierarchy()) StopAllRoutines();
    if (held_) return;
    if (ActiveInHierarchy() && !created_) {
        created_ = true;
        World::RunHook(*this, &Component::OnCreate, "OnCreate");
    }
    const bool shouldRun = !dying_ && enabled_ && ActiveInHierarchy();
    if (shouldRun == running_) return;
    // Set before the hook, so that a hook which calls SetEnabled compares against the new state.
    running_ = shouldRun;
    if (running_) {
        World::Current().Enlist(*this);
        World::RunHook(*this, &Component::OnEnable, "OnEnable");
    } else {
        World::RunHook(*this, &Component::OnDisable, "OnDisable");
    }
}

void Component::TearDown() {
    if (std::exchange(dying_, true)) return;
    StopAllRoutines();
    if (std::exchange(running_, false)) World::RunHook(*this, &Component::OnDisable, "OnDisable");
    if (created_) World::RunHook(*this, &Component::OnDestroy, "OnDestroy");
}
