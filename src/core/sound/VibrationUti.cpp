/*
 * Holds a copy of the player's vibration setting for the run, filled by Init() and changed by the
 * two switches, and asks only that copy before it vibrates.
 */
#include "core/sound/VibrationUti.h"

#include "core/save/PlayerDataManager.h"
#include "engine/scene/PerRun.h"
#include "platform/services/Services.h"

namespace VibrationUti {
namespace {

struct State {
    bool canVibrate = false;
};

void Switch(bool isOn) {
    PerRun<State>().canVibrate = isOn;
    PlayerDataManager::Instance()->SetVibrateSetting(isOn);
}

}  // namespace

void Init() {
    PerRun<State>().canVibrate = PlayerDataManager::Instance()->GetVibrateSetting();
}

bool canVibrate() {
    return PerRun<State>().canVibrate;
}

void Vibrate(int64_t milliseconds) {
    // The service takes an int, so the duration must fit one.
    if (canVibrate()) Services::Vibrate(static_cast<int>(milliseconds));
}

void EnableVibration() {
    Switch(true);
}

void DisableVibration() {
    Switch(false);
}

}  // namespace VibrationUti
