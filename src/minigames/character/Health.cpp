/*
 * Keeps hit points between 0 and MaxHealth and reports the change really made; damage also stamps
 * the time from which Heal counts its wait.
 */
#include "minigames/character/Health.h"

namespace {
constexpr double kHealLockSeconds = 2;
}

float Health::ChangeBy(float amount) {
    // A hit of 5 on 3 points stores 0 and returns -3, so OnDamaged reports 3.
    const float before = std::exchange(CurrentHealth, std::clamp(CurrentHealth + amount, 0.0f, MaxHealth));
    return CurrentHealth - before;
}

void Health::TakeDamage(float damage, Node* source) {
    if (Invincible) return;
    if (const float loss = -ChangeBy(-damage); loss > 0) OnDamaged(loss, source);
    TakeDamageTime = Time::Now();
    HandleDeath(source);
}

void Health::HandleDeath(Node* killer) const {
    if (CurrentHealth <= 0) OnDie(killer);
}

void Health::Heal(float amount) {
    if (Time::Now() - TakeDamageTime >= kHealLockSeconds) Gain(amount);
}

void Health::Refill() {
    Gain(MaxHealth);
}

void Health::Gain(float amount) {
    if (const float gain = ChangeBy(amount); gain > 0) OnHealed(gain);
}
