/*
 * Keeps the 2D physics in step with move commands and tracks which holes could take a screw. When
 * a move starts, a virtual screw is put in its new hole and in its old one; when it completes,
 * both are taken away, the rings at the old hole are let go and those at the new hole are pinned.
 * Apart from that, Update refreshes one hole's flag at a time, and IsLevelStuck only reads the
 * flags, so its answer can be several frames old.
 */
#include "board/physics/Physic2DMechanics.h"

#include <algorithm>

#include "board/commands/Commands.h"
#include "board/level/BoardMetrics.h"
#include "board/physics/PhysicHelper.h"
#include "board/physics/PieceTuning.h"
#include "board/pieces/Screw.h"
#include "board/world/WorldAPI.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/scene/PrefabStorage.h"
#include "core/scene/SimplePool.h"
#include "core/sound/SoundManager.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/tween/Tween.h"

namespace {

using namespace PieceTuning;

std::vector<Collider2D*> RingsAt(Vec2 position) {
    return Physics2D::OverlapPointAll(position, MaskOf(BoardLayer::Ring));
}

bool IsBehindAPiece(Vec2 hole) {
    // A link over the hole does not cover it if its own piece has a ring centred there, since the
    // bolt can then pass through that piece.
    const auto links = Physics2D::OverlapCircleAll(hole, kCoveringRadius, PhysicHelper::GetLinkMask());
    return std::ranges::any_of(
        links, [&](const Collider2D* link) { return !PhysicHelper::HasRingAt(*link->GetNode().Parent(), hole); });
}

void IgnorePiecesWithRingsAt(Vec2 hole, Collider2D& bolt) {
    // The whole piece is ignored, not just the ring, or the bolt in the ring could still collide
    // with the solid links around it.
    for (const Collider2D* ring : RingsAt(hole))
        for (Collider2D* part : PhysicHelper::CollidersOf(*ring->GetNode().Parent()))
            Physics2D::IgnoreCollision(bolt, *part);
}

// Keeps other pieces out of the hole, without touching those that lie over it.
Node& SpawnVirtualScrew(Vec3 hole) {
    auto& screw = SimplePool::Spawn<Collider2D>(PrefabStorage::Instance()->VirtualScrew2D, hole);
    // This exempts just the parts at the hole's centre; the call below exempts every collider of
    // the pieces that have a ring there.
    for (Collider2D* part : Physics2D::OverlapPointAll(hole, PhysicHelper::GetChainMask()))
        Physics2D::IgnoreCollision(screw, *part);
    IgnorePiecesWithRingsAt(hole, screw);
    return screw.GetNode();
}

}  // namespace

Prefab Physic2DMechanics::VirtualScrewPrefab() {
    return {"VirtualScrew2D", [](Node& node) {
                // On the Bolt layer, so CheckHole and CheckHolesStuck take both holes of a move as
                // occupied while it is under way.
                node.SetLayer(BoardLayer::Bolt);
                Screw::AddCollider(node);
            }};
}

void Physic2DMechanics::Start() {
    if (GameManager::Instance()->GameMode != GameMode::Daily) {
        holes = LevelManager::Instance()->worldAPI->holes;
        // Flag i belongs to holes[i]. They start false, so a level cannot count as stuck before
        // each hole has had its turn.
        checkHoleStuckValues.assign(holes.size(), false);
    }
    EventBroker& broker = *EventBroker::Instance();
    broker.OnStartInvokeCommand.Add(this, &Physic2DMechanics::InvokeCommandHandler);
    broker.OnCompleteCommand.Add(this, &Physic2DMechanics::CompleteCommandHandler);
    broker.OnUndoCommand.Add(this, &Physic2DMechanics::UndoCommandHandler);
    broker.OnLoadNewLevel.Add(this, &Physic2DMechanics::ReturnAllVirtualScrews);
}

// One hole a frame, so that the scan costs the same on every board.
void Physic2DMechanics::Update() {
    const GameManager& game = *GameManager::Instance();
    if (holes.empty() || game.CurrentGameState() != GameState::IN_GAME || game.IsPause) return;
    // With 12 holes, frame 100 looks at hole 4. The check for an empty list above also keeps this
    // from dividing by zero.
    const size_t index = Time::FrameCount() % holes.size();
    checkHoleStuckValues[index] = IsHoleStuck(*holes[index]);
}

bool Physic2DMechanics::IsLevelStuck() const {
    // Also true when there are no flags, as in Daily mode; Hole2DWarning returns before it asks
    // there.
    return std::ranges::all_of(checkHoleStuckValues, std::identity());
}

bool Physic2DMechanics::IsHoleStuck(const Node& hole) {
    return !hole.ActiveInHierarchy() || CheckHolesStuck(hole.Position());
}

bool Physic2DMechanics::CheckHolesStuck(Vec3 position) {
    constexpr LayerMask kBlockers = MaskOf(BoardLayer::Bolt) | MaskOf(BoardLayer::Mask) | MaskOf(BoardLayer::Lock) |
                                    MaskOf(BoardLayer::SpecialScrew);
    return Physics2D::OverlapPoint(position, kBlockers) || IsBehindAPiece(position);
}

// Looks for blockers on the Bolt layer alone, where CheckHolesStuck also counts masks, locks and
// special screws. A hole can therefore pass here and still be stuck there.
bool Physic2DMechanics::CheckHole(Vec3 position) const {
    return !Physics2D::OverlapPoint(position, MaskOf(BoardLayer::Bolt)) && !IsBehindAPiece(position);
}

void Physic2DMechanics::InvokeCommandHandler(std::shared_ptr<ICommand> cmd) {
    const auto* move = dynamic_cast<const MoveCommand*>(cmd.get());
    if (!move) return;
    DicEndVirtualScrew[move] = SpawnVirtualScrew(move->newHole->Position());
    DicBeginVirtualScrew[move] = SpawnVirtualScrew(move->oldHole->Position());
}

void Physic2DMechanics::CompleteCommandHandler(std::shared_ptr<ICommand> cmd) {
    const auto* move = dynamic_cast<const MoveCommand*>(cmd.get());
    if (!move) return;
    // A move has no entry left after ReturnAllVirtualScrews; extract then gives an empty handle
    // and nothing is despawned.
    for (VirtualScrews* screws : {&DicEndVirtualScrew, &DicBeginVirtualScrew})
        if (const auto entry = screws->extract(move)) SimplePool::Despawn(entry.mapped());
    // The bolt's collider was off in flight, so it no longer ignores the pieces that it has left.
    CheckReleaseRing(move->oldHole->Position());
    CheckFixedRing(move->newHole->Position());
    IgnorePiecesWithRingsAt(move->newHole->Position(), *move->bolt->M_Collider);
}

void Physic2DMechanics::ReturnAllVirtualScrews() {
    for (VirtualScrews* screws : {&DicEndVirtualScrew, &DicBeginVirtualScrew})
        for (const auto& [command, screw] : std::exchange(*screws, {})) SimplePool::Despawn(screw);
}

void Physic2DMechanics::UndoCommandHandler(std::shared_ptr<ICommand> cmd) {
    const auto move = std::dynamic_pointer_cast<MoveCommand>(cmd);
    if (!move) return;
    // The lambda shares ownership of the command, which therefore outlives the wait. Rings are
    // neither released nor pinned here.
    Tweens::DelayedCall(move->bolt, BoardMetrics::kUndoSeconds, [move] {
        Screw& bolt = *move->bolt;
        // A bolt that was switched off during the wait must stay off, and the toggle below would
        // bring it back.
        if (!bolt.ActiveSelf()) return;
        // Forgets the pieces it ignored at the other hole. Those here must be ignored before the next step.
        bolt.SetActive(false);
        bolt.SetActive(true);
        IgnorePiecesWithRingsAt(bolt.GetNode().Position(), *bolt.M_Collider);
    });
}

void Physic2DMechanics::CheckReleaseRing(Vec3 position) {
    for (const Collider2D* ring : RingsAt(position)) {
        const bool isBar = ring->GetNode().Parent()->Tag() == BoardTag::kBar;
        if (isBar) {
            SoundManager::Instance()->PlayWoodFallSound();
        } else {
            SoundManager::Instance()->PlayChainFallSound();
        }
        // The push topples a bar that would otherwise stand balanced on its last screw.
        Rigidbody2D& body = ring->Body();
        // Made dynamic first, since a kinematic body does not respond to forces. A bar's ring at x
        // -1 is pushed by (-8, -8) and one at 0 or further right by (8, 8); a chain gets (8, 8)
        // wherever it is.
        body.SetKinematic(false);
        body.AddForce(isBar && body.Position().x < kLeftOfCentre ? -kReleaseForce : kReleaseForce);
    }
}

void Physic2DMechanics::CheckFixedRing(Vec3 position) {
    for (const Collider2D* ring : RingsAt(position)) {
        Rigidbody2D& body = ring->Body();
        body.SetKinematic(true);
        // The ring may lie a little off centre when the bolt lands, so it is moved onto the hole.
        // Its angle is kept.
        body.Place(position, body.Angle());
    }
}

bool Physic2DMechanics::Raycast(const Ray& ray, Ref<Node>& hitObject, float distance, LayerMask mask) const {
    const Collider2D* hit = Physics2D::GetRayIntersection(ray, distance, mask);
    hitObject = hit ? &hit->GetNode() : nullptr;
    return hit;
}

bool Physic2DMechanics::SphereCheck(Vec3 position, Ref<Node>& hitObject, float radius, LayerMask mask) const {
    const Collider2D* hit = Physics2D::OverlapCircle(position, radius, mask);
    hitObject = hit ? &hit->GetNode() : nullptr;
    return hit;
}
