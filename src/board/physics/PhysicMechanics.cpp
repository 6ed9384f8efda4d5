/*
 * Applies move commands to the physics of a 3D board. A completed move lets go of the rings near
 * the old hole, pins those near the new one, and hands the capsule that stands for the bolt from
 * the one hole to the other. An undo hands the capsule back after a delay and leaves the rings
 * alone.
 */
#include "board/physics/PhysicMechanics.h"

#include <stdexcept>

#include "board/commands/Commands.h"
#include "board/level/BoardMetrics.h"
#include "board/physics/PhysicHelper.h"
#include "core/events/EventBroker.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "platform/Log.h"

namespace {

// Wider than kPinRadius, so letting go reaches further than catching: a ring whose nearest point
// is 0.4 from the hole is released there, but would not be pinned.
constexpr float kReleaseRadius = 0.5f;
constexpr float kPinRadius = 0.25f;
constexpr float kProbeRadius = 0.1f;
constexpr float kProbeLength = 3;

// A hole's capsule stands in for the bolt that sits in it.
void MoveCapsule(const Node& from, const Node& to) {
    from.Get<CapsuleCollider>()->SetEnabled(false);
    to.Get<CapsuleCollider>()->SetEnabled(true);
}

}  // namespace

void PhysicMechanics::Start() {
    EventBroker::Instance()->OnCompleteCommand.Add(this, &PhysicMechanics::CompleteCommandHandler);
    EventBroker::Instance()->OnUndoCommand.Add(this, &PhysicMechanics::UndoCommandHandler);
}

void PhysicMechanics::CompleteCommandHandler(std::shared_ptr<ICommand> cmd) {
    const auto* move = dynamic_cast<MoveCommand*>(cmd.get());
    if (!move) return;
    CheckReleaseRing(move->oldHole->Position());
    CheckFixedRing(move->newHole->Position());
    MoveCapsule(*move->oldHole, *move->newHole);
}

void PhysicMechanics::UndoCommandHandler(std::shared_ptr<ICommand> cmd) {
    const auto move = std::dynamic_pointer_cast<MoveCommand>(cmd);
    if (!move) return;
    // The reverse of the swap in CompleteCommandHandler: the new hole's capsule goes off and the
    // old hole's comes on. The lambda shares ownership of the command, so both holes can still be
    // reached through it after the wait.
    Tweens::DelayedCall(this, BoardMetrics::kUndoSeconds, [move] { MoveCapsule(*move->newHole, *move->oldHole); });
}

void PhysicMechanics::CheckReleaseRing(Vec3 position) {
    for (Collider* ring : Physics::OverlapSphere(position, kReleaseRadius, PhysicHelper::GetRingMask()))
        ring->Body().SetKinematic(false);
}

void PhysicMechanics::CheckFixedRing(Vec3 position) {
    for (Collider* ring : Physics::OverlapSphere(position, kPinRadius, PhysicHelper::GetRingMask())) {
        ring->Body().SetKinematic(true);
        Node& node = ring->GetNode();
        // Only x and y snap to the hole. Each ring keeps its depth, so pieces stacked on one bolt
        // are not pulled into the same plane.
        node.SetPosition({position.x, position.y, node.Position().z});
    }
}

bool PhysicMechanics::Raycast(const Ray& ray, Ref<Node>& hitObject, float distance, LayerMask mask) const {
    const auto hit = Physics::Raycast(ray, distance, mask);
    // Also written on a miss, so the caller is not left with an earlier hit.
    hitObject = hit ? &hit->collider->GetNode() : nullptr;
    return hit.has_value();
}

bool PhysicMechanics::SphereCheck(Vec3 position, Ref<Node>& hitObject, float, LayerMask mask) const {
    Log::Error("Not implement SphereCheck method yet");
    const auto found = Physics::OverlapCapsule(position, position + Axis::Forward * kProbeLength, kProbeRadius, mask);
    hitObject = found.empty() ? nullptr : &found.front()->GetNode();
    return !found.empty();
}

bool PhysicMechanics::CheckHole(Vec3) const {
    Log::Error("Not implement CheckHole method yet");
    throw std::logic_error("a 3D board has no hole test");
}
