/*
 * Moves a set of bones between animation and physics by making their rigid bodies kinematic or
 * not. Each fall stores the local pose of the bones and starts a timed freeze, and switching off
 * writes that pose back. The cached lists run parallel to the list of bodies, so that list must
 * keep its order and length during a fall.
 */
#include "minigames/character/body/RagdollController.h"

#include "engine/animation/Animator.h"
#include "engine/physics3d/Rigidbody.h"

namespace {
constexpr float kFallSeconds = 3;
}

void RagdollController::OnCreate() {
    if (!animator) animator = GetNode().Get<Animator>();
    DefaultLocalPosition = GetNode().LocalPosition();
    DefaultLocalRotation = GetNode().LocalRotation();
    SetRagdollActive(active);
}

void RagdollController::SetRagdollActive(bool isActive) {
    // A freeze still pending from an earlier fall would otherwise strike in the new state and turn
    // collisions off.
    StopAllRoutines();
    // The old state tells whether a pose was stored. In the usual first call, from OnCreate, the
    // caches are still empty and must not be read.
    const bool wasActive = std::exchange(active, isActive);
    if (isActive) {
        cachedPositions.resize(ragdollRigidbodies.size());
        cachedRotations.resize(ragdollRigidbodies.size());
        StartRoutine(FreezeLater());
    }
    for (size_t i = 0; i < ragdollRigidbodies.size(); ++i) {
        Rigidbody& body = *ragdollRigidbodies[i];
        Node& bone = body.GetNode();
        if (isActive) {
            cachedPositions[i] = bone.LocalPosition();
            cachedRotations[i] = bone.LocalRotation();
        } else if (wasActive) {
            bone.SetLocalPosition(cachedPositions[i]);
            bone.SetLocalRotation(cachedRotations[i]);
        }
        body.SetKinematic(!isActive);
        // Needed in both states, because the freeze turns collisions off.
        body.SetDetectCollisions(true);
    }
    // The animator rests during the fall, or it would go on posing the bones that physics moves.
    if (isActive != wasActive && animator) animator->SetEnabled(!isActive);
}

Routine RagdollController::FreezeLater() {
    co_await Seconds(kFallSeconds);
    for (const Ref<Rigidbody>& body : ragdollRigidbodies) {
        body->SetKinematic(true);
        body->SetDetectCollisions(false);
    }
}
