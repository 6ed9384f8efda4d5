// The saved place on the login track, which goes a step with every daily claim, and the table of its chests.
#pragma once

#include <string>
#include <vector>

#include "progress/rewards/InfoPackage.h"

class JsonFields;

namespace Nimbrel::Reward::ThirstyDayReward {

struct ThresholdInfo {
    // Its bit among the opened chests.
    int thresholdID = 0;
    // The steps needed.
    int threshold = 0;
    InfoPackage DataElementGifts;

    void Fields(JsonFields& f);
};

struct ThresholdDataAsset {
    std::vector<ThresholdInfo> ThresholdInfos;

    static ThresholdDataAsset Load();
};

}  // namespace Nimbrel::Reward::ThirstyDayReward

namespace ThirtyDayHelper {

inline constexpr int MaxDay = 28;

int GetDayClaimRewardCount();
void SetDayClaimReward(int value);
bool GetThresholdClaimed(int chestID);
void SetThresholdClaimed(int chestID);
// When the track was last shown, in UTC.
std::string GetTimeLoginThirstyDayReward();
void SetTimeLoginThirstyDayReward(const std::string& time);

// Whether the UTC date has moved past that one. True for a text that is no date.
bool CheckNewDay(const std::string& stringTimeCheck);
// A full track starts again on a later day than it was last shown.
void CheckResetThirtyDayReward();
void ResetMonth();

}  // namespace ThirtyDayHelper
