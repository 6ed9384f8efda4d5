// The lucky wheel's remote settings, and the stage at which its next free spin falls due.
#pragma once

#include <string>

class JsonFields;

namespace Nimbrel::Reward::LuckyWheel {

struct LuckyWheelData {
    int LevelNextSpin = 0;

    void Fields(JsonFields& f);
};

namespace LuckyWheelHelper {

// The keys of the remote dictionary
inline constexpr char ActiveNewWheel[] = "active_new_wheel";
inline constexpr char LevelUnlockWheel[] = "level_unlock_wheel";
inline constexpr char NumberLevelLoop[] = "number_level_loop";

// Dynamic events
inline constexpr char EVENT_PURCHASE[] = "spin_premium";
inline constexpr char EVENT_UPDATE_PROGRESS[] = "update_progress_wheel";

// False selects the first wheel.
bool USE_NEW_WHEEL();
// The button shows from the stage after this one.
int LEVEL_UNLOCK_WHEEL();
// The stages between two free spins.
int STEP_LOOP_WHEEL();
// Read anew each time. What the remote dictionary lacks, or cannot be read of it, is the default.
int GetValueSave(const std::string& key);

// The saved stage from which the next free spin is due.
int GetWheelData();
void SetLuckyData(int levelDone);
inline int LevelNextSpin() {
    return GetWheelData();
}
inline void SetLevelNextSpin(int stage) {
    SetLuckyData(stage);
}
// Towards the next free spin, which is due at STEP_LOOP_WHEEL.
int Progress();

}  // namespace LuckyWheelHelper
}  // namespace Nimbrel::Reward::LuckyWheel

namespace LuckyWheelHelper = Nimbrel::Reward::LuckyWheel::LuckyWheelHelper;
