// What the player has done in this month's daily challenge. A record of any other month reads as empty.
#pragma once

#include <cstdint>

#include "platform/DateTime.h"

namespace Nimbrel::Challenge::Monthly::DailyChallengeHelper {

inline constexpr char kStartEvent[] = "daily_challenge_start";
// The statistic that holds the MonthNumber of the day being played.
inline constexpr char kPlayedMonth[] = "DailyChallengeMonth";

// Different for every month of every year.
int MonthNumber(DateTime date);
DateTime FirstOfMonth(int monthNumber);
int ThisMonth();

// Days count from 1; bit d - 1 stands for day d. Without a month, of this month.
int64_t GetCompleteDays(int month = ThisMonth());
// A day started before its month ended counts for that month. False, and nothing kept, when a later month has begun its
// own record: the month is over, or the clock was put back.
bool SetCompleteDay(int day, int month = ThisMonth());
// The day that a won daily level counted for, its month, and whether the month still took it.
struct WonDay {
    int day = 0;
    int month = 0;
    bool isKept = false;
};
// In the frame that decides the win: marks the day that was played as done. The month may have ended during the level;
// a day not started from the calendar counts for this month.
void CountWin();
// What the last win counted, for the win screen to show.
const WonDay& LastWin();
bool CheckCompleteDay(int day);
int CountCompleteDay(int month = ThisMonth());
// The days up to today that are still open: none while the month is closed.
int CountAvailableDays();
// A later month has begun its own record, as when the clock was put back: no day played now could count, so none is
// sold or played.
bool IsClosedByALaterMonth();

// Bit i stands for entry i of the reward track.
int32_t GetReceiveRewards(int month = ThisMonth());
bool CheckReceiveReward(int milestone, int month = ThisMonth());
// False as SetCompleteDay is.
bool SetReceiveReward(int milestone, int month = ThisMonth());

// When a daily stage was last started.
DateTime GetPlayerEngagementTime();
void SetPlayerEngagmentDateTime();

}  // namespace Nimbrel::Challenge::Monthly::DailyChallengeHelper
