/*
 * Keeps the completed days and the received rewards of one month as bit masks in two stored
 * records. Reads go through OfMonth, which treats a record of another month as empty, and writes
 * go through AddBit, which starts a new record when a later month comes. The timestamp alone tells
 * which month a record belongs to. CountWin marks the played day and leaves the result for LastWin
 * to hand out within the same run.
 */
#include "liveops/events/daily_challenge/DailyChallengeHelper.h"

#include <bit>

#include "core/flow/Statistic.h"
#include "engine/scene/PerRun.h"
#include "platform/Prefs.h"

namespace Nimbrel::Challenge::Monthly::DailyChallengeHelper {
namespace {

constexpr char kDaysKey[] = "dailyChallenge";
constexpr char kRewardsKey[] = "dailyChallengeReceive";
constexpr char kEngagementKey[] = "daily_challenge_last_engage";

struct DailyChallengeDayData {
    int64_t completeInMonth = 0;
    DateTime timeStamp = DateTime::Now();

    void Fields(JsonFields& f) {
        f("completeInMonth", completeInMonth);
        f.RequiredDateText("timeStamp", timeStamp);
    }
};

struct DailyChallengeRewardData {
    int32_t rewardReceived = 0;
    DateTime timeStamp = DateTime::Now();

    void Fields(JsonFields& f) {
        f("rewardReceived", rewardReceived);
        f.RequiredDateText("timeStamp", timeStamp);
    }
};

template <class Record>
Record OfMonth(const char* key, int month) {
    // Reading never clears the stored record; an outdated one stays until AddBit replaces it.
    const auto record = Prefs::GetRecord<Record>(key);
    return record && MonthNumber(record->timeStamp) == month ? *record : Record{};
}

// Sets a bit in the record of a month, stamped now in this month and with the month's first day in another. A later
// month's record is never replaced by an earlier one's.
template <class Record, class Bits>
bool AddBit(const char* key, int month, Bits Record::*bits, Bits bit) {
    const auto stored = Prefs::GetRecord<Record>(key);
    // 0 is below the number of any real month, so a missing record never refuses the bit.
    const int storedMonth = stored ? MonthNumber(stored->timeStamp) : 0;
    if (storedMonth > month) return false;
    Record record = storedMonth == month ? *stored : Record{};
    record.*bits |= bit;
    // A level begun on the last day and won after midnight still adds to the old month, so the
    // stamp must not be today's, or the bits would pass to the new month.
    record.timeStamp = month == ThisMonth() ? DateTime::Now() : FirstOfMonth(month);
    Prefs::SetRecord(key, record);
    return true;
}

int64_t DayBit(int day) {
    return int64_t{1} << (day - 1);
}

int32_t RewardBit(int milestone) {
    // Shifted as unsigned to reach bit 31. Milestones 32 apart share a bit, so they must stay
    // within 0 to 31 to be told apart.
    return static_cast<int32_t>(1u << (milestone % 32));
}

}  // namespace

int MonthNumber(DateTime date) {
    return date.Year() * 12 + date.Month();
}

DateTime FirstOfMonth(int monthNumber) {
    // December of year 2024 has number 24300. Taking 1 off first gives year 2024 and month 12,
    // where a plain division would give 2025 and month 0.
    return {(monthNumber - 1) / 12, (monthNumber - 1) % 12 + 1, 1};
}

int ThisMonth() {
    return MonthNumber(DateTime::Now());
}

int64_t GetCompleteDays(int month) {
    return OfMonth<DailyChallengeDayData>(kDaysKey, month).completeInMonth;
}

bool SetCompleteDay(int day, int month) {
    return AddBit(kDaysKey, month, &DailyChallengeDayData::completeInMonth, DayBit(day));
}

void CountWin() {
    WonDay& won = PerRun<WonDay>();
    // The statistic counts days from 0, the masks from 1.
    won.day = Statistic::GetField(Statistic::DailyChallengeDay) + 1;
    won.month = Statistic::GetField(kPlayedMonth) != 0 ? Statistic::GetField(kPlayedMonth) : ThisMonth();
    won.isKept = SetCompleteDay(won.day, won.month);
}

const WonDay& LastWin() {
    return PerRun<WonDay>();
}

bool CheckCompleteDay(int day) {
    return GetCompleteDays() & DayBit(day);
}

int CountCompleteDay(int month) {
    return std::popcount(static_cast<uint64_t>(GetCompleteDays(month)));
}

int CountAvailableDays() {
    if (IsClosedByALaterMonth()) return 0;
    // Sets the bits of all days up to today: on the 3rd, 8 - 1 = 7. With days 1 and 3 done (mask
    // 5), 7 & ~5 leaves 2, one open day.
    const int64_t untilToday = DayBit(DateTime::Now().Day() + 1) - 1;
    return std::popcount(static_cast<uint64_t>(untilToday & ~GetCompleteDays()));
}

bool IsClosedByALaterMonth() {
    // Reads the record directly, since OfMonth would hide the later month that is looked for.
    const auto stored = Prefs::GetRecord<DailyChallengeDayData>(kDaysKey);
    return stored && MonthNumber(stored->timeStamp) > ThisMonth();
}

int32_t GetReceiveRewards(int month) {
    return OfMonth<DailyChallengeRewardData>(kRewardsKey, month).rewardReceived;
}

bool CheckReceiveReward(int milestone, int month) {
    return GetReceiveRewards(month) & RewardBit(milestone);
}

bool SetReceiveReward(int milestone, int month) {
    return AddBit(kRewardsKey, month, &DailyChallengeRewardData::rewardReceived, RewardBit(milestone));
}

DateTime GetPlayerEngagementTime() {
    // The default lies a week back, so a player who has never started does not count as having
    // started today.
    return Prefs::GetDate(kEngagementKey, DateTime::Now().AddDays(-7));
}

void SetPlayerEngagmentDateTime() {
    Prefs::SetDate(kEngagementKey, DateTime::Now());
}

}  // namespace Nimbrel::Challenge::Monthly::DailyChallengeHelper
