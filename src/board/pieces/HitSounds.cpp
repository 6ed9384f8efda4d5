/*
 * Turns the start of a 2D collision into a knock. The base class subscribes in Build, so the node
 * must have its collider by then, and the virtual OnHit lets each subclass choose which contacts
 * sound.
 */
#include "board/pieces/HitSounds.h"

#include "board/physics/PhysicHelper.h"
#include "core/flow/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/physics2d/Collider2D.h"

namespace {

// Compared with a squared speed, which saves a root: the limit is about 0.32 units per second.
constexpr float kLeastAudibleSpeedSquared = 0.1f;

bool IsBolt(const Contact2D& contact) {
    return contact.other.GetNode().Tag() == BoardTag::kBolt;
}

}  // namespace

void HitSound::Build() {
    GetNode().Get<Collider2D>()->OnCollisionEnter.Add(this, &HitSound::OnHit);
}

void ScrewSound::OnHit(const Contact2D& contact) {
    const Node* piece = PhysicHelper::PieceOf(contact.other.GetNode());
    if (!piece || glm::dot(contact.relativeVelocity, contact.relativeVelocity) < kLeastAudibleSpeedSquared) return;
    if (piece->Tag() == BoardTag::kChain) {
        SoundManager::Instance()->PlayChainHitSound();
    } else {
        SoundManager::Instance()->PlayWoodHitSound();
    }
}

// Unlike ScrewSound, this has no lower limit on speed.
void BarSound::OnHit(const Contact2D& contact) {
    if (IsBolt(contact)) SoundManager::Instance()->PlayWoodHitSound();
}

void WeighSound::OnHit(const Contact2D& contact) {
    if (IsBolt(contact) && GameManager::Instance()->CurrentGameState() == GameState::IN_GAME)
        SoundManager::Instance()->PlayWeighHitSound();
}
