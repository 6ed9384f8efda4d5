/*
 * Turns nodes by updates each frame, and moves the jumper by a tween sequence that is built once
 * and then paused and restarted.
 */
#include "core/behaviours/Movers.h"

#include "core/events/EventBroker.h"
#include "engine/render/Camera.h"

void Spinner::Update() {
    // Multiplying on the right turns the node about its own axes. Normalising keeps rounding
    // errors from piling up over many frames.
    GetNode().SetLocalRotation(glm::normalize(GetNode().LocalRotation() * Euler(rotationSpeed * Time::Delta())));
}

void QuaternionIdentity::Update() {
    GetNode().SetRotation(quaternion);
}

void LookAtCamera::Start() {
    if (const Camera* camera = Camera::Main()) cameraTransform = camera->GetNode();
    // Subscribed in Start rather than on each activation, since the node must still hear of the
    // next level while it is hidden.
    EventBroker::Instance()->OnEnterIngameState.Add(this, [this] { SetActive(true); });
    EventBroker::Instance()->OnExitIngameState.Add(this, [this] { SetActive(false); });
}

void LookAtCamera::Update() {
    if (cameraTransform) GetNode().LookAt(cameraTransform->Position());
}

void Jumper::OnEnable() {
    constexpr float kLandingHeight = 0.5f;
    // A later activation replays the same sequence from its beginning instead of building a second
    // one.
    if (hop_) return hop_.Restart();
    hop_ = Tweens::Sequence(this)
               .Loops(Tween::kForever)
               .Append(Tweens::LocalMoveY(GetNode(), jumpHeight, time).SetEase(Ease::OutCubic))
               .Append(Tweens::LocalMoveY(GetNode(), kLandingHeight, time).SetEase(Ease::InCubic));
    if (!shadow) return;
    // Inserted at 0 and at time, the shadow's tweens run alongside the rise and the fall rather
    // than after them.
    hop_.Insert(0, Tweens::Scale(*shadow, {0.3f, 1, 0.3f}, time).SetEase(Ease::OutCubic))
        .Insert(time, Tweens::Scale(*shadow, 1, time).SetEase(Ease::InCubic));
}

void Jumper::OnDisable() {
    hop_.Pause();
}
