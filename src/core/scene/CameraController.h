// The camera rig: picks the pose by game mode and the layers by game state, and slides between two levels.
#pragma once

#include "engine/scene/Component.h"

class Camera;

class CameraController : public Component {
public:
    static constexpr float kSlideSeconds = 0.5f;

    Ref<::Camera> camera;
    // The two poses; the camera hangs under the active one, and each level frames itself from there.
    Ref<Node> PerspectiveVCam;
    Ref<Node> OrthoVCam;
    LayerMask lobbyMask = 0;
    LayerMask ingameMask = ~LayerMask{0};

    Ref<::Camera> Camera() const { return camera; }
    void MoveOutLevel();
    void MoveInLevel();
    void SetCamOrtho(bool isOrtho);
    void EnterIngameHandler();

private:
    void Build() override;
    void Start() override;

    // The perspective pose's home.
    Vec3 m_position;
};
