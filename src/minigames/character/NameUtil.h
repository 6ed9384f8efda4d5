// The names of the character game's figures.
#pragma once

#include "minigames/records/PlayerName.h"

class Character;

namespace NameUtil {

// Forgets who is called what.
void Init();
// A computer's figure keeps its name, and shares it only once every name is taken.
std::string GetName(const Character& character);

}  // namespace NameUtil
