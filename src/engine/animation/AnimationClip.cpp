/*
 * Describes an animation as tracks, each a list of keyframes with a function that applies a value
 * to its target. The methods that add to a clip return the clip, so that calls can be chained.
 * Show() sets all tracks to one moment, and Rest() puts back the values from before the animation.
 * The clip keeps no clock: the time comes from the caller.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Finds the first key later than the time and blends towards it from the key before, with the
// later key's ease. From 0 at 0 s to 10 at 2 s, a linear ease gives 2.5 at 0.5 s. Before the first
// key its value holds, and after the last one that does. The keys must be sorted and not empty,
// which Blend() checks.
template <class T>
T ValueAt(const Keyframes<T>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
    if (next == keys.begin()) return next->value;
    const Keyframe<T>& last = *(next - 1);
    // A bool or a sprite has nothing in between, so it holds until the next key's time.
    if constexpr (!std::is_same_v<T, bool> && !std::is_same_v<T, Sprite>) {
        if (next != keys.end())
            return last.value +
                   (next->value - last.value) * Eased(next->ease, InverseLerp(last.time, next->time, time));
    }
    return last.value;
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float seconds) : name_(std::move(name)), seconds_(seconds) {
    // Written as a negation so that NaN is refused too. The message reads name_, since name has
    // been moved from.
    if (!(seconds > 0)) throw std::invalid_argument("The clip " + name_ + " has no length");
}

AnimationClip& AnimationClip::Loop() {
    loops_ = true;
    return *this;
}

AnimationClip& AnimationClip::Then(std::string next) {
    next_ = std::move(next);
    return *this;
}

AnimationClip& AnimationClip::SpeedFrom(std::string parameter) {
    speedParameter_ = std::move(parameter);
    return *this;
}

AnimationClip& AnimationClip::At(float time, Callback<> event) {
    // Keeps the cues in order of time, and those of the same time in the order they were added.
    cues_.insert(std::ranges::upper_bound(cues_, time, {}, &Cue::time), {time, std::move(event)});
    return *this;
}

// Every kind of track ends up here. Keys may share a time, which makes a jump: from that time on,
// the later of them counts.
template <class T, class Setter>
AnimationClip& AnimationClip::Blend(Owner owner, T rest, Setter set, Keyframes<T> keys) {
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Keyframe<T>::time))
        throw std::invalid_argument("A track of the clip " + name_ + " needs keys in order of time");
    tracks_.push_back(
        {owner, [set, keys = std::move(keys)](float time) { set(ValueAt(keys, time)); }, [set, rest] { set(rest); }});
    return *this;
}

// The keys are offsets from where the node stands at this call, so it must be in its resting place
// by then. With home at (0, 330), a key of (0, 20) shows it at (0, 350).
AnimationClip& AnimationClip::Move(Node& node, Keyframes<Vec2> keys) {
    const auto set = [&node, home = node.AnchoredPosition()](Vec2 offset) { node.SetAnchoredPosition(home + offset); };
    return Blend(node, Vec2(0), set, std::move(keys));
}

AnimationClip& AnimationClip::Move3D(Node& node, Keyframes<Vec3> keys) {
    const auto set = [&node, home = node.LocalPosition()](Vec3 offset) { node.SetLocalPosition(home + offset); };
    return Blend(node, Vec3(0), set, std::move(keys));
}

// The turn is applied on top of the rotation the node has now, in degrees of neither more nor less
// than the key gives to Euler().
AnimationClip& AnimationClip::Rotate(Node& node, Keyframes<float> keys) {
    const auto set = [&node, home = node.LocalRotation()](float z) { node.SetLocalRotation(home * Euler({0, 0, z})); };
    return Blend(node, 0.f, set, std::move(keys));
}

AnimationClip& AnimationClip::Rotate3D(Node& node, Keyframes<Vec3> keys) {
    const auto set = [&node, home = node.LocalRotation()](Vec3 turn) { node.SetLocalRotation(home * Euler(turn)); };
    return Blend(node, Vec3(0), set, std::move(keys));
}

// Keys are factors of the present scale: a node at 2 with a key of 1.5 shows at 3, and a factor of
// 1 is rest.
AnimationClip& AnimationClip::Scale(Node& node, Keyframes<float> keys) {
    const auto set = [&node, home = node.LocalScale()](float factor) { node.SetLocalScale(home * factor); };
    return Blend(node, 1.f, set, std::move(keys));
}

AnimationClip& AnimationClip::Squash(Node& node, Keyframes<Vec2> keys) {
    const auto set = [&node, home = node.LocalScale()](Vec2 factors) { node.SetLocalScale(home * Vec3(factors, 1)); };
    return Blend(node, Vec2(1), set, std::move(keys));
}

// Unlike the offsets, the keys are absolute; rest is the state the node has at this call.
AnimationClip& AnimationClip::Active(Node& node, Keyframes<bool> keys) {
    const auto set = [&node](bool active) { node.SetActive(active); };
    return Blend(node, node.ActiveSelf(), set, std::move(keys));
}

AnimationClip& AnimationClip::Value(Owner owner, float rest, std::function<void(float)> set, Keyframes<float> keys) {
    return Blend(owner, rest, std::move(set), std::move(keys));
}

AnimationClip& AnimationClip::Switch(Owner owner, Sprite rest, std::function<void(Sprite)> set,
                                     Keyframes<Sprite> keys) {
    return Blend(owner, rest, std::move(set), std::move(keys));
}

void AnimationClip::Show(float time) const {
    // The setters hold plain references, so a track whose owner is gone must be skipped. Tracks
    // run in the order added, and of two that set the same property the later wins.
    for (const Track& track : tracks_)
        if (track.owner.Alive()) track.show(time);
}

void AnimationClip::Rest() const {
    for (const Track& track : tracks_)
        if (track.owner.Alive()) track.rest();
}
