// One skin, or one amount of a currency, as won from the gacha, a wheel or a challenge.
#pragma once

#include "progress/rewards/TypeEquipment.h"

struct RewardEndGame {
    TypeEquipment Type = TypeEquipment::BG;
    int Id = 0;
    // The wins or spins that earn it.
    int NumberWin = 0;
    // A currency's amount, or the gold given in place of a skin that is already owned.
    int NumberCoinReplace = 0;
};
