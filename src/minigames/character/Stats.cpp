/*
 * Maps the upgrade levels to their JSON keys, and hands the whole record to the player data on
 * Save.
 */
#include "minigames/character/Stats.h"

#include "core/save/PlayerDataManager.h"
#include "platform/Json.h"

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
