/*
 * Plays one clip at a time: Step runs in the animation phase, advances time_, shows the pose,
 * fires the cues that are due and hands over to Finish at the clip's end. Every change of clip, a
 * stop included, goes through Enter, which resets the playback state and raises entries_. Events
 * may call back into the animator, so Step gives up on its clip once entries_ has moved, even if
 * the same clip was entered again.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/Faults.h"
#include "engine/scene/Frame.h"

void Animator::Build() {
    Frame::On(Phase::Animation).Add(this, [this] { Faults::Guard("animation", [this] { Step(); }); });
}

void Animator::OnEnable() {
    if (!current_.clip) Enter(default_);
}

void Animator::OnDisable() {
    if (!ActiveInHierarchy()) Stop();
}

AnimationClip& Animator::Add(std::string name, float seconds) {
    if (Find(name)) throw std::invalid_argument(GetNode().Path() + " already has a clip " + name);
    return clips_.emplace_back(std::move(name), seconds);
}

void Animator::SetDefault(const std::string& name) {
    // Copies the clip's loop setting now, so a later Loop() on that clip does not reach the
    // default.
    default_ = Resolve(name);
    if (IsActiveAndEnabled() && !current_.clip) Enter(default_);
}

void Animator::Play(const std::string& name, std::optional<bool> loop) {
    // Resolved first, so that an unknown name throws with the queue and the present clip
    // untouched.
    const Request request = Resolve(name, loop);
    queue_.clear();
    Enter(request);
}

void Animator::Queue(const std::string& name, std::optional<bool> loop) {
    if (IsPlaying())
        queue_.push_back(Resolve(name, loop));
    else
        Play(name, loop);
}

void Animator::Stop() {
    queue_.clear();
    Enter({});
}

std::string Animator::Current() const {
    return current_.clip ? current_.clip->Name() : "";
}

float Animator::Progress() const {
    return current_.clip ? time_ / current_.clip->Seconds() : 0;
}

void Animator::SetTrigger(const std::string& name) {
    if (Find(name)) Play(name);
}

void Animator::SetBool(const std::string& name, bool value) {
    const bool wasSet = GetBool(name);
    SetFloat(name, value ? 1 : 0);
    // A true that is set again does not cut off some other clip, unless that is the default: then
    // it brings the clip of this name back.
    if (value && Current() != name && (!wasSet || current_.clip == default_.clip)) SetTrigger(name);
    if (!value && Current() == name) {
        queue_.clear();
        Enter(default_);
    }
}

float Animator::GetFloat(const std::string& name, float unset) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? unset : found->second;
}

const AnimationClip* Animator::Find(const std::string& name) const {
    const auto found = std::ranges::find(clips_, name, &AnimationClip::Name);
    return found == clips_.end() ? nullptr : &*found;
}

Animator::Request Animator::Resolve(const std::string& name, std::optional<bool> loop) const {
    const AnimationClip* clip = Find(name);
    if (!clip) throw std::out_of_range(GetNode().Path() + " has no clip " + name);
    return {clip, loop.value_or(clip->loops_)};
}

void Animator::Enter(Request request) {
    const AnimationClip* last = std::exchange(current_, request).clip;
    time_ = 0;
    nextCue_ = 0;
    held_ = false;
    ++entries_;
    // Rest comes before the new pose, for both clips may move the same nodes.
    if (last && last != request.clip) last->Rest();
    if (current_.clip) current_.clip->Show(0);
}

void Animator::Step() {
    if (!IsActiveAndEnabled() || !IsPlaying()) return;
    const AnimationClip& clip = *current_.clip;
    const float rate = std::max(0.f, speed * GetFloat(clip.speedParameter_, 1));
    const float reached = time_ + rate * (unscaled ? Time::UnscaledDelta() : Time::Delta());
    // If a 2 s clip stands at 1.9 and advances by 0.3, reached is 2.2: the pose is shown at 2, and
    // Finish gets 0.2 as the overrun, where a loop goes on.
    time_ = std::min(reached, clip.Seconds());

    const int entry = entries_;
    clip.Show(time_);
    // nextCue_ is raised before the event runs, since an event that plays a clip sets it back to
    // 0.
    while (entry == entries_ && nextCue_ < clip.cues_.size() && clip.cues_[nextCue_].time <= time_)
        Faults::Guard("animation event", clip.cues_[nextCue_++].event);
    if (entry == entries_ && reached >= clip.Seconds()) Finish(reached - clip.Seconds());
}

// Moves on before telling the listeners, so that whatever they play has the last word.
void Animator::Finish(float overrun) {
    const AnimationClip& clip = *current_.clip;
    held_ = true;
    // The queue outranks the loop, so a looping clip gives way at the end of its present round.
    if (!queue_.empty()) {
        const Request next = queue_.front();
        queue_.pop_front();
        Enter(next);
    } else if (current_.loop) {
        Enter(current_);
        time_ = std::fmod(overrun, clip.Seconds());
        clip.Show(time_);
    } else if (!clip.next_.empty()) {
        Enter(Resolve(clip.next_));
    }
    completed.Emit(clip.Name());
}
