// The hammer and the screwdriver as they are seen at work. Both come from the pool and return to it by themselves.
#pragma once

#include "board/look/Effects.h"
#include "engine/scene/Component.h"

namespace Nimbrel::Screw::Mechanics {

// Strikes its node's position 0.75 s after it is enabled.
class Hammer : public Component {
public:
    explicit Hammer(bool thunder) : thunder_(thunder) {}

private:
    void Build() override;
    void OnEnable() override;
    void Break();

    bool thunder_;
    Ref<Node> rotate;
    float angle = -40;
    look::Effect particle = look::Effect::HammerHit;
};

// Swoops onto the screw at its node's position, winds it out between 0.6 s and 1 s, and leaves.
class Screwdrivers : public Component {
public:
    void SetOut(bool isLeft);

private:
    void Build() override;
    void Spin();

    Ref<Node> xRote;
    Ref<Node> screwdriver;
    Vec3 xRoteVector3{0, 1080, 0};
    float timeDelayMove = 0.05f;
    float timeMoveScrew = 0.4f;
    float timeDelayRemove = 0.15f;
    float timeRemoveScrew = 0.4f;
    float timeDelayOutScreen = 0.05f;
    float timeOutScreen = 0.35f;
    Vec3 posOutScreen;
    Vec3 screwPosEnd;
    Vec3 screwEulerEnd;
};

}  // namespace Nimbrel::Screw::Mechanics
