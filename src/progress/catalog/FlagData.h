// The countries that a player can stand for. A country is an index into both lists, and is saved as such.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Sprite.h"

struct FlagData {
    FlagData();
    static const FlagData& Get();

    std::vector<Sprite> flags;
    std::vector<std::string> names;
};
