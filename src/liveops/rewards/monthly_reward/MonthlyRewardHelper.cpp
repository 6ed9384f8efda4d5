#include "liveops/rewards/monthly_reward/MonthlyRewardHelper.h"

#include "core/events/EventBroker.h"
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
        data.monthlyRewardData[i] = {i + 1, gifts.front()};
    }
    return data;
}

namespace MonthlyRewardHelper {

namespace {

constexpr char MONTHLY_REWARD_INFO[] = "MONTHLY_REWARD_INFO";

// Kept in the form of a preference's date, not in JSON's.
void DateField(JsonFields& f, const char* name, DateTime& date) {
    std::string text = date.ToString();
    f(name, text);
    date = DateTime::Parse(text).value_or(date);
}

int64_t BitOf(int day) {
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
    return Prefs::GetRecord<MonthlyRewardInfo>(MONTHLY_REWARD_INFO).value_or(MonthlyRewardInfo{});
}

void SetMonthlyRewardInfo(const MonthlyRewardInfo& info) {
    Prefs::SetRecord(MONTHLY_REWARD_INFO, info);
}

int GetDayClaim() {
    const MonthlyRewardInfo info = GetMonthlyRewardInfo();
    return (info._timeLogin.Date() - info._timeStart.Date()).Days() + 1;
}

bool IsDayOfMonth(int day) {
    return day >= 1 && day <= MONTHLY_REWARD_TOTAL_DAY;
}

bool GetClaimedPack(int packID) {
    return (GetMonthlyRewardInfo()._packStatus & BitOf(packID)) != 0;
}

void SetClaimedPack(int packID) {
    Edit([=](MonthlyRewardInfo& info) { info._packStatus |= BitOf(packID); });
}

bool IsTodayBonus() {
    const int today = GetDayClaim();
    if (!IsDayOfMonth(today)) return false;
    if (!GetClaimedPack(today)) Edit([=](MonthlyRewardInfo& info) { info._isToDayClaimBonus = today; });
    return GetMonthlyRewardInfo()._isToDayClaimBonus == today;
}

void IncreaseDayBonus() {
    Edit([](MonthlyRewardInfo& info) { info._isToDayClaimBonus = 0; });
}

void CheckResetReward() {
    Edit([](MonthlyRewardInfo& info) { info._timeLogin = DateTime::UtcNow(); });
    const MonthlyRewardInfo info = GetMonthlyRewardInfo();
    if (info._timeLogin.Date() < info._timeEnd.Date()) return;
    Log::Error("RESET MONTH");
    EventBroker::Instance()->EmitOnResetMonth();
    Prefs::DeleteKey(MONTHLY_REWARD_INFO);
}

TimeSpan GetTimeRemaining() {
    return TimeSpan::FromDays(1) - DateTime::UtcNow().TimeOfDay();
}

}  // namespace MonthlyRewardHelper
}  // namespace Nimbrel::Reward::MonthlyReward
