// Turns a drawing, which is only screws and pieces, into a puzzle: spare holes, special pieces and a solution.
#pragma once

#include <optional>
#include <vector>

#include "levels/LevelFile.h"

namespace levels {

struct Furnishing {
    int spareHoles = 2;
    bool coveredHole = false;
    bool secretHoles = false;
    // One of each entry.
    std::vector<SpecialKind> specials;
    // How long the solution may take at the brisk pace.
    float seconds = 110;
};

// A board that has a solution already only gets the specials.
// Nothing when no solution was found, or no place for one of the specials.
std::optional<Json> Furnish(Json drawing, const Furnishing& furnishing, uint64_t seed);

// Puts a plain bar that the solution can do without first, where the difficulty assist takes it from.
// False when there is none.
bool OfferBarToAssist(Json& file);

}  // namespace levels
