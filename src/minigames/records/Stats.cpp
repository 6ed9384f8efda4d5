/*
 * Gives the hero's stats one shared lookup, Describe, which pairs each type with its level field
 * and its gain per level. Reading, valuing and upgrading all go through it, so a new stat needs a
 * case there and a line in Fields.
 */
#include "minigames/records/Stats.h"

#include "core/save/PlayerDataManager.h"
#include "platform/Json.h"

namespace {

struct Upgradable {
    // A pointer to member, bound to an object only at use, so const and mutable access share the
    // table.
    int Stats::*level;
    float increasePerLevel;
};

Upgradable Describe(Stats::Type type) {
    using enum Stats::Type;
    switch (type) {
        case Speed: return {&Stats::speed, Stats::SpeedIncreasePerLevel};
        case AtkSpeed: return {&Stats::atkSpeed, Stats::AtkSpeedIncreasePerLevel};
        case HP: return {&Stats::hp, Stats::HPIncreasePerLevel};
        case Damage: return {&Stats::damage, Stats::DamageIncreasePerLevel};
        case Armor: return {&Stats::armor, Stats::armorIncreasePerLevel};
    }
    throw std::out_of_range(fmt::format("type: there is no stat {}", static_cast<int>(type)));
}

}  // namespace

int Stats::GetStat(Type type) const {
    return this->*Describe(type).level;
}

float Stats::GetValue(Type type) const {
    // Speed at level 4 gives 4 * 0.075 = 0.3.
    return static_cast<float>(GetStat(type)) * Describe(type).increasePerLevel;
}

void Stats::Upgrade(Type type) {
    int& level = this->*Describe(type).level;
    // Stops at the top, since signed overflow is undefined.
    if (level < INT32_MAX) ++level;
    Save();
}

void Stats::Fields(JsonFields& f) {
    f("speed", speed);
    f("atkSpeed", atkSpeed);
    f("damage", damage);
    f("hp", hp);
    f("armor", armor);
}

void Stats::Save() const {
    PlayerDataManager::Instance()->SetStats(*this);
}
