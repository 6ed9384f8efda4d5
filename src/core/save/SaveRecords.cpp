#include "core/save/SaveRecords.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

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

namespace {

// The part of the total that is due by today; without a readable end, what was paid.
int64_t Accrued(const DailyExtraData& extra) {
    const auto end = DateTime::Parse(extra.time);
    if (!end) return extra.received;
    const int64_t daysLeft = (*end - DateTime::Today()).Days() - 1;
    return std::min<int64_t>(extra.total - daysLeft * extra.amount, extra.total);
}

}  // namespace

int DailyExtraData::Due() const {
    return static_cast<int>(std::max<int64_t>(0, Accrued(*this) - received));
}

void DailyExtraData::Add(int dailyAmount, double days) {
    const int64_t due = Due();
    const int64_t stillToCome = std::max<int64_t>(0, total - (received + due));
    const int64_t bought = int64_t{dailyAmount} * static_cast<int64_t>(std::ceil(days));
    const int64_t toCome = stillToCome + bought - dailyAmount;
    amount = stillToCome > 0 ? std::max(amount, dailyAmount) : dailyAmount;
    received += dailyAmount;
    total = static_cast<int>(received + due + toCome);
    const int64_t daysToCome = amount > 0 ? (toCome + amount - 1) / amount : 0;
    time = DateTime::Today().AddDays(static_cast<double>(daysToCome + 1)).ToString();
}
