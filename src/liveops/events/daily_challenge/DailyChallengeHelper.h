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

// Days count from 1; bit d - 1 stands for day d.
int64_t GetCompleteDays();
void SetCompleteDay(int day);
bool CheckCompleteDay(int day);
int CountCompleteDay();
// The days up to today that are still open.
int CountAvailableDays();

// Bit i stands for entry i of the reward track.
int32_t GetReceiveRewards();
bool CheckReceiveReward(int milestone);
void SetReceiveReward(int milestone);

// When a daily stage was last started.
DateTime GetPlayerEngagementTime();
void SetPlayerEngagmentDateTime();

}  // namespace Nimbrel::Challenge::Monthly::DailyChallengeHelper
