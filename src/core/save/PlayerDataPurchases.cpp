// Purchase counters, and the periods that purchases and rewards start.
#include "core/config/PlayerSegmentation.h"
#include "core/save/GrantedPeriod.h"
#include "core/save/PlayerDataManager.h"
#include "platform/Elapsed.h"
#include "platform/Prefs.h"

namespace {

constexpr char kTimeBonus[] = "time_bonus_data";
constexpr char kAutoBreakOff[] = "auto_break_off_bonus_data";

DateTime Yesterday() {
    return DateTime::Now().AddDays(-1);
}

// A missing record is made fresh on each call and is not stored. For TimeBonusData that means an
// amount of 0 and an end at the moment of the call.
template <class T>
T RecordOrNew(const char* key) {
    return Prefs::GetRecord<T>(key).value_or(T{});
}

// Older saves kept only the bonus's end, and its amount was fixed.
std::optional<TimeBonusData> ReadTimeBonus() {
    constexpr char kOldKey[] = "ExpireTimeBonus";
    constexpr int kOldAmount = 30;
    // The new record wins; the old key is looked at only when there is none.
    if (const auto bonus = Prefs::GetRecord<TimeBonusData>(kTimeBonus)) return bonus;
    const auto oldExpiry = Prefs::GetMoment(kOldKey);
    if (!oldExpiry) return std::nullopt;
    const TimeBonusData migrated{kOldAmount, *oldExpiry};
    // Written before the old key goes, so that a stop between the two steps loses nothing: the
    // next read finds the new record first. An old save with only an end E becomes {30, E}.
    Prefs::SetRecord(kTimeBonus, migrated);
    Prefs::DeleteKey(kOldKey);
    return migrated;
}

// The key is built from the enum name, so a pack renamed in the enum would no longer find its
// stored count. The prefix for VALENTINE_PACK is part of its key in the same way.
std::string PackKey(IdPack pack) {
    return (pack == IdPack::VALENTINE_PACK ? "PackIAP64" : "PackIAP") + EnumName(pack);
}

}  // namespace

bool PlayerDataManager::IsNoAds() const {
    return GetExpireNoAdsDate() > DateTime::UtcNow();
}
void PlayerDataManager::SetNoAds() {
    Prefs::SetInt("NoAds", 1);
}
// Without a stored date the end is a day back, so IsNoAds is false for a new player.
DateTime PlayerDataManager::GetExpireNoAdsDate() const {
    return Prefs::GetMoment("ExpireAD", DateTime::UtcNow().AddDays(-1));
}
void PlayerDataManager::SetExpireNoAdsDate(DateTime utc) {
    Prefs::SetMoment("ExpireAD", utc);
}
TimeSpan PlayerDataManager::GetNoAdsLeft() const {
    return GrantedPeriod::Left(GrantedPeriod::kNoAds, GetExpireNoAdsDate());
}

// One running pack is enough. The ends are compared with local time, while the no-ads and bonus
// periods use UTC, so the two kinds of date must not be mixed.
bool PlayerDataManager::IsVipUser() const {
    return std::ranges::any_of(std::array{IdPack::VIP_3, IdPack::VIP_7, IdPack::VIP_30},
                               [this](IdPack pack) { return GetExpireVipPackDate(pack) > DateTime::Now(); });
}
DateTime PlayerDataManager::GetExpireVipPackDate(IdPack pack) const {
    return Prefs::GetDate("ExpireVip" + EnumName(pack), Yesterday());
}
void PlayerDataManager::SetExpireVipPackDate(IdPack pack, DateTime time) {
    Prefs::SetDate("ExpireVip" + EnumName(pack), time);
}
TimeSpan PlayerDataManager::GetVipPackLeft(IdPack pack) const {
    // The table pairs a length in days with a pack and is searched by the pack. An entry {7, pack}
    // gives a length of 7 days, and a pack that is not listed gets 0.
    const auto timed = std::ranges::find(kTimedPacksByDays, pack, &std::pair<int, IdPack>::second);
    const int days = timed == std::end(kTimedPacksByDays) ? 0 : timed->first;
    return Elapsed::Until(GetExpireVipPackDate(pack), TimeSpan::FromDays(days), DateTime::Now());
}
// Before the first reward this reads as yesterday, so a comparison with today's date finds a
// different day.
DateTime PlayerDataManager::GetTimeRewardVIPDaily() const {
    return Prefs::GetDate("TimeGetReward", Yesterday());
}
void PlayerDataManager::SetTimeRewardVIPDaily(DateTime time) {
    Prefs::SetDate("TimeGetReward", time);
}

bool PlayerDataManager::IsTimeBonus() {
    return GetExpireTimeBonusDate() > DateTime::UtcNow();
}
// Reading can write: like the other readers of this bonus it goes through ReadTimeBonus, which may
// convert an old save on the way.
TimeBonusData PlayerDataManager::GetTimeBonusData() {
    return ReadTimeBonus().value_or(TimeBonusData{});
}
DateTime PlayerDataManager::GetExpireTimeBonusDate() {
    const auto bonus = ReadTimeBonus();
    // A day back and not the present moment: C++ does not fix which side of the comparison in
    // IsTimeBonus is evaluated first, and an end taken after the clock was read would count as
    // still running.
    return bonus ? bonus->ExpireTime : DateTime::UtcNow().AddDays(-1);
}
// Replaces the whole record and adds nothing to a period that is still running; to prolong one,
// the caller passes the later end. The record takes its amount first, the reverse of the
// parameters here.
void PlayerDataManager::SetExpireTimeBonusDate(DateTime time, int amount) {
    Prefs::SetRecord(kTimeBonus, TimeBonusData{amount, time});
}

bool PlayerDataManager::IsAutoBreakOff() const {
    // First: a new record ends at the moment it is made.
    const DateTime expiry = GetAutoBreakOffData().ExpireTime;
    return expiry > DateTime::UtcNow();
}
TimeBonusData PlayerDataManager::GetAutoBreakOffData() const {
    return RecordOrNew<TimeBonusData>(kAutoBreakOff);
}
void PlayerDataManager::SetAutoBreakOffData(DateTime time, int amount) {
    Prefs::SetRecord(kAutoBreakOff, TimeBonusData{amount, time});
}
TimeSpan PlayerDataManager::GetTimeBonusLeft() {
    return GrantedPeriod::Left(GrantedPeriod::kTimeBonus, GetExpireTimeBonusDate());
}
TimeSpan PlayerDataManager::GetAutoBreakOffLeft() const {
    return GrantedPeriod::Left(GrantedPeriod::kAutoBreakOff, GetAutoBreakOffData().ExpireTime);
}

// Returns a copy. After TakeDue or Add the caller must hand it to SetDailyExtraData, or the same
// payout is due again at the next read.
DailyExtraData PlayerDataManager::GetDailyExtraData() const {
    return RecordOrNew<DailyExtraData>("DailyExtra");
}
void PlayerDataManager::SetDailyExtraData(const DailyExtraData& data) {
    Prefs::SetRecord("DailyExtra", data);
}

// The same kind of record under a key of its own, so its payouts run apart from those of
// GetDailyExtraData.
DailyExtraData PlayerDataManager::GetDailyExtraSemiData() const {
    return RecordOrNew<DailyExtraData>("DailyExtraSemi");
}
void PlayerDataManager::SetDailyExtraSemiData(const DailyExtraData& data) {
    Prefs::SetRecord("DailyExtraSemi", data);
}

bool PlayerDataManager::GetBuyStarterPack() const {
    // Relies on SetBool storing true as the integer 1.
    return Prefs::GetInt("StarterPck") == 1;
}
void PlayerDataManager::SetBuyStarterPack(bool isBought) {
    Prefs::SetBool("StarterPck", isBought);
}

int PlayerDataManager::GetBuyPackTimes(IdPack pack) const {
    // The two starter packs are one offer at two prices.
    if (pack == IdPack::STARTER_PACK || pack == IdPack::STARTER_PACK_BEGIN)
        return Prefs::GetInt(PackKey(IdPack::STARTER_PACK)) + Prefs::GetInt(PackKey(IdPack::STARTER_PACK_BEGIN));
    return Prefs::GetInt(PackKey(pack));
}
// For either starter pack this is true once one of the two has been bought, because
// GetBuyPackTimes adds both counts.
bool PlayerDataManager::GetBuyPack(IdPack pack) const {
    return GetBuyPackTimes(pack) > 0;
}
void PlayerDataManager::SetBuyPack(IdPack pack) {
    Prefs::SetInt(PackKey(pack), GetBuyPackTimes(pack) + 1);
}

bool PlayerDataManager::GetPlayerPurchaseIap() const {
    return Prefs::GetInt("Purchase") == 1;
}
// More than a plain setter: each call also logs a time event.
void PlayerDataManager::SetPlayerPurchaseIap(bool isPurchase) {
    PlayerSegmentation::LogTimeEvent("iap_timestamp");
    Prefs::SetBool("Purchase", isPurchase);
}

// The stored flag has the opposite sense: 0 means that no purchase has been marked yet, and
// SetFirstPurchase ends that state.
bool PlayerDataManager::IsFirstPurchase() const {
    return Prefs::GetInt("FirstPurchase") == 0;
}
void PlayerDataManager::SetFirstPurchase() {
    Prefs::SetInt("FirstPurchase", 1);
}

int PlayerDataManager::GetValueIAPPlayer() const {
    return Prefs::GetInt("ValueIAP");
}
void PlayerDataManager::SetValueIAPPlayer(int value) {
    Prefs::SetInt("ValueIAP", value);
}

int PlayerDataManager::GetNumberShowInter() const {
    return Prefs::GetInt("NumberShowInter");
}
void PlayerDataManager::SetNumberShowInter(int number) {
    Prefs::SetInt("NumberShowInter", number);
}
