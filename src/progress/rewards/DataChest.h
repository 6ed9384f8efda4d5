// The catalogue of chests, and the granter through which every reward reaches the player.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "progress/rewards/InfoPackage.h"

struct DataChest {
    // Both by the amount of a CHEST gift.
    std::vector<InfoPackage> listRewardChests;
    std::vector<Sprite> ChestIcons;

    static const DataChest& Get();
    // Throws when a chest holds itself or a later one, which keeps chests from nesting without end.
    static DataChest FromJson(const Json& json);
    // Null for an index that names no chest.
    const InfoPackage* Find(int index) const;

    // Credits each gift in order and shows nothing. The placement tells analytics where the reward came from.
    static void ClaimChest(const InfoPackage& pack, const std::string& placement);
};
