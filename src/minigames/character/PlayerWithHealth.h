// A character with several lives: each killing blow takes one.
#pragma once

#include "minigames/character/Character.h"

class CooldownSprite;
class ParticleSystem;

class PlayerWithHealth : public Character {
public:
    void Revive() override;
    void Renew(bool isResetCollector) override;
    // True only for the blow that takes the last life.
    bool Die(Character* killer) override;

    int CurrentHealth() const { return currentHealth; }
    void SetCurrentHealth(int lives);

    int maxHealth = 5;
    Ref<CooldownSprite> heathBar;
    Ref<ParticleSystem> bloodSplashFX;
    Event<PlayerWithHealth&> OnGetHit;

private:
    int currentHealth = 0;
};
