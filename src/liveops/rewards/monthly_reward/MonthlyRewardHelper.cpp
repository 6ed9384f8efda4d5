/*
 * Keeps the player's month as one record in the preferences and answers questions about it.
 * Nothing is cached: each question loads the record, and each change goes through Edit, which
 * loads, changes and saves it whole. The current day comes from the saved login time and not from
 * the clock, so CheckResetReward has to run before a new date counts.
 */
#include "liveops/rewards/monthly_reward/MonthlyRewardHelper.h"

#include "core/events/EventBroker.h"
#include "liveops/UtcDay.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace Nimbrel::Reward::MonthlyReward {

MonthlyRewardData MonthlyRewardData::Load() {
    const Json table = Json::LoadAsset("tables/monthly_rewards.json");
    MonthlyRewardData data;
    if (table.Size() != std::ssize(data.monthlyRewardData)) table.Fail("needs a gift for each of the 30 days");
    for (int i = 0; i < table.Size(); ++i) {
        const auto gifts = InfoPackage::FromJson(table[i]).listRewardPack;
        if (gifts.size() != 1) table[i].Fail("needs exactly one gift");
        // The row gives the day: row 0 becomes day 1.
        data.monthlyRewardData[i] = {i + 1, gifts.front()};
    }
    return data;
}

namespace MonthlyRewardHelper {

namespace {

constexpr char MONTHLY_REWARD_INFO[] = "MONTHLY_REWARD_INFO";

// Kept in the form of a preference's date, not in JSON's.
void DateField(JsonFields& f, const char* name, DateTime& date) {
    // Serves both loading and saving: the field starts as the present date, and whatever text
    // comes back is parsed. A text that is no date leaves the old value.
    std::string text = date.ToString();
    f(name, text);
    date = DateTime::Parse(text).value_or(date);
}

int64_t BitOf(int day) {
    // Day 1 is bit 0 and day 3 has the value 4. A day outside the month gives 0, which tests as
    // unclaimed and changes nothing when set.
    return IsDayOfMonth(day) ? int64_t{1} << (day - 1) : 0;
}

template <class Change>
void Edit(Change change) {
    MonthlyRewardInfo info = GetMonthlyRewardInfo();
    change(info);
    SetMonthlyRewardInfo(info);
}

}  // namespace

void MonthlyRewardInfo::Fields(JsonFields& f) {
    DateField(f, "_timeLogin", _timeLogin);
    DateField(f, "_timeStart", _timeStart);
    DateField(f, "_timeEnd", _timeEnd);
    f("_packStatus", _packStatus);
    f("_isToDayClaimBonus", _isToDayClaimBonus);
}

MonthlyRewardInfo GetMonthlyRewardInfo() {
    // Without a record, reading gives a month that starts now, but only a setter saves it.
    return Prefs::GetRecord<MonthlyRewardInfo>(MONTHLY_REWARD_INFO).value_or(MonthlyRewardInfo{});
}

void SetMonthlyRewardInfo(const MonthlyRewardInfo& info) {
    Prefs::SetRecord(MONTHLY_REWARD_INFO, info);
}

DateTime GetTimeLogin() {
    return GetMonthlyRewardInfo().GetTimeLogIn();
}

void SetTimeLogin(DateTime time) {
    Edit([=](MonthlyRewardInfo& info) { info.SetTimeLogin(time); });
}

bool CheckNewDay(const std::string& stringTimeCheck) {
    if (!stringTimeCheck.empty() && !DateTime::Parse(stringTimeCheck)) Log::Error("Not a date: {}", stringTimeCheck);
    return UtcDay::IsAfter(stringTimeCheck);
}

int GetDayClaim() {
    const MonthlyRewardInfo info = GetMonthlyRewardInfo();
    // Whole dates are compared, not hours: a start on the 3rd at 23:50 and a login on the 5th at
    // 00:10 make day 3.
    return (info.GetTimeLogIn().Date() - info.GetTimeStart().Date()).Days() + 1;
}

bool IsDayOfMonth(int day) {
    return day >= 1 && day <= MONTHLY_REWARD_TOTAL_DAY;
}

bool GetClaimedPack(int packID) {
    return (GetMonthlyRewardInfo().GetPacksStatus() & BitOf(packID)) != 0;
}

void SetClaimedPack(int packID) {
    Edit([=](MonthlyRewardInfo& info) { info.SetPacksStatus(info.GetPacksStatus() | BitOf(packID)); });
}

bool IsToDayPackClaimed() {
    return GetClaimedPack(GetDayClaim());
}

bool IsTodayBonus() {
    const int today = GetDayClaim();
    if (!IsDayOfMonth(today)) return false;
    // Asking also opens the bonus, as long as today's gift is unclaimed. After the claim nothing
    // writes the day again, so the 0 from IncreaseDayBonus lasts until the next day.
    if (!IsToDayPackClaimed()) Edit([=](MonthlyRewardInfo& info) { info.SetDayBonus(today); });
    return GetMonthlyRewardInfo().GetDayBonus() == today;
}

void IncreaseDayBonus() {
    Edit([](MonthlyRewardInfo& info) { info.SetDayBonus(0); });
}

void CheckResetReward() {
    SetTimeLogin(DateTime::UtcNow());
    const MonthlyRewardInfo info = GetMonthlyRewardInfo();
    // The end date itself is already outside: a month started on 1 March still runs on the 30th
    // and resets on the 31st.
    if (info.GetTimeLogIn().Date() < info.GetTimeEnd().Date()) return;
    Log::Error("RESET MONTH");
    EventBroker::Instance()->EmitOnResetMonth();
    Prefs::DeleteKey(MONTHLY_REWARD_INFO);
}

TimeSpan GetTimeRemaining() {
    return UtcDay::TimeLeft();
}

}  // namespace MonthlyRewardHelper
}  // namespace Nimbrel::Reward::MonthlyReward
