/*
 * Keeps a stack of snapshots of the container's children and pops one on each undo booster. A move
 * pushes the state from before it starts, while a removal replaces the newest snapshot. Snapshots
 * match parts by child index, so the children must keep their number and order between saving and
 * restoring, and each needs a Rigidbody.
 */
#include "board/pieces/ChainManager.h"

#include "board/commands/Commands.h"
#include "core/events/EventBroker.h"
#include "engine/physics3d/Rigidbody.h"
#include "platform/Log.h"

namespace Nimbrel::Screw::Mechanics {

void ChainManager::Start() {
    EventBroker::Instance()->OnStartInvokeCommand.Add(this, &ChainManager::HandleInvokeCommand);
    EventBroker::Instance()->OnActivateBooster.Add(this, &ChainManager::ActivateBoosterHandler);
}

void ChainManager::HandleInvokeCommand(std::shared_ptr<ICommand> cmd) {
    if (dynamic_cast<MoveCommand*>(cmd.get())) {
        Push();
        Log::Info("Push {}", SavedPositions.size());
    } else if (dynamic_cast<RemoveCommand*>(cmd.get())) {
        // The pieces may hang differently after a removal, so the top entry is swapped for the
        // present state: three snapshots stay three, and an empty stack gets its first.
        if (!SavedPositions.empty()) SavedPositions.pop_back();
        Push();
    }
}

void ChainManager::Push() {
    ChainPosition& saved = SavedPositions.emplace_back();
    for (const Node* part : GetNode().Children()) {
        saved.poses.push_back(part->Position());
        saved.rotations.push_back(part->EulerAngles());
        saved.isKine.push_back(part->Get<Rigidbody>()->IsKinematic());
    }
}

void ChainManager::ActivateBoosterHandler(Booster booster) {
    if (booster != Booster::Undo || SavedPositions.empty()) return;
    Log::Info("Undo chain");
    const ChainPosition saved = std::move(SavedPositions.back());
    SavedPositions.pop_back();
    for (int i = 0; i < std::ssize(saved.poses); ++i) {
        Node& part = GetNode().Child(i);
        Rigidbody& body = *part.Get<Rigidbody>();
        body.SetKinematic(true);  // which stops it
        part.SetPosition(saved.poses[i]);
        part.SetEulerAngles(saved.rotations[i]);
        // The saved flag comes back last, so that a loose part starts moving again from its
        // restored pose.
        body.SetKinematic(saved.isKine[i]);
    }
}

}  // namespace Nimbrel::Screw::Mechanics
