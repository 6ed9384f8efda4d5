/*
 * Keeps the sale's state, the purchases left per pack and the reset time of the free offer, as one
 * record in the preferences. Reads go through GetBlackFridayData, which repairs the record, and
 * writes through SetBlackFridayData, which emits the change event. A read can therefore save and
 * emit too.
 */
#include "monetisation/sales/BlackFridayHelper.h"

#include "core/config/CorvaneRemoteConfig.h"
#include "core/events/EventBroker.h"
#include "core/flow/StageData.h"
#include "monetisation/sales/NimbrelDate.h"
#include "platform/Prefs.h"

DateTime SaleDateHelper::TimeEndBlackFriday() {
    return NimbrelDate::FromRemote("time_end_black_friday", {1, 12, 2024}).GetDateTime();
}

int SaleDateHelper::LevelActiveSale() {
    return CorvaneRemoteConfig::GetIntConfig("level_start_black_friday", 10);
}

namespace Nimbrel::ShopIAP::BlackFriday {

DateTime DataBlackFriday::GetTimeFreeReset() const {
    // Empty or unreadable text gives a default DateTime instead of failing.
    return DateTime::Parse(TimeFreeReset).value_or(DateTime());
}

void DataBlackFriday::Fields(JsonFields& f) {
    f("AvailableSale", AvailableSale);
    f("TimeFreeReset", TimeFreeReset);
}

namespace BlackFridayHelper {
namespace {

constexpr char kDataKey[] = "black_friday_data";

DataBlackFriday DataNormalization(DataBlackFriday data) {
    const int most = MAX_BUY_SESSION();
    bool changed = false;
    // Only packs absent from the record are added, with the full count. `|=` evaluates its right
    // side each time, so the loop goes on filling after the first addition.
    for (const IdPack pack : ListIdPackBlackFriday) changed |= data.AvailableSale.try_emplace(pack, most).second;
    // A clamp alone does not cause a save. If 3 is stored and the limit drops to 2, readers get 2
    // while the record keeps 3 until something else saves it.
    for (auto& [pack, count] : data.AvailableSale) count = std::clamp(count, 0, most);
    if (data.GetTimeFreeReset() < DateTime::UtcNow()) {
        // The next midnight in UTC: a reset that is found due at 15:00 on the 3rd moves to 00:00
        // on the 4th.
        data.TimeFreeReset = DateTime::UtcNow().Date().AddDays(1).ToString();
        changed = true;
    }
    // By now the packs are complete and the reset time lies ahead, so a listener that reads the
    // data during the event does not set off another save.
    if (changed) SetBlackFridayData(data);
    return data;
}

}  // namespace

int MAX_BUY_SESSION() {
    // A negative setting becomes 0, since std::clamp above needs its upper bound not to be below
    // its lower one.
    return std::max(0, CorvaneRemoteConfig::GetIntConfig("max_buy_session", 3));
}

bool IsOntimeEvent() {
    // Both comparisons are strict. With a level of 10 the sale opens at stage 11, and it is over
    // at the very moment of the end time.
    return DateTime::Now() < TimeEndBlackFriday() && StageData::DisplayStage() > LevelActiveSale();
}

bool IsAvailableOffer() {
    return std::ranges::any_of(ListIdPackBlackFriday, [](IdPack pack) { return GetValueAvailable(pack) > 0; });
}

bool IsNewOffer() {
    return std::ranges::all_of(ListIdPackBlackFriday,
                               [](IdPack pack) { return GetValueAvailable(pack) == MAX_BUY_SESSION(); });
}

DataBlackFriday GetBlackFridayData() {
    return DataNormalization(Prefs::GetRecord<DataBlackFriday>(kDataKey).value_or(DataBlackFriday()));
}

void SetBlackFridayData(const DataBlackFriday& data) {
    Prefs::SetRecord(kDataKey, data);
    EventBroker::Instance()->EmitDynamicEvent(EVENT_CHANGE_DATA_BLACK_FRIDAY);
}

int GetValueAvailable(IdPack pack) {
    return GetBlackFridayData().AvailableSale[pack];
}

void SetValueAvailable(IdPack pack, int value) {
    DataBlackFriday data = GetBlackFridayData();
    // A pack outside the record is not added, though the save and its event still take place. The
    // value is stored as given and clamped on the next read, so -1 reads as 0.
    if (data.AvailableSale.contains(pack)) data.AvailableSale[pack] = value;
    SetBlackFridayData(data);
}

DateTime TimeFreeReset() {
    return GetBlackFridayData().GetTimeFreeReset();
}

// Keeps the counts. A time that has already passed does not last, because the next read replaces
// it.
void SetTimeFreeReset(DateTime time) {
    SetBlackFridayData({GetBlackFridayData().AvailableSale, time.ToString()});
}

void RefreshOfferBlackFriday() {
    DataBlackFriday data{.TimeFreeReset = DateTime::Now().AddDays(1).ToString()};
    for (const IdPack pack : ListIdPackBlackFriday) data.AvailableSale[pack] = MAX_BUY_SESSION();
    // The record is built whole and saved once, so the listeners get one event and not one for
    // each pack.
    SetBlackFridayData(data);
}

}  // namespace BlackFridayHelper
}  // namespace Nimbrel::ShopIAP::BlackFriday
