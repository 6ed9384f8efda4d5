// The device's vibration, behind the player's setting.
#pragma once

#include <cstdint>

namespace VibrationUti {

// Reads the saved setting; nothing vibrates before this.
void Init();
bool canVibrate();
void Vibrate(int64_t milliseconds);
// Both save the setting.
void EnableVibration();
void DisableVibration();

}  // namespace VibrationUti
