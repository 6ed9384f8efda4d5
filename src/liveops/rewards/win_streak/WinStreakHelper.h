// The saved count of campaign stages won in a row, and the table of what it earns.
#pragma once

#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "progress/rewards/InfoPackage.h"

class JsonFields;

namespace Nimbrel::Reward::WinStreak {

struct WinStreakData {
    int CurrentStreak = 0;
    // Local time of the last write.
    std::string StreakStartTime;

    void Fields(JsonFields& f);
};

struct WinStreakRewardData {
    static constexpr int kMilestones = 3;
    static constexpr int kSales = 3;

    // Entry k is for a streak of k + 1.
    std::vector<InfoPackage> Rewards;
    // The last starts with the hammer, to which the difficulty assist flies its own.
    std::vector<InfoPackage> Sales;

    static WinStreakRewardData Load();
    void Fields(JsonFields& f);
};

namespace WinStreakHelper {

// The display stage from which wins count.
float START_STREAK();
bool IsUnlocked();

// Both first clear a streak that has not changed for more than half a day.
int GetWinStreakLength();
DateTime GetWinStreakSetTime();
void SetWinStreakLength(int length);
WinStreakData GetWinStreakData();
void SetWinStreakData(const WinStreakData& data);

// False from the start of a campaign level until a counted win, so that leaving by any way ends the streak.
bool GetWinStreakReliable();
void SetWinStreakReliable(bool isReliable);
void DropIfUnreliable();
// After the display stage has moved on.
void CountWin();

// True until the explanation has been shown.
bool GetFirstWinStreak();
void SetFirstWinStreak(bool isFirst);

}  // namespace WinStreakHelper
}  // namespace Nimbrel::Reward::WinStreak

namespace WinStreakHelper = Nimbrel::Reward::WinStreak::WinStreakHelper;
