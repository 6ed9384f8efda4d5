// The countries that a player can stand for. A country is an index into each list, and is saved as such.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Sprite.h"

struct FlagData {
    FlagData();
    static const FlagData& Get();

    // In the player's language.
    std::string NameOf(int country) const;

    std::vector<Sprite> flags;
    std::vector<std::string> codes;
    std::vector<std::string> names;
};
