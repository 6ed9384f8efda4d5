// The eyes of a character: its node is where a first-person camera sits, and it hides the body from there.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class MeshRenderer;

enum class Perspective { FirstPerson, ThirdPerson, Obstruct };

class PerspectiveCamera : public Component {
public:
    void SetPerspective(::Perspective perspective);
    void SetFPSLayer(bool isFPS);
    void ResetView() { GetNode().SetLocalEuler({}); }
    Node& GetCameraTransform() const { return GetNode(); }

    std::vector<Ref<MeshRenderer>> firstPersonRenderers;
    std::vector<Ref<MeshRenderer>> thirdPersonRenderers;
    ::Perspective Perspective = ::Perspective::ThirdPerson;
};

// How fast, and how far up and down, the player looks.
struct CameraConfig {
    static constexpr float kScopeFactor = 0.4f;

    float SensitivityX() const { return sensitivityX * (isScope ? kScopeFactor : 1); }
    float SensitivityY() const { return sensitivityY * (isScope ? kScopeFactor : 1); }
    float MinimumY() const { return minimumY; }
    float MaximumY() const { return maximumY; }
    void SetScope(bool value) { isScope = value; }

    float sensitivityX = 50;
    float sensitivityY = 3.6f;
    // Degrees; positive is down.
    float minimumY = -90;
    float maximumY = 22;
    bool isScope = false;
};
