// A named set of keyframe tracks. Transform tracks count from the pose a node has when the track is added.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Event.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"

template <class T>
struct Keyframe {
    float time;
    T value;
    // Of the way from the key before to this one.
    Ease ease = Ease::InOutSine;
};

// In order of time. A track is level before its first key and after its last.
template <class T>
using Keyframes = std::vector<Keyframe<T>>;

class AnimationClip {
public:
    AnimationClip(std::string name, float seconds);

    const std::string& Name() const { return name_; }
    float Seconds() const { return seconds_; }

    AnimationClip& Loop();
    // The clip that follows. Without one, the last pose is held.
    AnimationClip& Then(std::string next);
    // Multiplies its speed by one of the animator's floats.
    AnimationClip& SpeedFrom(std::string parameter);
    // Runs each time the clip passes that time.
    AnimationClip& At(float time, Callback<> event);

    // Offsets
    AnimationClip& Move(Node& node, Keyframes<Vec2> keys);
    AnimationClip& Move3D(Node& node, Keyframes<Vec3> keys);
    // Degrees, about z or about each axis; they may go beyond a full turn.
    AnimationClip& Rotate(Node& node, Keyframes<float> keys);
    AnimationClip& Rotate3D(Node& node, Keyframes<Vec3> keys);
    // Factors, of every axis or of x and y apart
    AnimationClip& Scale(Node& node, Keyframes<float> keys);
    AnimationClip& Squash(Node& node, Keyframes<Vec2> keys);
    // Switches at each key.
    AnimationClip& Active(Node& node, Keyframes<bool> keys);
    // Any number; `rest` is set when the clip is left.
    AnimationClip& Value(Owner owner, float rest, std::function<void(float)> set, Keyframes<float> keys);

    // Of an image, a text or a canvas group.
    template <class T>
    AnimationClip& Alpha(T& target, Keyframes<float> keys) {
        const auto set = [&target](float alpha) { target.SetAlpha(alpha); };
        return Value(target, target.Alpha(), set, std::move(keys));
    }
    // Of an image. Switches at each key.
    template <class T>
    AnimationClip& Sprites(T& image, Keyframes<Sprite> keys) {
        const auto set = [&image](Sprite sprite) { image.SetSprite(sprite); };
        return Switch(image, image.GetSprite(), set, std::move(keys));
    }

private:
    friend class Animator;

    struct Track {
        Owner owner;
        std::function<void(float time)> show;
        std::function<void()> rest;
    };
    struct Cue {
        float time;
        Callback<> event;
    };

    template <class T, class Setter>
    AnimationClip& Blend(Owner owner, T rest, Setter set, Keyframes<T> keys);
    AnimationClip& Switch(Owner owner, Sprite rest, std::function<void(Sprite)> set, Keyframes<Sprite> keys);
    void Show(float time) const;
    void Rest() const;

    std::string name_;
    float seconds_;
    bool loops_ = false;
    std::string next_;
    std::string speedParameter_;
    std::vector<Track> tracks_;
    std::vector<Cue> cues_;
};
