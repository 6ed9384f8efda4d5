/*
 * Drives coroutines by polling. Start runs a routine up to its first wait, where
 * Wait::await_suspend stores the suspended coroutine and its condition in the state that running_
 * points to. Tick then tests the conditions once a call and hands the due states to Resume, which
 * also reports an error that ended a routine.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Component.h"
#include "engine/scene/Faults.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/World.h"

// A stopped routine is only marked: it may be the one that is running. Tick frees it.
struct RoutineState {
    Routine routine;
    Ref<Component> owner;
    std::coroutine_handle<> waiter;
    std::function<bool()> isOver;
    int64_t waitingSince = 0;
    bool stopped = false;
};

namespace {

// Sixty steps of 1/60 s in single precision must count as a whole second.
constexpr double kTimeSlack = 1e-5;

Wait UntilTime(double (*now)(), float seconds) {
    return {[now, end = now() + seconds - kTimeSlack] { return now() >= end; }};
}

}  // namespace

Wait NextFrame() {
    // The condition holds at once; the delay comes from waitingSince, which makes Tick pass over a
    // routine in the frame its wait began.
    return {[] { return true; }};
}

Wait Seconds(float seconds) {
    return UntilTime(Time::Now, seconds);
}

Wait RealSeconds(float seconds) {
    return UntilTime(Time::UnscaledNow, seconds);
}

Wait Until(std::function<bool()> condition) {
    return {std::move(condition)};
}

void Wait::await_suspend(std::coroutine_handle<> waiter) {
    // running_ is set only while Resume is at work, so a Wait can be awaited only inside a
    // scheduled routine.
    RoutineState& state = *World::Current().Routines().running_;
    // This may be a nested routine's handle, so resuming goes straight to the innermost coroutine.
    state.waiter = waiter;
    state.isOver = isOver;
    state.waitingSince = Time::FrameCount();
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller) const {
    handle_.promise().caller = caller;
    // Returning the handle starts the nested routine at once; its final_suspend returns to the
    // stored caller.
    return handle_;
}

void Routine::await_resume() const {
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void RoutineHandle::Stop() {
    if (const auto state = state_.lock()) state->stopped = true;
}

RoutineHandle::operator bool() const {
    const auto state = state_.lock();
    return state && !state->stopped;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    // Read before the move below, which empties routine.handle_.
    const std::coroutine_handle<> entry = routine.handle_;
    const auto state = std::make_shared<RoutineState>(RoutineState{std::move(routine), owner, entry});
    // Listed before its first step, so that a StopAllOf called during that step finds it.
    routines_.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    for (const auto& state : routines_)
        if (state->owner == &owner) state->stopped = true;
}

void RoutineScheduler::Tick() {
    // A resumed routine may start others and so grow routines_; the copy keeps the loop valid and
    // the states alive.
    for (const auto snapshot = routines_; const auto& state : snapshot) {
        if (state->stopped || state->waitingSince == Time::FrameCount()) continue;
        bool due = false;
        if (!Faults::Guard("a routine's condition", [&] { due = state->isOver(); })) state->stopped = true;
        // The condition itself may have stopped the routine, hence the second test.
        if (due && !state->stopped) Resume(*state);
    }
    std::erase_if(routines_, [](const auto& state) { return state->stopped; });
}

void RoutineScheduler::Resume(RoutineState& state) {
    const Component& owner = *state.owner;
    // A routine may start another from within its step, so the outer one is put back afterwards.
    RoutineState* outer = std::exchange(running_, &state);
    state.waiter.resume();
    running_ = outer;

    // This is the outermost coroutine, so the end of a nested one does not count.
    if (!state.routine.handle_.done()) return;
    state.stopped = true;
    if (state.routine.handle_.promise().error)
        Faults::Guard("a routine of " + owner.ClassName(), [&] { state.routine.await_resume(); });
}
