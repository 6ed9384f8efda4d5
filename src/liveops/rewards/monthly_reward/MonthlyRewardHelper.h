// The saved month of the thirty-day calendar, which follows the seven-day one when that does not loop.
#pragma once

#include <array>
#include <string>

#include "platform/DateTime.h"
#include "progress/rewards/InfoPackage.h"

class JsonFields;

namespace Nimbrel::Reward::MonthlyReward {
namespace MonthlyRewardHelper {

inline constexpr int MONTHLY_REWARD_TOTAL_DAY = 30;
inline constexpr char MISSING_MONTHLY_REWARD[] = "missing_monthly_reward";

// A new one is a month that starts now. All times are UTC.
struct MonthlyRewardInfo {
    // The last showing, which decides what day it is.
    DateTime _timeLogin = DateTime::UtcNow();
    DateTime _timeStart = _timeLogin;
    DateTime _timeEnd = _timeStart.AddDays(MONTHLY_REWARD_TOTAL_DAY);
    // A bit for each claimed day.
    int64_t _packStatus = 0;
    // The day whose bonus is open, or 0.
    int _isToDayClaimBonus = 1;

    void Fields(JsonFields& f);
};

MonthlyRewardInfo GetMonthlyRewardInfo();
void SetMonthlyRewardInfo(const MonthlyRewardInfo& info);

// Today's number, from 1. It is no day of the month when the clock was set back before its start.
int GetDayClaim();
bool IsDayOfMonth(int day);
bool GetClaimedPack(int packID);
void SetClaimedPack(int packID);
// A day's bonus opens with the day, and closes when it is taken.
bool IsTodayBonus();
void IncreaseDayBonus();
// Moves on to today, and starts a new month when this one is over.
void CheckResetReward();
// To the next UTC midnight.
TimeSpan GetTimeRemaining();

}  // namespace MonthlyRewardHelper

struct DayPackInfo {
    int day = 0;
    DataElementGift rewardData;
};

struct MonthlyRewardData {
    std::array<DayPackInfo, MonthlyRewardHelper::MONTHLY_REWARD_TOTAL_DAY> monthlyRewardData;

    static MonthlyRewardData Load();
};

}  // namespace Nimbrel::Reward::MonthlyReward

namespace MonthlyRewardHelper = Nimbrel::Reward::MonthlyReward::MonthlyRewardHelper;
