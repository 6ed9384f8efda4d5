/*
 * Assembles a bolt and animates it in and out of its hole. Build adds the collider and the look,
 * and keeps the look's three nodes for height, tilt and spin, which are tweened separately. Start
 * records the resting height that later lifts and seatings are measured from. Both begin by
 * killing running tweens, so either may interrupt the other. PullOut and PushIn also announce the
 * selection and its end, whereas PullWithScrewdriver announces nothing.
 */
#include "board/pieces/Screw.h"

#include "board/level/BoardMetrics.h"
#include "board/look/ScrewLook.h"
#include "board/physics/IPhysicMechanic.h"
#include "board/physics/PhysicHelper.h"
#include "board/physics/PieceTuning.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/save/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "core/sound/VibrationUti.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/tween/Tween.h"

namespace {

constexpr float kLift = 0.5f;
constexpr float kSeconds = 0.25f;
const Vec3 kTilt{-36, 0, 0};
const Vec3 kTwoTurns{0, 720, 0};
constexpr float kScrewdriverTurnSeconds = 0.15f;
constexpr int kScrewdriverTurns = 5;
constexpr int kVibrationMs = 40;

constexpr float kProbeStart = 3;
constexpr float kProbeLength = 10;

}  // namespace

Collider2D& Screw::AddCollider(Node& node) {
    return node.Add<CircleCollider2D>(BoardMetrics::kBoltRadius)
        .SetMaterial(PieceTuning::kBoltFriction, PieceTuning::kBoltBounciness);
}

void Screw::Build() {
    Node& node = GetNode();
    node.SetTag(BoardTag::kBolt);
    node.SetLayer(BoardLayer::Bolt);
    M_Collider = AddCollider(node);
    m_renderer = node.Add<look::ScrewLook>();
    meshFl = m_renderer->model;
    xRotationTransform = m_renderer->tilt;
    zRotationTransform = m_renderer->spin;
}

void Screw::Start() {
    GetMesh();
    EventBroker::Instance()->OnPlayerEquipSkin.Add(this, &Screw::GetMesh);
    // Must be read before the first lift, since Lift and PushIn aim at heights derived from it
    // rather than from the current one.
    m_position = meshFl->LocalPosition();
}

// Also runs whenever the player equips a skin. Daily leaves the look as it is, and Challenge uses
// skin 0 whatever is equipped.
void Screw::GetMesh() {
    switch (GameManager::Instance()->GameMode) {
        case GameMode::Daily: break;
        case GameMode::Challenge: m_renderer->SetSkin(0); break;
        case GameMode::Campain:
            m_renderer->SetSkin(PlayerDataManager::Instance()->GetIdEquip(TypeEquipment::BOLT));
            break;
    }
}

Node* Screw::FindHole() const {
    // The ray starts 3 units behind the bolt along the forward axis and is 10 long, so it covers
    // from 3 before the bolt to 7 beyond it. The mask lets it see holes alone, not the bolt
    // itself.
    const Ray probe{GetNode().Position() - kProbeStart * Axis::Forward, Axis::Forward};
    Ref<Node> hole;
    LevelManager::Instance()->physicMechanics->Raycast(probe, hole, kProbeLength, MaskOf(BoardLayer::Hole));
    return hole.Get();
}

void Screw::Lift() {
    KillAnimation();
    // An absolute target, so that a repeated lift doesn't add up.
    Tweens::LocalMoveY(*meshFl, m_position.y - kLift, kSeconds);
    Tweens::LocalRotate(*xRotationTransform, kTilt, kSeconds);
    SoundManager::Instance()->PlayScrewOutSound();
    VibrationUti::Vibrate(kVibrationMs);
}

void Screw::PullOut() {
    Lift();
    Tweens::LocalRotate(*zRotationTransform, kTwoTurns, kSeconds).Relative();
    EventBroker::Instance()->EmitSelectScrewEvent();
}

void Screw::PullWithScrewdriver() {
    Lift();
    // Each loop adds two turns to the last: 5 loops of 720 degrees make ten turns in 0.75 seconds,
    // so the bolt still spins after the 0.25 second lift is over.
    Tweens::LocalRotate(*zRotationTransform, kTwoTurns, kScrewdriverTurnSeconds, RotateMode::Beyond360)
        .Relative()
        .Loops(kScrewdriverTurns, LoopType::Incremental);
}

void Screw::PushIn() {
    KillAnimation();
    Tweens::LocalMoveY(*meshFl, m_position.y, kSeconds);
    // Not relative: -720 degrees faces the same way as 0, so the spin ends at rest however far the
    // lift had turned it.
    Tweens::LocalRotate(*zRotationTransform, -kTwoTurns, kSeconds, RotateMode::Beyond360);
    Tweens::LocalRotate(*xRotationTransform, Vec3(0), kSeconds);
    VibrationUti::Vibrate(kVibrationMs);
    EventBroker::Instance()->EmitUnselectScrewEvent();
}

void Screw::KillAnimation() {
    for (const Ref<Node>& part : {meshFl, xRotationTransform, zRotationTransform}) Tweens::Kill(part);
}
