// The kit's small movements. They run on unscaled time, from the moment their node is shown.
#pragma once

#include "engine/scene/Component.h"

class CanvasGroup;

namespace kit {

// Springs up from a smaller scale each time its node is shown.
class PopInMotion : public Component {
public:
    PopInMotion(float delay, float fromScale) : delay_(delay), fromScale_(fromScale) {}

private:
    void OnEnable() override;
    void Update() override;
    void Apply();

    float delay_;
    float fromScale_;
    float elapsed_ = 0;
    bool resting_ = false;
};

// Fades the subtree in each time its node is shown.
class FadeInMotion : public Component {
private:
    void Build() override;
    void OnEnable() override;
    void Update() override;

    Ref<CanvasGroup> group_;
    float elapsed_ = 0;
};

enum class Idle { Pulse, Bob, Spin, Wiggle };

// Goes on for as long as it is enabled.
class IdleMotion : public Component {
public:
    // The amount is a share of the scale, a height, degrees a second, or degrees.
    IdleMotion(Idle kind, float amount) : kind_(kind), amount_(amount) {}

private:
    void Update() override;

    Idle kind_;
    float amount_;
    float elapsed_ = 0;
    float lift_ = 0;
};

}  // namespace kit
