/*
 * Puts a count of lives before the base class's death: Die takes one and calls Character::Die only
 * when none is left, while Revive and Renew fill the count.
 */
#include "minigames/character/PlayerWithHealth.h"

#include "core/VectorUlti.h"
#include "engine/render/ParticleSystem.h"
#include "minigames/character/body/CooldownSprite.h"

void PlayerWithHealth::Revive() {
    Character::Revive();
    SetCurrentHealth(maxHealth);
}

void PlayerWithHealth::Renew(bool) {
    Character::Renew(false);
    SetCurrentHealth(maxHealth);
}

bool PlayerWithHealth::Die(Character* killer) {
    if (!CanDie()) return false;
    // Listeners still read the count from before this blow.
    OnGetHit.Emit(*this);
    SetCurrentHealth(currentHealth - 1);
    if (currentHealth <= 0) return Character::Die(killer);
    if (killer) {
        // Without the height difference, the splash turns only along the ground.
        const Vec3 away = VectorUlti::Set(GetNode().Position() - killer->GetNode().Position(), {}, 0);
        bloodSplashFX->GetNode().SetRotation(LookRotation(away));
    }
    bloodSplashFX->Play();
    return false;
}

void PlayerWithHealth::SetCurrentHealth(int lives) {
    currentHealth = lives;
    heathBar->SetValue(static_cast<float>(lives) / static_cast<float>(maxHealth));
}
