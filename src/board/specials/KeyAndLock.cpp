/*
 * A key vanishes when a piece touches it and emits the place where it was. A lock's Open takes
 * such a place, spawns a look-alike key there and plays the unlocking as a single tween sequence.
 * The two classes don't refer to each other, so a listener has to carry the position from
 * OnCollectKey to Open.
 */
#include "board/specials/KeyAndLock.h"

#include "board/BoardEvents.h"
#include "board/level/BoardMetrics.h"
#include "board/look/Effects.h"
#include "board/look/SpecialLooks.h"
#include "board/physics/PhysicHelper.h"
#include "core/events/EventBroker.h"
#include "core/sound/SoundManager.h"
#include "core/sound/VibrationUti.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/tween/Tween.h"

namespace Nimbrel::Screw::Mechanics {
namespace {

constexpr int kVibrationMs = 90;
const Vec3 kInFront{0, 0, -0.1f};
constexpr float kFlightSeconds = 0.6f;
constexpr float kTurnSeconds = 0.2f;

}  // namespace

void Key::Build() {
    look::DressKey(GetNode(), pair_);
    Collider2D& trigger = GetNode().Add<CircleCollider2D>(BoardMetrics::kSpecialRadius);
    trigger.SetTrigger(true).SetContactMask(PhysicHelper::GetChainMask());
    trigger.OnTriggerEnter.Add(this, [this](const Contact2D&) { Collect(); });
}

void Key::Collect() {
    const Vec3 position = GetNode().Position();
    SoundManager::Instance()->PlaySoundCollectible(TypeSoundIngame::COLLECT_KEY);
    VibrationUti::Vibrate(kVibrationMs);
    // The parent hosts the sparkle, since the key's own node is switched off below.
    look::PlayEffect(*GetNode().Parent(), look::Effect::KeySparkle, position);
    OnCollectKey.Emit(position);
    SetActive(false);
}

void Lock::Build() {
    Node& node = GetNode();
    node.SetLayer(BoardLayer::Lock);
    look::DressLock(node, pair_);
    // Kinematic holds the lock up until Open releases it. With an empty contact mask on its
    // collider, pieces pass it by.
    m_rigidbody = node.Add<Rigidbody2D>(BodyType::Kinematic);
    collider_ = node.Add<CircleCollider2D>(BoardMetrics::kBlockerRadius).SetContactMask(0);
    // The pair is copied into the builder, so the prefab doesn't reach back into the lock.
    keyPfb = {"FlyingKey", [pair = pair_](Node& key) { look::DressKey(key, pair); }};
}

// The lock falls after 0.6 + 0.1 + 3 * 0.2 = 1.3 seconds, the opening is announced at 1.8, and the
// lock is hidden at 2.3. The key starts as the lock's sibling, so the lock's quarter turn, which
// runs beside the key's second turn, doesn't swing it.
void Lock::Open(Vec3 keyPos) {
    Node& lock = GetNode();
    Node& key = lock.Parent()->Instantiate(keyPfb);
    key.SetPosition(keyPos);
    Tweens::Sequence(this)
        .Append(Tweens::Move(key, lock.Position() + kInFront, kFlightSeconds))
        .AppendCallback([] { SoundManager::Instance()->PlayKeyInSound(); })
        .AppendInterval(0.1f)
        .Append(Tweens::Rotate(key, Vec3(0, 90, 0), kTurnSeconds))
        .Append(Tweens::Rotate(key, Vec3(-90, 90, 0), kTurnSeconds))
        .Join(Tweens::Rotate(lock, lock.Rotation() * Euler({0, 0, 90}), kTurnSeconds))
        .AppendInterval(kTurnSeconds)
        .AppendCallback([this, &key] {
            // From here the key falls and is hidden with the lock. The capture refers to the key's
            // node itself, which must therefore still exist at this point.
            key.SetParent(GetNode());
            collider_->SetEnabled(false);  // or it would catch taps on its way down
            m_rigidbody->SetKinematic(false);
        })
        .AppendInterval(0.5f)
        .AppendCallback([] { EventBroker::Instance()->EmitDynamicEvent(BoardEvents::kSpecialOpened); })
        .AppendInterval(0.5f)
        .AppendCallback([this] { SetActive(false); });
}

}  // namespace Nimbrel::Screw::Mechanics
