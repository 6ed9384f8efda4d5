/*
 * Keeps the calendar's progress in Prefs and works out from it what can be claimed now. One record
 * holds the next day, the time it opens and the week's table; the last doubled day, the looped
 * weeks and the multiplier have keys of their own. Each question reads the record afresh, so a
 * change counts only once it is saved. A free claim moves the day on and sets the next UTC
 * midnight, and the state follows from comparing that time with the clock.
 */
#include "liveops/rewards/daily_reward/DailyRewardStore.h"

#include "core/config/Constants.h"
#include "core/config/CorvaneRemoteConfig.h"
#include "core/flow/StageData.h"
#include "liveops/UtcDay.h"
#include "liveops/rewards/monthly_reward/MonthlyRewardHelper.h"
#include "platform/Prefs.h"
#include "progress/rewards/EnumUti.h"

namespace {

constexpr char kDataKey[] = "DATA_DAILY_REWARD";
constexpr char kDoubledKey[] = "DAILY_REWARD_X2";
constexpr char kWeekKey[] = "DAILY_REWARD_WEEK";
constexpr char kMultiplierKey[] = "DailyMul";

}  // namespace

void DailyRewardContent::Fields(JsonFields& f) {
    f.Required("ListDataRewards", ListDataRewards);
}

void DailyRewardData::Fields(JsonFields& f) {
    f("DayIndex", DayIndex);
    // Day 8 is kept, as it means a finished week. The clamp also keeps the table lookups in range,
    // whatever was stored.
    if (f.Reading()) DayIndex = std::clamp(DayIndex, 1, DailyRewardContent::kDays + 1);
    f("NextDay", NextDay);
    f("NextDayString", NextDayString);
    f("RewardContentIndex", RewardContentIndex);
}

namespace Nimbrel::Qel {

using namespace PerrinHelper;

void PlayerDataManager::Build() {
    const Json weeks = Json::LoadAsset("tables/daily_rewards.json");
    // WeekOf falls back to week 0, so that week has to exist.
    if (weeks.Size() == 0) weeks.Fail("needs at least one week");
    weeks.ReadInto(DailyRewardContent);
}

int PlayerDataManager::MIN_LEVEL() {
    return CorvaneRemoteConfig::GetIntConfig("min_level_daily_reward", 3);
}

bool PlayerDataManager::IsOffered() const {
    return StageData::DisplayStage() >= MIN_LEVEL() && !GetDailyRewardData().IsFinished();
}

bool PlayerDataManager::IsFirstDayDailyReward() const {
    return Prefs::GetString(kDataKey).empty();
}

DailyRewardData PlayerDataManager::GetDailyRewardData() const {
    // With no record, day 1 is claimable at once. Now is local time, but two days back is in the
    // past whatever the zone's offset.
    return Prefs::GetRecord<DailyRewardData>(kDataKey).value_or(
        DailyRewardData{.NextDay = ToUnixTimestampNormal(DateTime::Now().AddDays(-2))});
}

void PlayerDataManager::SaveDailyRewardData(DailyRewardData data) {
    // Rewritten from NextDay on each save, so a string set by the caller is lost. Only the number
    // is compared with the clock.
    data.NextDayString = ParseUnixTimestampNormal(data.NextDay).ToString();
    Prefs::SetRecord(kDataKey, data);
}

void PlayerDataManager::ClearDailyRewardData() {
    Prefs::DeleteKey(kDataKey);
}

int PlayerDataManager::WeekOf(const DailyRewardData& data) const {
    const int index = data.RewardContentIndex;
    // A stored index can outlive its table: index 4 with only 3 weeks left reads week 0.
    return index >= 0 && index < std::ssize(DailyRewardContent) ? index : 0;
}

const ::DailyRewardContent& PlayerDataManager::GetDailyRewardContent() const {
    return DailyRewardContent[WeekOf(GetDailyRewardData())];
}

void PlayerDataManager::SetDailyRewardContent(DailyRewardData& currentData) const {
    // With 3 weeks the index goes 0, 1, 2 and back to 0. Only the caller's copy changes, so the
    // caller has to save it.
    currentData.RewardContentIndex = (WeekOf(currentData) + 1) % static_cast<int>(DailyRewardContent.size());
}

DailyRewardState PlayerDataManager::GetDailyRewardState() {
    // Read before CheckLoopDailyReward, which can move NextDay on to the next midnight.
    const bool isNewDay = ToUnixTimestampNormal(DateTime::UtcNow()) >= GetDailyRewardData().NextDay;
    CheckLoopDailyReward();
    const DailyRewardData data = GetDailyRewardData();
    if (isNewDay) return data.IsFinished() ? DailyRewardState::Early : DailyRewardState::Available;
    // DayIndex is the next day, counted from 1, so the last claimed bundle is two places lower: at
    // 4 it is day 3, index 2. At 1 there is none in this week, and the first test keeps the index
    // from becoming -1.
    const bool canDouble = data.DayIndex > 1 && CanDouble(GetDailyRewardContent().ListDataRewards[data.DayIndex - 2]);
    return canDouble ? DailyRewardState::AvailableX2 : DailyRewardState::Early;
}

bool PlayerDataManager::CanDouble(const InfoPackage& bundle) const {
    // After a claim on the 5th, ClaimedDay is the 5th. A last double on the 4th allows another;
    // once the 5th is stored, the comparison fails until the next claim.
    return GetLastX2Day() < ClaimedDay() && EnumUti::IsDoublable(bundle);
}

void PlayerDataManager::CheckLoopDailyReward() {
    // No claim is made here. The call below takes a finished index from 8 to 9, which still counts
    // as finished, and so resets it to 1 in the next week.
    if (GetDailyRewardData().IsFinished() && Constants::LOOP_DAILY_REWARD() && MonthlyRewardHelper::GetDayClaim() <= 1)
        SetReceiveDailyReward();
}

void PlayerDataManager::SetReceiveDailyReward() {
    DailyRewardData data = GetDailyRewardData();
    ++data.DayIndex;
    if (data.IsFinished() && Constants::LOOP_DAILY_REWARD()) {
        // Capped before the addition, so a count at its maximum stays there and does not overflow.
        SetReceiveWeek(std::min(GetReceiveWeek(), INT32_MAX - 1) + 1);
        SetDailyRewardContent(data);
        data.DayIndex = 1;
    }
    // Counted from today and not from the old NextDay, so missed days do not pile up: day 3
    // claimed five days late still opens day 4 on the following midnight.
    data.NextDay = ToUnixTimestampNormal(UtcDay::Midnight(1));
    SaveDailyRewardData(data);
}

void PlayerDataManager::RenewTimeDailyReward() {
    DailyRewardData data = GetDailyRewardData();
    data.NextDay = ToUnixTimestampNormal(UtcDay::Midnight(-1));
    SaveDailyRewardData(data);
}

TimeSpan PlayerDataManager::GetTimeRemain() {
    return UtcDay::TimeLeft();
}

DateTime PlayerDataManager::GetLastX2Day() const {
    return Prefs::GetDate(kDoubledKey, UtcDay::Midnight(-1));
}

void PlayerDataManager::UpdateLastX2Day() {
    Prefs::SetDate(kDoubledKey, ClaimedDay());
}

// Not today's: the clock may have been moved either way since the claim.
DateTime PlayerDataManager::ClaimedDay() const {
    return ParseUnixTimestampNormal(GetDailyRewardData().NextDay).Date().AddDays(-1);
}

int PlayerDataManager::GetReceiveWeek() const {
    return Prefs::GetInt(kWeekKey);
}

void PlayerDataManager::SetReceiveWeek(int week) {
    Prefs::SetInt(kWeekKey, week);
}

float PlayerDataManager::GetAmountMultiplier() const {
    return Prefs::GetFloat(kMultiplierKey, 1);
}

void PlayerDataManager::SetAmountMultiplier(float mul) {
    Prefs::SetFloat(kMultiplierKey, mul);
}

}  // namespace Nimbrel::Qel
