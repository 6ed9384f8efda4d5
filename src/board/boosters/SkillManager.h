// The player's stock of each booster.
#pragma once

#include "board/boosters/Booster.h"

namespace SkillManager {

int GetSkillTurn(Booster booster);
// Announces the change with OnEquipBooster.
void SetSkillTurn(Booster booster, int count);
// The remote starting stock of a kind that new players are given.
int GetDefaultBoosterCount(Booster booster);

}  // namespace SkillManager
