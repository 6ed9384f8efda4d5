#include "liveops/events/daily_challenge/DailyChallengeHelper.h"

#include <bit>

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
Record OfThisMonth(const char* key) {
    const auto record = Prefs::GetRecord<Record>(key);
    return record && MonthNumber(record->timeStamp) == MonthNumber(DateTime::Now()) ? *record : Record{};
}

int64_t DayBit(int day) {
    return int64_t{1} << (day - 1);
}

int32_t RewardBit(int milestone) {
    return static_cast<int32_t>(1u << (milestone % 32));
}

}  // namespace

int MonthNumber(DateTime date) {
    return date.Year() * 12 + date.Month();
}

int64_t GetCompleteDays() {
    return OfThisMonth<DailyChallengeDayData>(kDaysKey).completeInMonth;
}

void SetCompleteDay(int day) {
    Prefs::SetRecord(kDaysKey, DailyChallengeDayData{GetCompleteDays() | DayBit(day)});
}

bool CheckCompleteDay(int day) {
    return GetCompleteDays() & DayBit(day);
}

int CountCompleteDay() {
    return std::popcount(static_cast<uint64_t>(GetCompleteDays()));
}

int CountAvailableDays() {
    const int64_t untilToday = DayBit(DateTime::Now().Day() + 1) - 1;
    return std::popcount(static_cast<uint64_t>(untilToday & ~GetCompleteDays()));
}

int32_t GetReceiveRewards() {
    return OfThisMonth<DailyChallengeRewardData>(kRewardsKey).rewardReceived;
}

bool CheckReceiveReward(int milestone) {
    return GetReceiveRewards() & RewardBit(milestone);
}

void SetReceiveReward(int milestone) {
    Prefs::SetRecord(kRewardsKey, DailyChallengeRewardData{GetReceiveRewards() | RewardBit(milestone)});
}

DateTime GetPlayerEngagementTime() {
    return Prefs::GetDate(kEngagementKey, DateTime::Now().AddDays(-7));
}

void SetPlayerEngagmentDateTime() {
    Prefs::SetDate(kEngagementKey, DateTime::Now());
}

}  // namespace Nimbrel::Challenge::Monthly::DailyChallengeHelper
