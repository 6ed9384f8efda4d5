/*
 * Lets a navigation agent plan the way while this code moves the pet's node itself. Init sets the
 * owner and places the pet; without an owner, Update does nothing. Update picks a spot near the
 * owner, sets a speed by distance, then turns and moves the node.
 */
#include "minigames/character/PetController.h"

#include "core/VectorUlti.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "minigames/character/Character.h"

using CharacterAnimatorHashedKey::ToAnimatorHashedKey;

namespace {
constexpr float kTopSpeed = 20;
constexpr float kTurnPerFrame = 10;
constexpr float kLeastStepSquared = 1e-10f;
}  // namespace

void PetController::Build() {
    navMeshAgent = GetNode().Add<NavMeshAgent>();
    // Update takes the gap between agent and node as its step, so the agent must not move the node
    // itself.
    navMeshAgent->updatePosition = navMeshAgent->updateRotation = false;
}

void PetController::Init(Character& newOwner) {
    owner = newOwner;
    GetNode().SetPosition(owner->GetNode().Position() + OffsetBehindOwner());
    navMeshAgent->Warp(GetNode().Position());
    animator->SetTrigger(ToAnimatorHashedKey(CharacterAction::Action));
}

float PetController::Speed() const {
    return std::max(owner->Speed(), speed);
}

Vec3 PetController::OffsetBehindOwner() {
    if (offsetTimeCounter > 0) {
        offsetTimeCounter -= Time::Delta();
        return offsetLastPosition;
    }
    offsetTimeCounter = offsetTimeDelay;
    const float behind = VectorUlti::GetAngleFromVector(-owner->GetNode().Forward());
    // Up to a quarter turn either way from straight behind, so the spot does not lie in front of
    // the owner.
    const float angle = behind + static_cast<float>(Random::Range(-90, 90));
    return offsetLastPosition = VectorUlti::GetVectorFromAngle(angle) * radiusBehindOwner;
}

void PetController::Update() {
    if (!owner) return;
    Node& node = GetNode();
    const Vec3 ownerPosition = owner->GetNode().Position();
    navMeshAgent->SetDestination(ownerPosition + OffsetBehindOwner());
    // Full speed is reached at twice the radius: with radius 3 and speed 8, a distance of 6 gives
    // 8, 3 gives 4, and from 15 on it stays at 20.
    navMeshAgent->speed =
        std::min(Speed() * glm::distance(ownerPosition, node.Position()) / (2 * radiusBehindOwner), kTopSpeed);

    const Vec3 step = navMeshAgent->NextPosition() - node.Position();
    const bool moves = glm::dot(step, step) >= kLeastStepSquared;
    animator->SetBool(ToAnimatorHashedKey(CharacterAction::Run), moves);
    // A step of almost nothing has no direction to look along, so the pet keeps its facing.
    if (moves) node.SetRotation(RotateTowards(node.Rotation(), LookRotation(step), kTurnPerFrame));
    node.SetPosition(navMeshAgent->NextPosition());
}
