/*
 * Keeps the login track in the preferences as three entries: the steps taken, a bit mask of opened
 * chests and the time it was last shown. The chest table is loaded from a JSON asset and checked
 * on the way in.
 */
#include "liveops/rewards/login_track/ThirtyDayHelper.h"

#include <algorithm>

#include "liveops/UtcDay.h"
#include "platform/Prefs.h"

namespace Nimbrel::Reward::ThirstyDayReward {

void ThresholdInfo::Fields(JsonFields& f) {
    f.Required("thresholdID", thresholdID);
    f.Required("threshold", threshold);
    // The bar ends at MaxDay, so a chest beyond it could never be reached.
    f.Check(threshold > 0 && threshold <= ThirtyDayHelper::MaxDay, "threshold", "is not on the track");
    f.Required("DataElementGifts", DataElementGifts);
}

ThresholdDataAsset ThresholdDataAsset::Load() {
    return {Json::LoadAsset("tables/login_track.json").As<std::vector<ThresholdInfo>>()};
}

}  // namespace Nimbrel::Reward::ThirstyDayReward

namespace ThirtyDayHelper {

namespace {

constexpr char DayClaimRewardCount[] = "DayClaimRewardCount";
constexpr char ThresholdsClaimedStatus[] = "ThresholdsClaimedStatus";
constexpr char TimeLogin[] = "TimeLoginThirstyDayReward";

// The mask keeps the shift within 0 to 31. ID 3 gives 8, while 33 gives the same bit as 1, so IDs
// must differ in their low five bits.
int BitOf(int chestID) {
    return 1 << (chestID & 31);
}

}  // namespace

int GetDayClaimRewardCount() {
    // A saved count outside the track reads as its nearest end.
    return std::clamp(Prefs::GetInt(DayClaimRewardCount), 0, MaxDay);
}

void SetDayClaimReward(int value) {
    Prefs::SetInt(DayClaimRewardCount, value);
}

bool GetThresholdClaimed(int chestID) {
    return (Prefs::GetInt(ThresholdsClaimedStatus) & BitOf(chestID)) != 0;
}

void SetThresholdClaimed(int chestID) {
    Prefs::SetInt(ThresholdsClaimedStatus, Prefs::GetInt(ThresholdsClaimedStatus) | BitOf(chestID));
}

std::string GetTimeLoginThirstyDayReward() {
    return Prefs::GetString(TimeLogin);
}

void SetTimeLoginThirstyDayReward(const std::string& time) {
    Prefs::SetString(TimeLogin, time);
}

bool CheckNewDay(const std::string& stringTimeCheck) {
    return UtcDay::IsAfter(stringTimeCheck);
}

void CheckResetThirtyDayReward() {
    // Both conditions are needed: an unfinished track carries on over missed days, and a full one
    // stays on show for the rest of its day.
    if (!CheckNewDay(GetTimeLoginThirstyDayReward()) || GetDayClaimRewardCount() < MaxDay) return;
    SetDayClaimReward(0);
    Prefs::SetInt(ThresholdsClaimedStatus, 0);
}

// Clears the steps and chests but leaves the login time.
void ResetMonth() {
    Prefs::DeleteKey(DayClaimRewardCount);
    Prefs::DeleteKey(ThresholdsClaimedStatus);
}

}  // namespace ThirtyDayHelper
