/*
 * Saves the pose of the piece's parts as a command starts, and on an undo flies them back to it.
 * Undo pops the newest snapshot, takes the bodies out of the simulation and starts the tweens;
 * Land then settles the bodies when the flight completes. Snapshots are indexed like chainRb,
 * which Start fills once, so that list must not change afterwards.
 */
#include "board/pieces/ChainManager2D.h"

#include "board/commands/Commands.h"
#include "board/input/PlayerController.h"
#include "board/level/BoardMetrics.h"
#include "board/physics/PhysicHelper.h"
#include "core/events/EventBroker.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "platform/Log.h"

void ChainManager2D::Start() {
    for (Collider2D* part : PhysicHelper::CollidersOf(GetNode())) {
        // The list holds just the colliders met before this one, so each pair is handled once: the
        // third part is paired with the first and the second.
        for (const auto& other : chainRb) Physics2D::IgnoreCollision(*part, *other);
        chainRb.push_back(part);
    }
    EventBroker::Instance()->OnStartInvokeCommand.Add(this, &ChainManager2D::HandleInvokeCommand);
    EventBroker::Instance()->OnUndoCommand.Add(this, &ChainManager2D::UndoHandler);
}

void ChainManager2D::HandleInvokeCommand(std::shared_ptr<ICommand> cmd) {
    // Earlier snapshots go, so an undo can't reach back past a removal. The Push below leaves one,
    // of the present state.
    if (dynamic_cast<RemoveCommand*>(cmd.get())) SavedPositions.clear();
    Push();
}

void ChainManager2D::Push() {
    ChainPosition& saved = SavedPositions.emplace_back();
    for (const auto& part : chainRb) {
        Rigidbody2D& body = part->Body();
        // A 2D body has no depth, so z is taken from the node; otherwise the flight back would
        // move the part to another depth.
        saved.poses.emplace_back(body.Position(), body.GetNode().Position().z);
        saved.rotations.emplace_back(0, 0, body.Angle());
        saved.isKine.push_back(body.IsKinematic());
    }
}

void ChainManager2D::Undo() {
    if (SavedPositions.empty()) return;
    Log::Info("Undo chain");
    PlayerController::Instance()->ShowRewind();
    const ChainPosition saved = std::move(SavedPositions.back());
    SavedPositions.pop_back();

    // An undo during a flight replaces it, or two sets of tweens would pull at the same nodes.
    flight_.Kill();
    // The snapshot is captured by value because the local is gone by the time the parts land.
    // Unscaled time lets the flight go on while the game is paused.
    flight_ = Tweens::Sequence(this).Unscaled().OnComplete([this, saved] { Land(saved); });
    for (size_t i = 0; i < chainRb.size(); ++i) {
        // Out of the simulation, the piece knocks nothing and trips no trigger on its way.
        chainRb[i]->Body().SetSimulated(false);
        Node& part = chainRb[i]->GetNode();
        flight_.Insert(0, Tweens::Move(part, saved.poses[i], BoardMetrics::kUndoSeconds));
        flight_.Insert(0, Tweens::Rotate(part, Euler(saved.rotations[i]), BoardMetrics::kUndoSeconds));
    }
    EventBroker::Instance()->EmitUndoChainEvent(GetNode());
}

// Bodies are placed and get their kinematic flag back before they rejoin the simulation.
// Collisions are then ignored between every part and the bolts found at the centre of a pinned
// part, as those bolts pass through it.
void ChainManager2D::Land(const ChainPosition& saved) {
    for (size_t i = 0; i < chainRb.size(); ++i) {
        Rigidbody2D& body = chainRb[i]->Body();
        body.Place(saved.poses[i], saved.rotations[i].z);
        body.SetKinematic(saved.isKine[i]);
        body.SetSimulated(true);
    }
    // A bolt forgets what it pinned whenever it flies, and this piece was in flight when the bolt came back.
    for (const auto& ring : chainRb) {
        if (!ring->Body().IsKinematic()) continue;
        for (Collider2D* bolt : Physics2D::OverlapPointAll(ring->Body().Position(), MaskOf(BoardLayer::Bolt)))
            for (const auto& part : chainRb) Physics2D::IgnoreCollision(*bolt, *part);
    }
}
