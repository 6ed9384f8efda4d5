// Finds a solution in the board model that does not hang on luck or on the player's pace.
#pragma once

#include <optional>

#include "levels/Rehearsal.h"

namespace levels {

// It takes no longer than `seconds` at the brisk pace. Each seed searches differently.
std::optional<Solution> FindSolution(const LevelData& level, float seconds, uint64_t seed);

}  // namespace levels
