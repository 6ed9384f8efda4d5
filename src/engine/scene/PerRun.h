// State that lasts for one run of the game. It stands in for static variables, so that a test can quit and relaunch.
#pragma once

#include <cstddef>

namespace per_run {
size_t NewSlot();
void* Find(size_t slot);
void* Keep(size_t slot, void* value, void (*destroy)(void*));
}  // namespace per_run

// The run's one T, value-initialised at first use and destroyed after the scenes, latest first.
template <class T>
T& PerRun() {
    static const size_t slot = per_run::NewSlot();
    void* value = per_run::Find(slot);
    if (!value) value = per_run::Keep(slot, new T(), [](void* kept) { delete static_cast<T*>(kept); });
    return *static_cast<T*>(value);
}
