// Plays one keyframed clip at a time on the nodes of a rig. Add every clip before playing any.
//
//   animator.Add("Idle", 2).Loop().Move(box, {{0, {0, 0}}, {1, {0, 12}}, {2, {0, 0}}});
//   animator.Add("Open", 0.6f).Then("Idle").Rotate(lid, {{0, 0}, {0.4f, 70, Ease::OutBack}}).At(0.2f, burst);
//   animator.SetDefault("Idle");
#pragma once

#include <deque>
#include <list>
#include <map>
#include <optional>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

class Animator : public Component {
public:
    AnimationClip& Add(std::string name, float seconds);
    // Plays whenever the animator is enabled with nothing else asked for.
    void SetDefault(const std::string& name);

    // Both throw for an unknown name. Play shows the first pose at once and forgets the queue; on an inactive node
    // the clip waits there. `loop` overrides the clip's own setting.
    void Play(const std::string& name, std::optional<bool> loop = {});
    // Plays when the present clip, or its present loop, is over.
    void Queue(const std::string& name, std::optional<bool> loop = {});
    // Back to the rest pose, as when its node is deactivated. Disabling only the animator freezes the pose.
    void Stop();

    // Empty in the rest pose.
    std::string Current() const;
    bool IsPlaying() const { return current_.clip && !held_; }
    // 0..1 within the present loop.
    float Progress() const;

    // A trigger plays the clip of its name, if the rig has one. So does a bool while it is true; turned false, it
    // leaves that clip for the default.
    void SetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const { return GetFloat(name) != 0; }
    void SetFloat(const std::string& name, float value) { parameters_[name] = value; }
    float GetFloat(const std::string& name, float unset = 0) const;

    float speed = 1;
    bool unscaled = false;
    // With the clip's name, at the end of a clip and of each loop.
    Event<const std::string&> completed;

protected:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Request {
        const AnimationClip* clip = nullptr;
        bool loop = false;
    };

    const AnimationClip* Find(const std::string& name) const;
    Request Resolve(const std::string& name, std::optional<bool> loop = {}) const;
    void Enter(Request request);
    void Step();
    void Finish(float overrun);

    std::list<AnimationClip> clips_;
    std::map<std::string, float> parameters_;
    Request default_;
    Request current_;
    std::deque<Request> queue_;
    float time_ = 0;
    size_t nextCue_ = 0;
    bool held_ = false;
    // Tells a step that one of its events has changed the clip.
    int entries_ = 0;
};
