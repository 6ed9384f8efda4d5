#include "core/save/SaveRecords.h"

#include <fmt/format.h>

#include "platform/Json.h"

void DataLevel::Fields(JsonFields& f) {
    f("level", level);
    // Kept as its number, not its name.
    int type = static_cast<int>(levelType);
    f("levelType", type);
    if (f.Reading()) levelType = ParseEnum<LevelType>(type).value_or(levelType);
    f("levelCountToBonus", levelCountToBonus);
    f("bonusStepInterstitialIndex", bonusStepInterstitialIndex);
    f("bonusLevelIndex", bonusLevelIndex);
    f("displayLevel", displayLevel);
    f("isKeyCollected", isKeyCollected);
}

std::string DataLevel::ToString() const {
    return fmt::format(
        "level: {}, levelType: {}, levelCountToBonus: {}, bonusStepInterstitialIndex: {}, bonusLevelIndex: {}, "
        "displayLevel: {}, isKeyCollected: {}",
        level, EnumName(levelType), levelCountToBonus, bonusStepInterstitialIndex, bonusLevelIndex, displayLevel,
        isKeyCollected ? "True" : "False");
}

void TimeBonusData::Fields(JsonFields& f) {
    f("Amount", Amount);
    f.Moment("ExpireTime", ExpireTime);
}

void DailyExtraData::Fields(JsonFields& f) {
    f("amount", amount);
    f("received", received);
    f("total", total);
    f("time", time);
}
