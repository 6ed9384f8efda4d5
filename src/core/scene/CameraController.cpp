/*
 * Builds one camera with two pose nodes and moves it between them. Start notes the home position
 * and subscribes one handler to both the end of a level's loading and the entry into play; it sets
 * pose and layers from the game's current mode and state. The slides move only the perspective
 * pose, measured from that home.
 */
#include "core/scene/CameraController.h"

#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace {
constexpr float kSlideDistance = 10;
constexpr float kCameraZ = -10;
}  // namespace

void CameraController::Build() {
    PerspectiveVCam = GetNode().AddChild("PerspectiveVCam");
    // Starts inactive: exactly one pose is active at a time, and SetCamOrtho reads the current
    // pose from that.
    OrthoVCam = GetNode().AddChild("OrthoVCam", false);
    camera = PerspectiveVCam->AddChild("Camera").Add<::Camera>();
    camera->GetNode().SetLocalPosition({0, 0, kCameraZ});
    // The pieces are drawn to be seen square on, so both poses share the flat lens.
    camera->orthographic = true;
}

void CameraController::Start() {
    m_position = PerspectiveVCam->Position();
    EventBroker::Instance()->OnFinishLoadLevel.Add(this, &CameraController::EnterIngameHandler);
    EventBroker::Instance()->OnEnterIngameState.Add(this, &CameraController::EnterIngameHandler);
    camera->cullingMask = lobbyMask;
}

void CameraController::EnterIngameHandler() {
    const GameManager& game = *GameManager::Instance();
    SetCamOrtho(game.GameMode == GameMode::Daily);
    const GameState state = game.CurrentGameState();
    camera->cullingMask = state == GameState::IN_GAME || state == GameState::MID_GAME ? ingameMask : lobbyMask;
}

void CameraController::SetCamOrtho(bool isOrtho) {
    Node& pose = isOrtho ? *OrthoVCam : *PerspectiveVCam;
    if (pose.ActiveSelf()) return;
    // The new pose is switched on and given the camera before the old one is switched off, so the
    // camera never hangs under an inactive node.
    pose.SetActive(true);
    camera->GetNode().SetParent(pose, false);
    (isOrtho ? PerspectiveVCam : OrthoVCam)->SetActive(false);
}

void CameraController::MoveOutLevel() {
    Tweens::Move(*PerspectiveVCam, m_position + Axis::Right * kSlideDistance, kSlideSeconds).SetEase(Ease::InOutQuad);
}

void CameraController::MoveInLevel() {
    // Ends a slide out that is still running, which would otherwise go on pulling the pose to the
    // right. With home at x = 0, the way out leads to 10 and the way in from -10 to 0.
    Tweens::Kill(*PerspectiveVCam);
    PerspectiveVCam->SetPosition(m_position - Axis::Right * kSlideDistance);
    // Unscaled: the hard-level popup may pause the game, and the level must not be left half way in.
    Tweens::Move(*PerspectiveVCam, m_position, kSlideSeconds).SetEase(Ease::InOutQuad).Unscaled();
}
