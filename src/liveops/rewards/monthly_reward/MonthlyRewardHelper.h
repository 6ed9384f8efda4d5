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
class MonthlyRewardInfo {
public:
    DateTime GetTimeLogIn() const { return _timeLogin; }
    void SetTimeLogin(DateTime time) { _timeLogin = time; }
    DateTime GetTimeStart() const { return _timeStart; }
    void SetTimeStart(DateTime time) { _timeStart = time; }
    DateTime GetTimeEnd() const { return _timeEnd; }
    void SetTimeEnd(DateTime time) { _timeEnd = time; }
    int64_t GetPacksStatus() const { return _packStatus; }
    void SetPacksStatus(int64_t bits) { _packStatus = bits; }
    int GetDayBonus() const { return _isToDayClaimBonus; }
    void SetDayBonus(int day) { _isToDayClaimBonus = day; }
    void Fields(JsonFields& f);

private:
    // The last showing, which decides what day it is.
    DateTime _timeLogin = DateTime::UtcNow();
    DateTime _timeStart = _timeLogin;
    DateTime _timeEnd = _timeStart.AddDays(MONTHLY_REWARD_TOTAL_DAY);
    // A bit for each claimed day.
    int64_t _packStatus = 0;
    // The day whose bonus is open, or 0.
    int _isToDayClaimBonus = 1;
};

MonthlyRewardInfo GetMonthlyRewardInfo();
void SetMonthlyRewardInfo(const MonthlyRewardInfo& info);

DateTime GetTimeLogin();
void SetTimeLogin(DateTime time);
// Whether the UTC date has moved past that one. True for a text that is no date.
bool CheckNewDay(const std::string& stringTimeCheck);

// Today's number, from 1. It is no day of the month when the clock was set back before its start.
int GetDayClaim();
bool IsDayOfMonth(int day);
bool GetClaimedPack(int packID);
void SetClaimedPack(int packID);
bool IsToDayPackClaimed();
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
