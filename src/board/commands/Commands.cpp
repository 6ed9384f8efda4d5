/*
 * A move runs as a timed flight: Execute starts it, the end of the tween calls Complete, and in
 * between the repeated calls from the command stack do nothing. The bolt's collider stays off for
 * the whole flight. A removal is done within a single call and takes the bolt out of the board's
 * list before destroying it. Both report their start through EventBroker, which lets the command
 * stack drop its history on a removal.
 */
#include "board/commands/Commands.h"

#include "board/BoardEvents.h"
#include "board/physics/IPhysicMechanic.h"
#include "board/pieces/Screw.h"
#include "board/world/WorldAPI.h"
#include "core/events/EventBroker.h"
#include "core/flow/LevelManager.h"
#include "core/flow/Statistic.h"
#include "core/sound/SoundManager.h"
#include "engine/physics2d/Collider2D.h"

namespace {

constexpr float kSoundDelay = 0.1f;
constexpr float kFlightSeconds = 0.16f;
constexpr float kSeatingSeconds = 0.1f;
constexpr float kFlightBackSeconds = 0.5f;

}  // namespace

Vec3 MoveCommand::BoltPositionIn(const Node& hole) const {
    // Just x and y come from the hole; the bolt keeps its own depth.
    return {Vec2(hole.Position()), bolt->GetNode().Position().z};
}

void MoveCommand::Execute() {
    if (isExecuting_ || IsDone()) return;
    isExecuting_ = true;
    EventBroker::Instance()->EmitStartInvokeCommandEvent(shared_from_this());
    EventBroker::Instance()->EmitDynamicEvent(BoardEvents::kMoveStarted, oldHole->Position());

    bolt->M_Collider->SetEnabled(false);
    Tweens::DelayedCall(bolt, kSoundDelay, [] { SoundManager::Instance()->PlayScrewInSound(); });
    // Unless hurried, the move is done after 0.16 + 0.1 = 0.26 seconds.
    flight_ = Tweens::Sequence(bolt)
                  .Append(Tweens::Move(bolt->GetNode(), BoltPositionIn(*newHole), kFlightSeconds))
                  .AppendCallback([screw = bolt] { screw->PushIn(); })
                  .AppendInterval(kSeatingSeconds)
                  // A level load drops the command, and then it never completes.
                  .OnComplete([this, alive = weak_from_this()] {
                      if (const auto kept = alive.lock()) Complete();
                  });
}

void MoveCommand::Hurry() {
    if (!isExecuting_) return;
    bolt->PushIn();
    flight_.Complete();
}

void MoveCommand::Complete() {
    bolt->M_Collider->SetEnabled(true);
    // Set before the event, so that listeners already see a finished command.
    SetIsDone(true);
    isExecuting_ = false;
    EventBroker::Instance()->EmitCommandCompleteEvent(shared_from_this());
    Statistic::SetField(Statistic::move_in_scene, Statistic::GetField(Statistic::move_in_scene) + 1,
                        Statistic::Mode::InScene);
}

// The done flag and the count of moves stay as they are.
void MoveCommand::Undo() {
    Tweens::Move(bolt->GetNode(), BoltPositionIn(*oldHole), kFlightBackSeconds);
    EventBroker::Instance()->EmitUndoCommandEvent(std::static_pointer_cast<MoveCommand>(shared_from_this()));
}

void RemoveCommand::Execute() {
    // Done even without a bolt, or the stack would execute it again on each frame.
    SetIsDone(true);
    if (!bolt) return;
    const LevelManager& level = *LevelManager::Instance();
    std::erase(level.worldAPI->AllPins, bolt);
    bolt->Destroy();
    // The hole must be set whenever the bolt is.
    level.physicMechanics->CheckReleaseRing(hole->Position());
    EventBroker::Instance()->EmitStartInvokeCommandEvent(shared_from_this());
}
