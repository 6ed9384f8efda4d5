/*
 * Prepares a level's holes and pieces for physics, then carries out the changes that are not
 * moves: removed bolts and bars, thunder strikes, hidden holes and the flight of all bolts. Start
 * expects the lists to be filled and the colliders in place, because it finds out by physics
 * queries which bolt sits in which hole. Removals go through Forget before the event is sent, so
 * listeners such as the win check see the shorter lists. An undo moves bolts, so the holes are set
 * up again after it.
 */
#include "board/world/WorldAPI.h"

#include <algorithm>

#include "board/commands/CommandStack.h"
#include "board/commands/Commands.h"
#include "board/level/BoardMetrics.h"
#include "board/pieces/Screw.h"
#include "board/pieces/Skins.h"
#include "core/config/Constants.h"
#include "core/events/EventBroker.h"
#include "core/flow/Statistic.h"
#include "core/save/PlayerDataManager.h"
#include "core/scene/PrefabStorage.h"
#include "core/scene/SimplePool.h"
#include "core/sound/SoundManager.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/tween/Tween.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Strings.h"

namespace {

// The pieces this close to a bolt's hole are pinned by it.
constexpr float kPinnedRadius = 0.156f;

const Vec3 kThunderOffset{0.5f, 0, -0.5f};
constexpr float kThunderStrikeSeconds = 0.75f;
constexpr float kDissolveSeconds = 1;

constexpr float kDebrisLift = 5;
constexpr float kDebrisScatter = 2.5f;
constexpr float kDebrisTravel = -20;
constexpr float kDebrisSeconds = 2;

constexpr int kBoltsPerWave = 5;
constexpr float kWaveLead = 0.1f;

}  // namespace

void WorldAPI::Start() {
    SetupHoles2D();
    SetupChains2D();
    // A copy of its own: fallen pieces leave this list but stay in AllChains, against which the
    // win is checked.
    AllAvailableChains = AllChains;
    EventBroker& broker = *EventBroker::Instance();
    broker.OnLevelStart.Add(this, &WorldAPI::AutoBreakOffAtStartLevel);
    broker.OnSelectScrew.Add(this, &WorldAPI::EnlargeHoleCollider);
    broker.OnUnselectScrew.Add(this, &WorldAPI::ReduceHoleCollider);
    broker.OnDisableAll.Add(this, &WorldAPI::DisableAll);
    broker.OnUndoCommand.Add(this, [this](const std::shared_ptr<MoveCommand>&) { OnUndoCommand(); });
    ChangeTutorial();
}

float WorldAPI::GetDepthOfLayer(LinkLayer layer) {
    // Each layer lies one step lower in z than the one before: index 0 is at the base depth, index
    // 3 three steps below it.
    return BoardMetrics::kBaseDepth - BoardMetrics::kDepthStep * PhysicHelper::IndexOf(layer);
}

// Runs at the start and again after an undo, so it reuses a hole's collider if there is one and
// rebuilds holeColliders from nothing.
void WorldAPI::SetupHoles2D() {
    holeColliders.clear();
    for (const auto& hole : holes) {
        auto* collider = hole->Get<CircleCollider2D>();
        if (!collider) collider = &hole->Add<CircleCollider2D>(BoardMetrics::kHoleRadius);
        holeColliders.push_back(collider);

        Collider2D* bolt = Physics2D::OverlapPoint(hole->Position(), MaskOf(BoardLayer::Bolt));
        // An empty hole is a trigger, and one with a bolt in it is solid.
        collider->SetContactMask(0).SetTrigger(!bolt);
        if (!bolt) continue;
        const auto pinned = Physics2D::OverlapCircleAll(hole->Position(), kPinnedRadius, PhysicHelper::GetChainMask());
        // Parts on the same bolt overlap there, and without these exemptions the solver would push
        // them apart. The inner loop takes each pair once: three parts give (1,0), (2,0) and
        // (2,1).
        for (size_t i = 0; i < pinned.size(); ++i) {
            Physics2D::IgnoreCollision(*bolt, *pinned[i]);
            for (size_t j = 0; j < i; ++j) Physics2D::IgnoreCollision(*pinned[i], *pinned[j]);
        }
    }
}

void WorldAPI::SetupHoles() {
    constexpr float kRadius = 0.1f, kHeight = 0.5f, kCentreY = -0.2f, kProbeLength = 10;
    for (const auto& hole : holes) {
        auto* capsule = hole->Get<CapsuleCollider>();
        if (!capsule) capsule = &hole->Add<CapsuleCollider>(kRadius, kHeight, Vec3(0, kCentreY, 0));
        const Ray towardsViewer{hole->Position(), -Axis::Forward};
        // The ray looks for bolts alone, so neither pieces nor other holes in front of this one
        // affect the answer.
        capsule->SetEnabled(Physics::Raycast(towardsViewer, kProbeLength, MaskOf(BoardLayer::Bolt)).has_value());
    }
}

void WorldAPI::SetupChains2D() {
    for (size_t i = 0; i < allPhysicChains.size(); ++i) {
        for (size_t j = i + 1; j < allPhysicChains.size(); ++j) {
            const Node &a = *allPhysicChains[i], &b = *allPhysicChains[j];
            // Two bars are the one pairing that still collides; a pair with any other piece in it
            // is exempted.
            if (a.Tag() != BoardTag::kBar || b.Tag() != BoardTag::kBar) IgnoreCollisionChain(a, b);
        }
    }
}

void WorldAPI::IgnoreCollisionChain(const Node& chainA, const Node& chainB) {
    const auto partsOfB = PhysicHelper::CollidersOf(chainB);
    for (Collider2D* a : PhysicHelper::CollidersOf(chainA)) {
        if (!PhysicHelper::IsLink(a->GetNode())) continue;
        // Links of different layers pass each other anyway.
        for (Collider2D* b : partsOfB)
            if (b->GetNode().Layer() == a->GetNode().Layer()) Physics2D::IgnoreCollision(*a, *b);
    }
}

void WorldAPI::OnUndoCommand() {
    // A second undo during the delay restarts the wait instead of adding a second setup. It also
    // stops a bolt flight begun by MoveAllBoltsToTransform, which runs as a routine of this same
    // component.
    StopAllRoutines();
    StartRoutine(DelaySetupHoles2D());
}

Routine WorldAPI::DelaySetupHoles2D() {
    // The setup looks bolts up by position, so it has to wait until the undo has brought them back
    // to their holes, plus a frame.
    co_await Seconds(BoardMetrics::kUndoSeconds);
    co_await NextFrame();
    SetupHoles2D();
}

void WorldAPI::EnlargeHoleCollider() {
    for (const auto& collider : holeColliders) collider->SetRadius(BoardMetrics::kHoleRadiusWhileHolding);
}

void WorldAPI::ReduceHoleCollider() {
    for (const auto& collider : holeColliders) collider->SetRadius(BoardMetrics::kHoleRadius);
}

void WorldAPI::ChangeTutorial() {
    // The constant decides only when the level has both tutorials; with just one, that one is
    // shown.
    const bool useNew = newTutorial && (!oldTutorial || Constants::ACTIVE_NEW_TUTORIAL());
    if (oldTutorial) oldTutorial->SetActive(!useNew);
    if (newTutorial) newTutorial->SetActive(useNew);
}

void WorldAPI::DisableAll() {
    Log::Info("Disable all");
    isBlownUp_ = true;
    for (const auto& piece : allPhysicChains) piece->SetActive(false);
    for (const auto& hole : holes) hole->SetActive(false);
}

// A hidden hole stays in holes as well, so the order there does not change and the setup still
// gives it a collider.
void WorldAPI::BakeHidingHole() {
    hidingHoles.clear();
    for (const auto& hole : holes) {
        if (!Strings::Contains(hole->Name(), "SecretHole")) continue;
        hidingHoles.push_back(hole);
        hole->SetActive(false);
    }
}

void WorldAPI::ActivateHidingHole() {
    for (const auto& hole : hidingHoles) hole->SetActive(true);
}

void WorldAPI::RemoveBolt(Node& bolt) {
    const Ref<Screw> screw = bolt.Get<Screw>();
    // A screw that sits in no hole gets no command, but the events below are sent all the same.
    if (Node* hole = screw->FindHole()) {
        const auto removal = std::make_shared<RemoveCommand>();
        removal->hole = hole;
        removal->bolt = bolt;
        CommandStack::Instance()->PushCommand(removal, QueueType::Sequence);
    }
    const EventBroker& broker = *EventBroker::Instance();
    broker.EmitRemoveBoltEvent();
    broker.EmitOnScrewOut(screw);
    broker.EmitRemoveHintFromScrew(screw);
}

void WorldAPI::AutoBreakOffAtStartLevel() {
    Log::Info("Auto break off");
    int count = Statistic::GetField(Statistic::auto_break_off);
    // The player's setting counts as one bar, and only if the statistic is 0: with 3 stored, three
    // bars go whether it is on or not.
    if (count == 0 && PlayerDataManager::Instance()->IsAutoBreakOff()) count = 1;
    if (count > 0) RemoveRandomBar(count);
}

void WorldAPI::RemoveRandomBar(int count) {
    // Works on a copy, so the shuffle leaves the order of AllChains alone.
    Nodes bars = AllChains;
    std::erase_if(bars, [](const Ref<Node>& piece) { return !piece->Get<BarSkin>(); });
    Random::Shuffle(bars);
    // Asking for 5 of 3 bars gives 3, and a negative count gives none, which ends in the log
    // message below.
    bars.resize(std::clamp<int>(count, 0, bars.size()));
    if (bars.empty()) {
        Log::Error("Not enough bars/chains to break off");
        return;
    }
    SimplePool::Spawn(PrefabStorage::Instance()->HammerThunder, bars.front()->Position() + kThunderOffset);
    SoundManager::Instance()->PlaySoundThunderStrike();
    // The bars stay in AllChains until the hammer lands, and so still count for the win. The
    // lambda needs its own list, because RemoveBarThunder erases from AllChains while the loop
    // runs.
    Tweens::DelayedCall(this, kThunderStrikeSeconds, [this, bars] {
        for (const auto& bar : bars) RemoveBarThunder(*bar);
    });
}

// Leaving AllChains lowers what a win requires. The piece stays in allPhysicChains, so DisableAll
// still reaches it.
void WorldAPI::Forget(Node& barchain) {
    std::erase(AllAvailableChains, &barchain);
    std::erase(AllChains, &barchain);
}

void WorldAPI::RemoveBarThunder(Node& barchain) {
    Forget(barchain);
    if (auto* skin = barchain.Get<BarSkin>()) {
        skin->DissolveOut(kDissolveSeconds);
        Tweens::DelayedCall(barchain, kDissolveSeconds, [&barchain] { barchain.SetActive(false); });
    }
    // Sent at once, while the bar is still dissolving, so a win does not wait for the effect.
    // Forget has to come first, or the win check would still ask for this bar.
    EventBroker::Instance()->EmitRemoveChainEvent();
}

void WorldAPI::RemoveBarChain(Node& barchain, bool spawnClone) {
    barchain.SetActive(false);
    Forget(barchain);
    // The piece is already inactive here; its links serve only as models for the debris, which
    // hangs under the board and not under the piece.
    for (const Node* part : barchain.Children())
        if (spawnClone && PhysicHelper::IsLink(*part)) SpawnCloneParticle(*part);
    EventBroker::Instance()->EmitRemoveChainEvent();
}

void WorldAPI::SpawnCloneParticle(const Node& link) {
    Node& debris = GetNode().AddChild("Debris");
    debris.SetLayer(BoardLayer::Default);
    debris.SetPosition({Vec2(link.Position()), BoardMetrics::kSpecialDepth});
    debris.Add<Rigidbody2D>().AddImpulse({Random::Range(-kDebrisScatter, kDebrisScatter), kDebrisLift});

    // The body turns only in the plane, so a child does the tumbling.
    Node& tumbler = debris.AddChild("Copy");
    tumbler.SetRotation(link.Rotation());
    tumbler.Add<look::PieceLook>().ShowCopyOf(*link.Get<look::PieceLook>());
    const Vec3 tumble{Random::Range(90, 180), Random::Range(90, 180), Random::Range(90, 180)};
    Tweens::LocalMoveZ(tumbler, kDebrisTravel, 1).Relative().SpeedBased();
    Tweens::Rotate(tumbler, tumble, 1);
    // Destroying the outer node takes the tumbling copy with it.
    Tweens::DelayedCall(debris, kDebrisSeconds, [&debris] { debris.Destroy(); });
}

void WorldAPI::MoveAllBoltsToTransform(Node& destination, float duration) {
    StartRoutine(TweenAllBoltsTo(destination, duration));
}

Routine WorldAPI::TweenAllBoltsTo(Ref<Node> destination, float duration) {
    // AllPins can change while the routine is suspended, and starts must keep matching the bolts
    // by index.
    const Nodes bolts = AllPins;
    std::vector<Vec3> starts;
    for (const auto& bolt : bolts) starts.push_back(bolt->Position());
    // A duration of 0 skips the loop, and the bolts stay where they are.
    for (float elapsed = 0; elapsed < duration;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        for (size_t i = 0; i < bolts.size() && destination; ++i) {
            // Within each group of five, every bolt arrives 0.1 seconds before the previous one.
            // For a duration of 1 the times are 1, 0.9, 0.8, 0.7 and 0.6, and bolt 5 starts again
            // at 1.
            const float own = duration - kWaveLead * (i % kBoltsPerWave);
            // In a flight of 0.3 seconds, bolt 4 would have -0.1 to travel, so it jumps to the end
            // at once. Bolts and destination are tested each frame, as they may be destroyed on
            // the way.
            if (bolts[i]) bolts[i]->SetPosition(Lerp(starts[i], destination->Position(), own > 0 ? elapsed / own : 1));
        }
    }
}

void WorldAPI::HideAllScrews() {
    for (const auto& bolt : AllPins) bolt->SetActive(false);
}
