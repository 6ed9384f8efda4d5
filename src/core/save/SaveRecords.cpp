/*
 * Turns the save records into JSON and back, and works out the daily payouts. Each Fields method
 * serves both directions, so a field has one name for reading and writing. A payout starts in
 * DailyExtraData::Add, accrues by the calendar in Accrued, and is settled by TakeDue. These
 * methods change only the record in memory; the caller has to save it.
 */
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
    // A number that matches no LevelType leaves the current value in place.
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

void DailyPayout::Fields(JsonFields& f) {
    f("amount", amount);
    f("received", received);
    f("total", total);
    f("time", time);
}

void DailyExtraData::Fields(JsonFields& f) {
    f.ReadableItems("packs", packs);
    // Earlier versions kept a single payout, which a further pack added to, in the record itself.
    if (f.Reading() && packs.empty()) {
        DailyPayout single;
        single.Fields(f);
        // A record without the old fields leaves the total at 0 and so adds no payout.
        if (single.total > 0) packs.push_back(single);
    }
}

namespace {

// The part of the total that is due by today; without a readable end, what was paid.
int64_t Accrued(const DailyPayout& payout) {
    const auto end = DateTime::Parse(payout.time);
    if (!end) return payout.received;
    // Take 10 a day for 3 days: total 30, ending at today + 3. On the first day 2 days are left,
    // so 30 - 20 = 10 has accrued; then 20, then 30. After the end daysLeft is negative, and the
    // limit keeps the result at 30.
    const int64_t daysLeft = (*end - DateTime::Today()).Days() - 1;
    return std::min<int64_t>(payout.total - daysLeft * payout.amount, payout.total);
}

}  // namespace

// If the device's date is set back, less has accrued than was paid; that counts as nothing due and
// not as a debt.
int DailyPayout::Due() const {
    return static_cast<int>(std::max<int64_t>(0, Accrued(*this) - received));
}

// A second call on the same day returns 0, because `received` has caught up with what has accrued.
int DailyExtraData::TakeDue() {
    int64_t due = 0;
    for (DailyPayout& payout : packs) {
        const int owed = payout.Due();
        payout.received += owed;
        due += owed;
    }
    std::erase_if(packs, [](const DailyPayout& payout) { return payout.received >= payout.total; });
    return static_cast<int>(std::min<int64_t>(due, INT32_MAX));
}

void DailyExtraData::Add(int dailyAmount, double days) {
    // A part of a day counts as a whole one, for the total and the end alike: 2.5 days pay 3 times
    // and end at today + 3.
    const double wholeDays = std::ceil(days);
    packs.push_back({.amount = dailyAmount,
                     .received = dailyAmount,
                     .total = dailyAmount * static_cast<int>(wholeDays),
                     .time = DateTime::Today().AddDays(wholeDays).ToString()});
}
