/*
 * Holds two separate mechanics. A bomb explodes when a piece enters its trigger: it shows and
 * announces the blast, hides itself, and a moment later ends the level as lost. AntiGravity adds a
 * force to its node's body at every physics step.
 */
#include "board/specials/Hazards.h"

#include "board/level/BoardMetrics.h"
#include "board/look/Effects.h"
#include "board/look/SpecialLooks.h"
#include "board/physics/PhysicHelper.h"
#include "board/physics/PieceTuning.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/sound/SoundManager.h"
#include "core/sound/VibrationUti.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/tween/Tween.h"

namespace {

constexpr int kVibrationMs = 90;
constexpr float kBlastSeconds = 0.25f;

}  // namespace

void Bomb::Build() {
    look::DressBomb(GetNode());
    Collider2D& trigger = GetNode().Add<CircleCollider2D>(BoardMetrics::kSpecialRadius);
    trigger.SetTrigger(true).SetContactMask(PhysicHelper::GetChainMask());
    trigger.OnTriggerEnter.Add(this, [this](const Contact2D&) { Explode(); });
}

void Bomb::Explode() {
    const Vec3 position = GetNode().Position();
    SoundManager::Instance()->PlayBombExplodeSound();
    VibrationUti::Vibrate(kVibrationMs);
    // Parented to the level rather than to the bomb, which is deactivated just below and would
    // hide the effect with it.
    look::PlayEffect(LevelManager::Instance()->GetNode(), look::Effect::Explosion, position);
    OnHitBomb.Emit(position);
    SetActive(false);
    // On game time, or the level would end under a popup that has paused it.
    Tweens::DelayedCall(this, kBlastSeconds, [] {
        // Looked up when the delay ends, not captured at the blast, because the level may be gone
        // by then.
        const Ref<LevelManager> level = GameManager::Instance()->CurrentLevelManager();
        if (!level) return;  // the player has left meanwhile
        EventBroker::Instance()->EmitDisableAllEvent();
        level->EndGame(LevelResult::Lose);
    }).Unscaled(false);
}

void AntiGravity::Start() {
    rb = GetNode().Get<Rigidbody2D>();
}

void AntiGravity::FixedUpdate() {
    // Mass isn't factored in, so the same force speeds up a light piece more than a heavy one.
    // Bodies out of the simulation, such as pieces flying back on an undo, are left alone.
    if (rb->Simulated()) rb->AddForce(PieceTuning::kLift * Physics2D::kGravity);
}
