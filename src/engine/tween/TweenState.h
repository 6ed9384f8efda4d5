// The timeline behind a Tween handle, and the run's list of them.
#pragma once

#include <optional>

#include "engine/tween/Motion.h"

class TweenState {
public:
    // A tween, or a callback, at its place in a sequence.
    struct Entry {
        float at = 0;
        std::shared_ptr<TweenState> child;
        Callback<> callback;
    };

    TweenState(Owner owner, std::unique_ptr<Motion> motion, float seconds);

    // Those that run by themselves, oldest first. Dead ones leave the list after each step.
    static std::vector<std::shared_ptr<TweenState>>& All();

    bool Alive() const;
    bool IsComplete() const { return complete_; }
    bool IsNested() const { return nested_; }
    // Infinite for endless loops.
    double TotalDuration() const;

    void Advance(float seconds);
    void Rewind();
    void Complete();
    void Kill();

    // Of a sequence
    float End() const { return duration_; }
    void Insert(Entry entry);
    void Extend(float seconds);
    void Postpone(float seconds);

    Owner owner;
    std::optional<Owner> secondOwner;
    std::optional<Owner> target;
    std::string id;
    std::unique_ptr<Motion> motion;
    Ease ease = Ease::Linear;
    float overshoot = kDefaultOvershoot;
    Curve curve;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool speedBased = false;
    bool unscaled = false;
    bool autoKill = true;
    bool paused = false;
    float lastAppendedAt = 0;
    Callback<> onStart, onUpdate, onStepComplete, onComplete, onKill;

private:
    // One move of a timeline. A callback that kills, rewinds or completes the outermost tween ends the move.
    struct Pass {
        const TweenState& root;
        int revision;
        bool callsInner;

        bool Interrupted() const { return !root.Alive() || root.revision_ != revision; }
    };
    static constexpr double kBeforeStart = -1;

    void Drive(double position, bool callsInner);
    void Begin();
    void Seek(double position, const Pass& pass);
    void Unwind();
    void Show(int loop, float fraction, const Pass& pass);
    void ShowEntries(double time, const Pass& pass);
    void UnwindEntries();
    bool Notify(const Callback<>& callback, const Pass& pass) const;

    float duration_;
    std::vector<Entry> entries_;
    double elapsed_ = 0;
    double entriesTime_ = kBeforeStart;
    int loopsDone_ = 0;
    int revision_ = 0;
    bool begun_ = false;
    bool underWay_ = false;
    bool complete_ = false;
    bool nested_ = false;
    bool killed_ = false;
};
