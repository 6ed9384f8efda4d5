// The remote thresholds of the help that a player gets after failing.
#pragma once

#include "core/config/PlayerSegmentation.h"

namespace DifficultyHelper {

int MIN_LEVEL_REMOVE_BAR();
int NUMBER_OF_BAR_REMOVE();
int MIN_LEVEL_ADDHOLE();

// The attempt from which bars are taken away.
int GetNumberLoseCount(PlayerSegmentation::PlayerType type);
// The failures that must be exceeded for the secret holes. A remote table that is of no use gives the default.
int GetNumberLoseCountAddHole(PlayerSegmentation::PlayerType type);

}  // namespace DifficultyHelper
