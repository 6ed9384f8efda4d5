/*
 * Moves timelines forward once a frame and works out what each shows. Step calls Advance, which
 * counts the delay and hands a position to Drive; Seek turns that into finished loops and a
 * fraction, and Show applies it to the motion or, in a sequence, seeks the children in their own
 * time. A Pass travels down with the move and carries the outermost tween's revision: Rewind and
 * Complete raise it, so a move interrupted by its own callback stops at the next check. Removal
 * from the list waits until the loop over it is done.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/scene/Faults.h"
#include "engine/scene/Frame.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Time.h"

namespace {

// Frame times that add up to a duration, but for rounding, reach it.
constexpr double kSlack = 1e-5;

struct Running {
    Running() {
        Frame::On(Phase::Tweens).Add(Owner::Run(), [this] { Step(); });
    }

    void Step() {
        // Those made by a callback wait for the next frame.
        for (size_t i = 0, count = tweens.size(); i < count; ++i) {
            // The reference is to the heap object, not the list's slot, so it outlasts a
            // reallocation caused by a callback that starts a tween.
            TweenState& tween = *tweens[i];
            tween.Advance(tween.unscaled ? Time::UnscaledDelta() : Time::Delta());
        }
        std::erase_if(tweens, [](const auto& tween) { return !tween->Alive() || tween->IsNested(); });
    }

    std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace

TweenState::TweenState(Owner owner, std::unique_ptr<Motion> motion, float seconds)
    : owner(owner), target(owner), motion(std::move(motion)), duration_(std::max(0.f, seconds)) {}

std::vector<std::shared_ptr<TweenState>>& TweenState::All() {
    return PerRun<Running>().tweens;
}

// When an owner dies the tween is dead without passing through Kill, which is why onKill stays
// silent then.
bool TweenState::Alive() const {
    return !killed_ && owner.Alive() && (!secondOwner || secondOwner->Alive());
}

double TweenState::TotalDuration() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(duration_) * loops;
}

void TweenState::Advance(float seconds) {
    if (!Alive() || nested_ || paused || complete_) return;
    elapsed_ += seconds;
    // Time beyond the delay is carried over: with a delay of 0.5 and frames of 0.2, the third
    // frame drives to 0.1. The clamp covers a delay reached only through the slack.
    if (elapsed_ + kSlack >= delay) Drive(std::max(0.0, elapsed_ - delay), true);
}

// The start value is not read again and onStart does not run again, because begun_ stays set.
void TweenState::Rewind() {
    ++revision_;
    elapsed_ = 0;
    Unwind();
}

void TweenState::Complete() {
    if (complete_ || loops < 0) return;
    // Raised before Drive, so the new pass takes the new revision and a pass already under way is
    // the one that stops.
    ++revision_;
    Drive(std::numeric_limits<double>::infinity(), false);
}

void TweenState::Kill() {
    if (!Alive()) return;
    // Set before the callback, so an onKill that kills the tween again returns at once.
    killed_ = true;
    Faults::Guard("tween callback", onKill);
}

void TweenState::Insert(Entry entry) {
    float length = 0;
    if (TweenState* child = entry.child.get()) {
        if (child == this || child->nested_) throw std::logic_error("A tween can join only one sequence, once");
        child->nested_ = true;
        // The sequence fixes the child's length here, so Begin must not change it later. The
        // number given as a speed then counts as seconds.
        child->speedBased = false;
        child->loops = std::max(1, child->loops);
        // The delay becomes part of the place: a child with a delay of 0.5 inserted at 1 starts at
        // 1.5.
        entry.at += child->delay;
        length = static_cast<float>(child->TotalDuration());
    }
    duration_ = std::max(duration_, entry.at + length);
    // Goes behind entries of the same time, so equals keep the order of insertion.
    const auto place = std::ranges::upper_bound(entries_, entry.at, {}, &Entry::at);
    entries_.insert(place, std::move(entry));
}

void TweenState::Extend(float seconds) {
    lastAppendedAt = duration_;
    duration_ += std::max(0.f, seconds);
}

void TweenState::Postpone(float seconds) {
    seconds = std::max(0.f, seconds);
    for (Entry& entry : entries_) entry.at += seconds;
    lastAppendedAt += seconds;
    duration_ += seconds;
}

// Callbacks are guarded one by one, so what is caught here is a getter or a setter: it would throw every frame.
void TweenState::Drive(double position, bool callsInner) {
    const bool sound = Faults::Guard("tween", [&] { Seek(position, {*this, revision_, callsInner}); });
    // The flag is read after the move, so an onComplete that restarts the tween has cleared it and
    // the tween lives on.
    if (!sound || (complete_ && autoKill)) Kill();
}

void TweenState::Begin() {
    begun_ = true;
    if (!motion) return;
    motion->Begin();
    // Until now the duration held the speed: 10 units at 5 a second take 2 s.
    if (speedBased && duration_ > 0) duration_ = motion->Distance() / duration_;
}

void TweenState::Seek(double position, const Pass& pass) {
    if (!Alive() || pass.Interrupted()) return;
    if (!begun_) {
        Begin();
        if (!Notify(onStart, pass)) return;
    }
    const bool atEnd = loops >= 0 && position + kSlack >= TotalDuration();
    // A sequence seeks its finished children again on every move; this keeps their callbacks from
    // repeating.
    if (atEnd && complete_) return;
    complete_ = false;
    underWay_ = true;

    // An endless tween of no length makes one loop a frame.
    const int finished = atEnd           ? loops
                         : duration_ > 0 ? static_cast<int>(std::min(position / duration_, 1e9))
                                         : loopsDone_ + 1;
    loopsDone_ = std::min(loopsDone_, finished);
    // A long frame still shows the end of each loop it passes. With a duration of 1 and a position
    // of 2.5, loops 0 and 1 end in turn and loop 2 is then shown at 0.5.
    while (loopsDone_ < finished) {
        Show(loopsDone_, 1, pass);
        if (pass.Interrupted()) return;
        ++loopsDone_;
        if (!Notify(onStepComplete, pass)) return;
        // A yoyo's next loop runs back from the end, so its children must stay there; after the
        // last loop they also keep their final state.
        if (loopsDone_ != loops && loopType != LoopType::Yoyo) UnwindEntries();
    }
    if (!atEnd && duration_ > 0) Show(finished, static_cast<float>(position / duration_ - finished), pass);
    if (!Notify(onUpdate, pass) || !atEnd) return;
    complete_ = true;
    Notify(onComplete, pass);
}

void TweenState::Unwind() {
    // A child that was not reached has nothing to undo and is left untouched.
    if (!underWay_ || !Alive()) return;
    underWay_ = false;
    loopsDone_ = 0;
    complete_ = false;
    if (motion) motion->Apply(curve.Evaluate(0), 0);
    UnwindEntries();
}

void TweenState::Show(int loop, float fraction, const Pass& pass) {
    const bool returning = loopType == LoopType::Yoyo && loop % 2 == 1;
    // The ease is applied after the flip, so the way back mirrors the way out: a quarter into loop
    // 1 shows what loop 0 did at 0.75.
    const float t = returning ? 1 - fraction : fraction;
    const float progress = curve.Empty() ? Eased(ease, t, overshoot) : curve.Evaluate(t);
    if (motion)
        motion->Apply(progress, loopType == LoopType::Incremental ? loop : 0);
    else
        ShowEntries(Clamp01(progress) * duration_, pass);
}

// Going backwards, the later entries are undone first and the callbacks between them stay silent.
void TweenState::ShowEntries(double time, const Pass& pass) {
    const double before = entriesTime_;
    const bool forwards = time >= before;
    // Back at the very start, a callback placed there is due again.
    entriesTime_ = !forwards && time == 0 ? kBeforeStart : time;
    for (size_t i = 0; i < entries_.size() && !pass.Interrupted(); ++i) {
        const Entry& entry = entries_[forwards ? i : entries_.size() - 1 - i];
        const bool reached = time + kSlack >= entry.at;
        if (!entry.child) {
            // Fires on the move that crosses its time. For a callback at 0.5, going from 0.4 to
            // 0.6 fires it and 0.6 to 0.8 does not; the slack on both sides prevents a second
            // call.
            if (reached && before + kSlack < entry.at && pass.callsInner) Notify(entry.callback, pass);
        } else if (reached) {
            entry.child->Seek(std::max(0.0, time - entry.at), pass);
        } else {
            entry.child->Unwind();
        }
    }
}

void TweenState::UnwindEntries() {
    entriesTime_ = kBeforeStart;
    // Latest first, so where two children write the same property, the earlier one's start value
    // remains.
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry)
        if (entry->child) entry->child->Unwind();
}

// False when the move must not go on.
bool TweenState::Notify(const Callback<>& callback, const Pass& pass) const {
    const auto goesOn = [&] { return Alive() && !pass.Interrupted(); };
    // Without callsInner only the outermost tween's own callbacks run. The state is checked again
    // afterwards because the callback itself may have ended the move.
    if (callback && goesOn() && (pass.callsInner || this == &pass.root)) Faults::Guard("tween callback", callback);
    return goesOn();
}
