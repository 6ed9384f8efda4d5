// The names of everyone the game makes up: rivals in rankings and races, and the player's first name.
#pragma once

#include <string>
#include <vector>

namespace NameGenerator {

// The nickname table. Formulas pick from it by position, so its order is fixed.
const std::vector<std::string>& Names();

// A name such as SwiftTiger100 that has not been handed out since the last reset.
std::string GetNameRace();
// The same seed always gives the same name.
std::string GetNameRace(int seed);
void ResetNameRace();

}  // namespace NameGenerator
