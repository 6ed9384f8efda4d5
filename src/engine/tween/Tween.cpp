/*
 * Gives the public handle its behaviour: a call locks the weak pointer, checks that the timeline
 * behind it is alive, then reads it, writes a field or calls a method on it. A new tween goes into
 * the run's list, which owns it until it dies or a sequence takes it over; handles only observe.
 * Settings pass through Edit and return a handle for chaining, while calls that move or end the
 * timeline pass through Control, which leaves the children of a sequence alone. Bulk kills gather
 * handles first and act on them afterwards.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/TweenState.h"

namespace {

using Handle = std::weak_ptr<TweenState>;

// The shared pointer it returns keeps the state in memory while the caller works on it, even if a
// callback kills the tween meanwhile.
std::shared_ptr<TweenState> Living(const Handle& handle) {
    auto state = handle.lock();
    return state && state->Alive() ? state : nullptr;
}

// A dead handle comes back as it went in, so a chain such as Delay(1).Loops(2) runs through
// without effect.
template <class F>
Tween Edit(const Handle& handle, F edit) {
    if (const auto state = Living(handle)) edit(*state);
    return Tween(handle);
}

template <class Field, class Value>
Tween Set(const Handle& handle, Field TweenState::*field, Value value) {
    return Edit(handle, [&](TweenState& state) { state.*field = std::move(value); });
}

template <class F>
Tween Control(const Handle& handle, F control) {
    return Edit(handle, [&](TweenState& state) {
        if (!state.IsNested()) control(state);
    });
}

Tween Start(Owner owner, std::unique_ptr<Motion> motion, float seconds) {
    return Tween(TweenState::All().emplace_back(std::make_shared<TweenState>(owner, std::move(motion), seconds)));
}

template <class Test>
std::vector<Tween> Select(Test test) {
    // Handles are copied out before anything acts on them: a kill callback may start a tween, and
    // growing the list in mid-loop would invalidate the iteration.
    std::vector<Tween> found;
    for (const auto& state : TweenState::All())
        if (state->Alive() && !state->IsNested() && test(*state)) found.emplace_back(state);
    return found;
}

std::vector<Tween> AimedAt(Owner target) {
    // An empty target equals no owner, so a tween whose target was reset is not matched.
    return Select([&](const TweenState& state) { return state.target == target; });
}

int KillEach(const std::vector<Tween>& tweens, bool complete) {
    for (const Tween& tween : tweens) tween.Kill(complete);
    return static_cast<int>(tweens.size());
}

}  // namespace

Tween Tween::SetEase(Ease ease, float overshoot) const {
    Set(state_, &TweenState::overshoot, overshoot);
    return Set(state_, &TweenState::ease, ease);
}
Tween Tween::SetEase(Curve curve) const {
    // Show prefers a curve that is not empty to the ease and its overshoot.
    return Set(state_, &TweenState::curve, std::move(curve));
}
Tween Tween::Delay(float seconds) const {
    return Set(state_, &TweenState::delay, std::max(0.f, seconds));
}
Tween Tween::Loops(int count, LoopType type) const {
    Set(state_, &TweenState::loopType, type);
    // With zero loops the timeline would complete without showing anything, so zero becomes one. A
    // negative count is endless.
    return Set(state_, &TweenState::loops, count == 0 ? 1 : count);
}
Tween Tween::From() const {
    return Edit(state_, [](TweenState& state) {
        if (state.motion) state.motion->Reverse();
    });
}
Tween Tween::Relative() const {
    return Edit(state_, [](TweenState& state) {
        if (state.motion) state.motion->MakeRelative();
    });
}
Tween Tween::SpeedBased() const {
    return Set(state_, &TweenState::speedBased, true);
}
Tween Tween::Unscaled(bool unscaled) const {
    return Set(state_, &TweenState::unscaled, unscaled);
}
Tween Tween::Id(std::string id) const {
    return Set(state_, &TweenState::id, std::move(id));
}
Tween Tween::Target(Owner target) const {
    return Set(state_, &TweenState::target, target);
}
Tween Tween::OwnedBy(Owner owner) const {
    return Set(state_, &TweenState::secondOwner, owner);
}
Tween Tween::AutoKill(bool autoKill) const {
    return Set(state_, &TweenState::autoKill, autoKill);
}

Tween Tween::OnStart(Callback<> callback) const {
    return Set(state_, &TweenState::onStart, callback);
}
Tween Tween::OnUpdate(Callback<> callback) const {
    return Set(state_, &TweenState::onUpdate, callback);
}
Tween Tween::OnStepComplete(Callback<> callback) const {
    return Set(state_, &TweenState::onStepComplete, callback);
}
Tween Tween::OnComplete(Callback<> callback) const {
    return Set(state_, &TweenState::onComplete, callback);
}
Tween Tween::OnKill(Callback<> callback) const {
    return Set(state_, &TweenState::onKill, callback);
}

Tween Tween::Pause() const {
    return Set(state_, &TweenState::paused, true);
}
Tween Tween::Play() const {
    return Set(state_, &TweenState::paused, false);
}
void Tween::Restart() const {
    // Play has to come second, since Rewind leaves the tween paused.
    Rewind();
    Play();
}
void Tween::Rewind() const {
    Control(state_, [](TweenState& state) { state.Rewind(); }).Pause();
}
void Tween::Complete() const {
    Control(state_, [](TweenState& state) { state.Complete(); });
}
void Tween::Kill(bool complete) const {
    // Under autoKill, completing already kills the tween, and the call below then finds it dead,
    // so onKill runs once. An endless tween ignores Complete and is still killed below.
    if (complete) Complete();
    Control(state_, [](TweenState& state) { state.Kill(); });
}

bool Tween::IsActive() const {
    return Living(state_) != nullptr;
}
bool Tween::IsPlaying() const {
    const auto state = Living(state_);
    // A tween that is waiting out its delay counts as playing.
    return state && !state->paused && !state->IsComplete();
}
bool Tween::IsComplete() const {
    const auto state = Living(state_);
    return state && state->IsComplete();
}
float Tween::Duration() const {
    const auto state = Living(state_);
    return state ? static_cast<float>(state->TotalDuration()) : 0;
}

Tween Tween::Append(const Tween& child) const {
    // The empty interval adds no length but moves the joining point to the end. In a sequence of 1
    // s, a child of 0.5 s goes in at 1 and the end becomes 1.5; joining one of 2 s then also
    // starts at 1 and makes the end 3.
    return AppendInterval(0).Join(child);
}
Tween Tween::Join(const Tween& child) const {
    return Edit(state_, [&](TweenState& state) { Insert(state.lastAppendedAt, child); });
}
Tween Tween::Insert(float atSeconds, const Tween& child) const {
    return Edit(state_, [&](TweenState& state) {
        // A dead child is passed over. The entry holds a strong reference, which keeps the child
        // in memory once the next step drops it from the list.
        if (auto nested = Living(child.state_)) state.Insert({.at = atSeconds, .child = std::move(nested)});
    });
}
Tween Tween::AppendInterval(float seconds) const {
    return Edit(state_, [&](TweenState& state) { state.Extend(seconds); });
}
Tween Tween::PrependInterval(float seconds) const {
    return Edit(state_, [&](TweenState& state) { state.Postpone(seconds); });
}
Tween Tween::AppendCallback(Callback<> callback) const {
    return Edit(state_, [&](TweenState& state) { AppendInterval(0).InsertCallback(state.End(), callback); });
}
Tween Tween::InsertCallback(float atSeconds, Callback<> callback) const {
    return Edit(state_, [&](TweenState& state) { state.Insert({.at = atSeconds, .callback = callback}); });
}

namespace Tweens {

Tween Run(Owner owner, std::unique_ptr<Motion> motion, float seconds) {
    return Start(owner, std::move(motion), seconds).SetEase(Ease::OutQuad);
}

Tween Sequence(Owner owner) {
    return Start(owner, nullptr, 0);
}

Tween DelayedCall(Owner owner, float seconds, Callback<> callback) {
    const Tween call = Start(owner, nullptr, seconds);
    // Start has just put this tween last in the list, so back() is the one.
    TweenState::All().back()->target.reset();
    // Using the step callback makes Loops(3) call three times.
    return call.Unscaled().OnStepComplete(std::move(callback));
}

int Kill(Owner target, bool complete) {
    return KillEach(AimedAt(target), complete);
}

int KillId(std::string_view id, bool complete) {
    // Tweens that were given no id hold an empty one, so an empty argument must match nothing.
    return KillEach(Select([&](const TweenState& state) { return !id.empty() && state.id == id; }), complete);
}

int KillAll() {
    return KillEach(Select([](const TweenState&) { return true; }), false);
}

bool IsTweening(Owner target) {
    return std::ranges::any_of(AimedAt(target), &Tween::IsPlaying);
}

}  // namespace Tweens
