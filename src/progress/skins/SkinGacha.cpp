/*
 * Turns rolls into gacha results and leaves payment and granting to the caller, which passes in
 * the locked skins of the chosen kind.
 */
#include "progress/skins/SkinGacha.h"

#include "platform/Random.h"

namespace SkinGacha {
namespace {

RewardEndGame Currency(TypeEquipment type, int amount) {
    return {.Type = type, .NumberCoinReplace = amount};
}
RewardEndGame Gold() {
    return Currency(TypeEquipment::COIN, Random::Range(500, 1000));
}
RewardEndGame OneOrTwo(TypeEquipment type) {
    return Currency(type, Random::Range(1, 3));
}

}  // namespace

TypeEquipment KindFor(float roll) {
    if (roll < 0.5f) return TypeEquipment::BOLT;
    return roll < 0.75f ? TypeEquipment::PANEL : TypeEquipment::BG;
}

RewardEndGame Draw(TypeEquipment kind, const std::vector<int>& pool, float roll) {
    if (pool.empty()) {
        // With no skin left, an even roll gives gold 70%, tokens 15% and semi tokens 15%.
        if (roll < 0.7f) return Gold();
        return OneOrTwo(roll < 0.85f ? TypeEquipment::TOKEN : TypeEquipment::SEMI_TOKEN);
    }
    // Here gold takes 50%, tokens 15%, semi tokens 15% and a skin the last 20%.
    if (roll < 0.5f) return Gold();
    if (roll <= 0.65f) return Currency(TypeEquipment::TOKEN, Random::Value() > 0.7f ? 2 : 1);
    if (roll <= 0.8f) return OneOrTwo(TypeEquipment::SEMI_TOKEN);
    return {.Type = kind, .Id = Random::Pick(pool)};
}

}  // namespace SkinGacha
