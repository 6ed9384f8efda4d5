// Hit points, which do not heal for a while after damage.
#pragma once

#include "engine/scene/Component.h"

class Health : public Component {
public:
    // A source is the attacker's node, or null.
    void TakeDamage(float damage, Node* source);
    void Heal(float amount);
    // To the full, however recent the last damage is.
    void Refill();
    void HandleDeath(Node* killer) const;

    bool CanPickup() const { return CurrentHealth < MaxHealth; }
    float GetRatio() const { return CurrentHealth / MaxHealth; }
    bool IsCritical() const { return GetRatio() < 1; }

    float MaxHealth = 10;
    // With the amount lost, or gained.
    Callback<float, Node*> OnDamaged;
    Callback<float> OnHealed;
    // For every hit that leaves nothing.
    Callback<Node*> OnDie;
    float CurrentHealth = 0;
    bool Invincible = false;

private:
    void Start() override { CurrentHealth = MaxHealth; }

    // Gives the change that was really made.
    float ChangeBy(float amount);
    void Gain(float amount);

    double TakeDamageTime = 0;
};
