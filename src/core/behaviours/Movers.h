// Components that keep turning or moving their node.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Spinner : public Component {
public:
    // Degrees a second about its own axes.
    Vec3 rotationSpeed{0, 120, 0};

private:
    void Update() override;
};

// Holds a rotation in the world, however the parent turns.
class QuaternionIdentity : public Component {
public:
    Quat quaternion{1, 0, 0, 0};

private:
    void Update() override;
};

// Faces the main camera. Leaving a level hides it, and entering one shows it.
class LookAtCamera : public Component {
private:
    void Start() override;
    void Update() override;

    Ref<Node> cameraTransform;
};

// Hops for ever, over a shadow that shrinks as it rises.
class Jumper : public Component {
public:
    float jumpHeight = 2;
    // Of the way up, and again of the way down.
    float time = 1;
    Ref<Node> shadow;

private:
    void OnEnable() override;
    void OnDisable() override;

    Tween hop_;
};
