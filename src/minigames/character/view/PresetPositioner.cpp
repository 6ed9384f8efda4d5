/*
 * Moves a weapon between its hand pose and the camera's eye. OnEnable applies the hand pose and
 * notes the parent, if canSet allows it, and the way back by MoveOutScope or Reset needs that
 * parent. Move blends pose and field of view together, and IsScope changes only once the blend is
 * done.
 */
#include "minigames/character/view/PresetPositioner.h"

#include "core/flow/GameManager.h"
#include "core/scene/CameraController.h"
#include "engine/render/Camera.h"

namespace {

constexpr float kMoveSeconds = 0.2f;
constexpr float kWideView = 60;
constexpr float kScopeView = 25;

Camera& RigCamera() {
    return *GameManager::Instance()->mainCamera->camera;
}

}  // namespace

void PresetPositioner::OnEnable() {
    if (!canSet) return;
    Node& weapon = GetNode();
    if (isLocally) {
        weapon.SetLocalPosition(presetPosition);
        weapon.SetLocalRotation(presetRotation);
    } else {
        weapon.SetPosition(presetPosition);
        weapon.SetRotation(presetRotation);
    }
    weapon.SetLocalScale(presetScale);
    handParent = weapon.Parent();
}

void PresetPositioner::SetPosition() {
    const Node& weapon = GetNode();
    presetPosition = isLocally ? weapon.LocalPosition() : weapon.Position();
    presetRotation = isLocally ? weapon.LocalRotation() : weapon.Rotation();
    presetScale = weapon.LocalScale();
}

void PresetPositioner::MoveToScope() {
    StartRoutine(Move(true));
}

void PresetPositioner::MoveOutScope() {
    StartRoutine(Move(false));
}

Routine PresetPositioner::Move(bool toScope) {
    Node& weapon = GetNode();
    weapon.SetParent(toScope ? RigCamera().GetNode() : *handParent);
    // Read after the change of parent, so that start and goal lie in the same space.
    const Vec3 startPosition = weapon.LocalPosition();
    const Quat startRotation = weapon.LocalRotation();
    for (float time = 0; time < kMoveSeconds;) {
        co_await NextFrame();
        time += Time::Delta();
        // A last frame that overshoots, say to 0.25 seconds, still gives 1, so the weapon ends
        // exactly on its goal.
        const float share = Clamp01(time / kMoveSeconds);
        weapon.SetLocalPosition(Lerp(startPosition, toScope ? scopePosition : presetPosition, share));
        weapon.SetLocalRotation(glm::slerp(startRotation, toScope ? scopeRotation : presetRotation, share));
        // Half way, the view is 42.5 in either direction; on the way out the share runs backwards,
        // from 25 up to 60.
        RigCamera().fieldOfView = Lerp(kWideView, kScopeView, toScope ? share : 1 - share);
    }
    IsScope = toScope;
}

void PresetPositioner::Reset() {
    Node& weapon = GetNode();
    weapon.SetParent(*handParent);
    weapon.SetLocalPosition(presetPosition);
    weapon.SetLocalRotation(presetRotation);
    RigCamera().fieldOfView = kWideView;
    IsScope = false;
}
