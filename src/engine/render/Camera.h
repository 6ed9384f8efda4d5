// A view of the world along its node's forward axis, and the virtual cameras that can steer it.
#pragma once

#include "engine/scene/Component.h"

class Camera : public Component {
public:
    // The running camera of the lowest depth, or null.
    static Camera* Main();

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    // Screen points are as in Screen.h; their z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    // Viewport points run from (0, 0) to (1, 1).
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;

    bool orthographic = false;
    // Half the height of the view.
    float orthographicSize = 5;
    // Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    LayerMask cullingMask = ~LayerMask{0};
    // Cameras draw from the lowest depth up. The main one's background clears the screen.
    int depth = 0;
    Color background = Color::Hex(0x12384c);

private:
    void OnEnable() override;
};

// A pose and lens on offer to a CameraBrain.
class VirtualCamera : public Component {
public:
    // Moves the node to its targets.
    void Track(float delta);

    int priority = 10;
    float orthographicSize = 5;
    float fieldOfView = 60;
    Ref<Node> follow;
    Vec3 followOffset;
    // Seconds by which it lags behind `follow`.
    float damping = 0;
    Ref<Node> lookAt;

private:
    void OnEnable() override;
};

// On a camera's node: gives it the view of the running virtual camera of the highest priority (the latest enabled
// among equals), and eases from one to the next.
class CameraBrain : public Component {
public:
    VirtualCamera* Live() const { return live_.Get(); }
    bool IsBlending() const { return blend_ < 1; }

    float blendSeconds = 1;

private:
    struct View {
        Vec3 position;
        Quat rotation;
        float orthographicSize = 0;
        float fieldOfView = 0;
    };

    void LateUpdate() override;

    Ref<VirtualCamera> live_;
    View from_;
    float blend_ = 1;
};
