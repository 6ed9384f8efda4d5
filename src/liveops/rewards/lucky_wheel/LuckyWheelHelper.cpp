/*
 * Answers how the lucky wheel is configured and how near the next free spin is. Settings come from
 * the remote dictionary with a built-in default for each key, and the due stage is a saved record
 * that the current display stage is measured against.
 */
#include "liveops/rewards/lucky_wheel/LuckyWheelHelper.h"

#include <algorithm>
#include <map>

#include "core/config/CorvaneRemoteConfig.h"
#include "core/flow/StageData.h"
#include "platform/Prefs.h"

namespace Nimbrel::Reward::LuckyWheel {

void LuckyWheelData::Fields(JsonFields& f) {
    f("LevelNextSpin", LevelNextSpin);
}

namespace LuckyWheelHelper {

namespace {

using Dictionary = std::map<std::string, int>;

constexpr char kRemoteKey[] = "lucky_wheel_dictionary";
constexpr char kDataKey[] = "lucky_data";
// Keeps sums of stages within an int.
constexpr int kLongestLoop = 1'000'000;

Dictionary DefaultSettings() {
    return {{ActiveNewWheel, 1}, {LevelUnlockWheel, 10}, {NumberLevelLoop, 10}};
}

// A negative saved stage is read as one full loop ahead: at stage 12 with a loop of 10 it gives
// 22.
int DataNormalization(int stage) {
    return stage >= 0 ? stage : StageData::DisplayStage() + STEP_LOOP_WHEEL();
}

}  // namespace

int GetValueSave(const std::string& key) {
    const auto& luckyWheelDictionary = CorvaneRemoteConfig::GetJsonConfig<Dictionary>(kRemoteKey);
    // A key missing from the remote dictionary must be in DefaultSettings, since at() throws on an
    // unknown one.
    return luckyWheelDictionary && luckyWheelDictionary->contains(key) ? luckyWheelDictionary->at(key)
                                                                       : DefaultSettings().at(key);
}

bool USE_NEW_WHEEL() {
    return GetValueSave(ActiveNewWheel) == 1;
}

int LEVEL_UNLOCK_WHEEL() {
    return GetValueSave(LevelUnlockWheel);
}

int STEP_LOOP_WHEEL() {
    return std::clamp(GetValueSave(NumberLevelLoop), 0, kLongestLoop);
}

int GetWheelData() {
    if (const auto saved = Prefs::GetRecord<LuckyWheelData>(kDataKey)) return DataNormalization(saved->LevelNextSpin);
    // With no record yet, 0 is saved, which makes the first free spin due at once.
    SetLuckyData(0);
    return 0;
}

void SetLuckyData(int levelDone) {
    Prefs::SetRecord(kDataKey, LuckyWheelData{levelDone});
}

// Stops at the loop length once the spin is due. With a loop of 10 and a spin due at stage 20,
// stage 15 gives 10 - 5 = 5, and stage 20 or later gives 10.
int Progress() {
    return STEP_LOOP_WHEEL() + std::min(StageData::DisplayStage() - LevelNextSpin(), 0);
}

}  // namespace LuckyWheelHelper
}  // namespace Nimbrel::Reward::LuckyWheel
