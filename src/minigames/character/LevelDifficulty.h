// The numbers that rise from level to level.
#pragma once

#include "core/flow/GameManager.h"
#include "core/save/SaveRecords.h"

// Computes values that climb evenly from level 1 up to a ceiling: with 2, 0.5 and a maximum of 4,
// level 3 gives 3 and level 9 gives 4.
struct LevelDifficulty {
    struct LevelStats {
        float value = 0;
        float increasingValue = 0;
        float maxValue = 0;

        float GetValue(int level) const {
            return std::min(value + increasingValue * static_cast<float>(std::max(level, 1) - 1), maxValue);
        }
        float GetValue() const { return GetValue(GameManager::Instance()->DataLevel().displayLevel); }
    };

    LevelStats weaponSpawnTime;
    LevelStats aiSpeed;
};
