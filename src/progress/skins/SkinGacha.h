// The odds of the skin shop's draw.
#pragma once

#include <vector>

#include "progress/rewards/RewardEndGame.h"

namespace SkinGacha {

inline constexpr int kPrice = 1000;

// For a roll in 0..1.
TypeEquipment KindFor(float roll);
// One of the locked skins in `pool`, or a consolation in a currency. Grants nothing.
RewardEndGame Draw(TypeEquipment kind, const std::vector<int>& pool, float roll);

}  // namespace SkinGacha
