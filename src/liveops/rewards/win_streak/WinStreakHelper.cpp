/*
 * Stores the win streak as a length with the time it was written, and lets it lapse when that time
 * is more than half a day old. No timer does this: AfterLapse applies it when the length or the
 * time is asked for, so a read can write. Setting a length goes through Store, which stamps the
 * present time and so starts the half day again.
 */
#include "liveops/rewards/win_streak/WinStreakHelper.h"

#include <algorithm>

#include "core/config/CorvaneRemoteConfig.h"
#include "core/flow/StageData.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace Nimbrel::Reward::WinStreak {

namespace {

constexpr char kDataKey[] = "WinStreakData";
constexpr char kReliableKey[] = "WinStreakReliable";
constexpr char kExplainedKey[] = "WinStreakFirstTime";
constexpr double kLapseDays = 0.5;

WinStreakData Store(int length) {
    WinStreakData data{length, DateTime::Now().ToString()};
    WinStreakHelper::SetWinStreakData(data);
    return data;
}

WinStreakData AfterLapse() {
    const WinStreakData data = WinStreakHelper::GetWinStreakData();
    const auto written = DateTime::Parse(data.StreakStartTime);
    // An unreadable time costs the player nothing.
    if (!written) return Store(data.CurrentStreak);
    // The limit is twelve hours: a streak of 4 written 13 hours ago becomes 0, while at 11 hours
    // it is returned with its old time.
    return DateTime::Now() - *written > TimeSpan::FromDays(kLapseDays) ? Store(0) : data;
}

}  // namespace

void WinStreakData::Fields(JsonFields& f) {
    f("CurrentStreak", CurrentStreak);
    // Below INT32_MAX, so that CountWin can add 1 without overflow.
    f.Check(CurrentStreak >= 0 && CurrentStreak < INT32_MAX, "CurrentStreak", "is out of range");
    f("StreakStartTime", StreakStartTime);
}

WinStreakRewardData WinStreakRewardData::Load() {
    return Json::LoadAsset("tables/win_streak.json").As<WinStreakRewardData>();
}

void WinStreakRewardData::Fields(JsonFields& f) {
    f.Required("Rewards", Rewards);
    f.Check(std::ssize(Rewards) >= kMilestones, "Rewards", "needs a bundle for each milestone");
    f.Required("Sales", Sales);
    // This holds for an empty list too; the count in the check below catches that.
    const bool isFilled = std::ranges::none_of(Sales, [](const auto& sale) { return sale.listRewardPack.empty(); });
    f.Check(std::ssize(Sales) == kSales && isFilled, "Sales", "needs three bundles, none of them empty");
}

namespace WinStreakHelper {

float START_STREAK() {
    return static_cast<float>(CorvaneRemoteConfig::GetIntConfig("winstreak_min_level", 7));
}

bool IsUnlocked() {
    return START_STREAK() <= static_cast<float>(StageData::DisplayStage());
}

int GetWinStreakLength() {
    return AfterLapse().CurrentStreak;
}

DateTime GetWinStreakSetTime() {
    // AfterLapse returns a time it has just parsed or one that Store has just written, so a value
    // is expected here.
    return *DateTime::Parse(AfterLapse().StreakStartTime);
}

void SetWinStreakLength(int length) {
    Store(length);
    Log::Info("Set win streak length {}", length);
}

// The raw record, without the lapse. With none saved, a streak of 0 is written and returned.
WinStreakData GetWinStreakData() {
    const auto saved = Prefs::GetRecord<WinStreakData>(kDataKey);
    return saved ? *saved : Store(0);
}

void SetWinStreakData(const WinStreakData& data) {
    Prefs::SetRecord(kDataKey, data);
}

bool GetWinStreakReliable() {
    return Prefs::GetBool(kReliableKey);
}

void SetWinStreakReliable(bool isReliable) {
    Prefs::SetBool(kReliableKey, isReliable);
}

void DropIfUnreliable() {
    if (GetWinStreakReliable()) return;
    SetWinStreakLength(0);
    // Set after the drop, so that the next call leaves the streak alone.
    SetWinStreakReliable(true);
}

void CountWin() {
    if (!IsUnlocked()) return;
    // The read applies the lapse first, so a win after a lapsed streak of 4 gives 1, not 5.
    SetWinStreakLength(GetWinStreakLength() + 1);
    SetWinStreakReliable(true);
}

bool GetFirstWinStreak() {
    return Prefs::GetInt(kExplainedKey) == 0;
}

void SetFirstWinStreak(bool isFirst) {
    // The key holds the opposite of isFirst: that the streak has been explained.
    Prefs::SetBool(kExplainedKey, !isFirst);
}

}  // namespace WinStreakHelper
}  // namespace Nimbrel::Reward::WinStreak
