/*
 * Keeps the shop's daily offers as one saved record: which kinds are offered, how often a kind may
 * still be taken, and when the next renewal is due. Reads go through GetFlashSaleData, which
 * repairs a faulty record on the way, and writes go through SetFlashSaleData, which also emits
 * EVENT_CHANGE_ITEM_SALE so that listeners can redraw. Limits, prices and the renewal period come
 * from a remote dictionary with local defaults. A store purchase takes two steps: BeginPurchase
 * stores the chosen offer under a second key, and ClaimPurchase later grants it.
 */
#include "monetisation/sales/FlashSaleHelper.h"

#include "core/config/CorvaneRemoteConfig.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "progress/lives/LivesHelper.h"
#include "progress/rewards/DataChest.h"
#include "ui/shell/UiController.h"

namespace Nimbrel::ShopIAP::FlashSale {

// Text that doesn't parse yields a default DateTime; DataNormalization tests the parse itself, so
// records from GetFlashSaleData have a readable time.
DateTime DataFlashSale::GetTimeNextRefresh() const {
    return DateTime::ParseInstant(TimeNextRefresh).value_or(DateTime());
}

void DataFlashSale::Fields(JsonFields& f) {
    f("TimeNextRefresh", TimeNextRefresh);
    // The list is kept as numbers.
    std::vector<int> kinds;
    kinds.reserve(ListGiftToday.size());
    // The numbers of TypeGift are part of the save format: renumbering the enum would change what
    // a saved list means.
    for (const TypeGift kind : ListGiftToday) kinds.push_back(static_cast<int>(kind));
    f("ListGiftToday", kinds);
    // Reading appends, so it relies on the record starting with an empty list, as a newly made
    // DataFlashSale does.
    if (f.Reading())
        for (const int kind : kinds) ListGiftToday.push_back(static_cast<TypeGift>(kind));
    f("AvailableSale", AvailableSale);
}

namespace FlashSaleHelper {
namespace {

using enum TypeGift;
using Kinds = std::vector<TypeGift>;

constexpr char kDataKey[] = "flash_sale_data";
constexpr char kPurchaseKey[] = "flash_sale_purchase";
// The keys of the remote dictionary
constexpr char strActiveDailyOffer[] = "active_daily_offer";
constexpr char strUsingIAP[] = "using_IAP";
constexpr char strPriceNonIAP[] = "price_non_IAP";
constexpr char strTimeResetShop[] = "time_reset_shop";
constexpr char strMaxEachSession[] = "max_each_session";
constexpr int kResetHours = 24;
// From this many failed attempts at a level on, both side offers are strong.
constexpr int kStuckAttempts = 2;

// The full set of kinds that have a count. The four lists below must stay subsets of it: a drawn
// kind missing here would fail isOffered in DataNormalization, and the offers would be drawn anew
// at each read.
constexpr TypeGift listGiftBase[] = {FLASH_SALE, GOLD, TOKEN,  SEMI_TOKEN,   BREAK_OFF,
                                     REMOVEPIN,  UNDO, REPLAY, TIME_IMMORTAL};
const Kinds listGiftProIAP = {TOKEN, BREAK_OFF, REMOVEPIN};
const Kinds listGiftNorIAP = {GOLD, SEMI_TOKEN, UNDO, REPLAY, TIME_IMMORTAL};
// Without store purchases the paid offers cost tokens or semi-tokens, and these two lists offer
// neither currency.
const Kinds listGiftPro = {BREAK_OFF, REMOVEPIN};
const Kinds listGiftNor = {GOLD, UNDO, REPLAY, TIME_IMMORTAL};

struct Purchase {
    TypeGift type = FLASH_SALE;
    InfoPackage pack;

    void Fields(JsonFields& f) {
        f.Required("type", type);
        f.Required("pack", pack);
    }
};

// A key that is missing, or below the least that makes sense, has its default.
int GetValueSave(const std::string& key, int fallback, int least = 0) {
    const auto& flashSaleDictionary =
        CorvaneRemoteConfig::GetJsonConfig<std::map<std::string, Json>>("flash_sale_dictionary");
    if (!flashSaleDictionary) return fallback;
    const auto entry = flashSaleDictionary->find(key);
    if (entry == flashSaleDictionary->end() || !entry->second.IsInteger()) return fallback;
    // Read as 64 bits so that the range is checked before narrowing: 3000000000 gives the fallback
    // instead of a wrapped int.
    const int64_t value = entry->second.AsLong();
    return value >= least && value <= std::numeric_limits<int>::max() ? static_cast<int>(value) : fallback;
}

std::string NextRefreshText() {
    return DateTime::UtcNow().AddHours(timeRefreshShop()).ToLocalIsoWithOffset();
}

// Takes its list by value, so the constant lists stay untouched. Dropping TIME_IMMORTAL when lives
// are off still leaves at least three ordinary kinds, so the caller may index the result.
Kinds Shuffled(Kinds kinds) {
    if (!LivesHelper::IsUseLive()) std::erase(kinds, TIME_IMMORTAL);
    Random::Shuffle(kinds);
    return kinds;
}

Kinds GetRandomGift() {
    // At least two strong kinds are needed for strong[1] below; listGiftPro has exactly two.
    const Kinds strong = Shuffled(IsUseIAP() ? listGiftProIAP : listGiftPro);
    if (PlayerDataManager::Instance()->GetNumberPlayLevel() >= kStuckAttempts)
        return {FLASH_SALE, strong[0], strong[1]};
    // The order is that of the panel's slots: main offer, video offer, paid offer. A stuck player
    // thus gets a strong kind for the video too, where others get an ordinary one.
    return {FLASH_SALE, Shuffled(IsUseIAP() ? listGiftNorIAP : listGiftNor)[0], strong[0]};
}

std::map<TypeGift, int> GetBaseDictionary() {
    std::map<TypeGift, int> counts;
    for (const TypeGift kind : listGiftBase) counts[kind] = MAX_EACH_SESSION();
    return counts;
}

DataFlashSale DataNormalization(DataFlashSale data) {
    const auto isOffered = [](TypeGift kind) { return std::ranges::count(listGiftBase, kind) > 0; };
    const bool lacksTime = !DateTime::ParseInstant(data.TimeNextRefresh);
    // Judged by number alone: fewer than nine counts replace the whole dictionary, including those
    // already used up.
    const bool lacksCounts = data.AvailableSale.size() < std::size(listGiftBase);
    const bool lacksOffers = data.ListGiftToday.size() < kOffers || !std::ranges::all_of(data.ListGiftToday, isOffered);
    if (lacksTime) data.TimeNextRefresh = NextRefreshText();
    if (lacksCounts) data.AvailableSale = GetBaseDictionary();
    if (lacksOffers) data.ListGiftToday = GetRandomGift();
    const int most = MAX_EACH_SESSION();
    // Follows a lowered remote limit at once: a saved 3 reads as 1 when the limit is 1. A raised
    // limit shows only after a refresh, since the saved 1 stays 1. Clamping alone doesn't write
    // the record.
    for (auto& [kind, count] : data.AvailableSale) count = std::clamp(count, 0, most);
    // Quietly: the repair is made while the offers are read, perhaps by the panel that the event would redraw.
    if (lacksTime || lacksCounts || lacksOffers) Prefs::SetRecord(kDataKey, data);
    return data;
}

}  // namespace

bool IsUseDailyOffer() {
    // On by default, and off for values other than 1.
    return GetValueSave(strActiveDailyOffer, 1) == 1;
}

bool IsUseIAP() {
    return GetValueSave(strUsingIAP, 0) == 1;
}

int PriceNonIAP() {
    return GetValueSave(strPriceNonIAP, 12);
}

float timeRefreshShop() {
    // The least is 1 because a period of zero hours would make the offers due again at every
    // check; 0 gives the 24 hours of the default.
    return static_cast<float>(GetValueSave(strTimeResetShop, kResetHours, 1));
}

int MAX_EACH_SESSION() {
    return GetValueSave(strMaxEachSession, 1);
}

DataFlashSale GetFlashSaleData() {
    return DataNormalization(Prefs::GetRecord<DataFlashSale>(kDataKey).value_or(DataFlashSale()));
}

void SetFlashSaleData(const DataFlashSale& data) {
    Prefs::SetRecord(kDataKey, data);
    EventBroker::Instance()->EmitDynamicEvent(EVENT_CHANGE_ITEM_SALE);
}

std::vector<TypeGift> ListGiftToday() {
    return GetFlashSaleData().ListGiftToday;
}

DateTime TimeNextRefresh() {
    return GetFlashSaleData().GetTimeNextRefresh();
}

void SetTimeNextRefresh(DateTime utc) {
    DataFlashSale data = GetFlashSaleData();
    data.TimeNextRefresh = utc.ToLocalIsoWithOffset();
    SetFlashSaleData(data);
}

int GetValueAvailable(TypeGift type) {
    // Works on a temporary copy, so a kind without a count reads as 0 and adds nothing to the
    // save.
    return GetFlashSaleData().AvailableSale[type];
}

void SetValueAvailable(TypeGift type, int value) {
    DataFlashSale data = GetFlashSaleData();
    // Unknown kinds are ignored, which keeps the counts to the known set. A negative value is
    // stored as given but reads as 0.
    if (data.AvailableSale.contains(type)) data.AvailableSale[type] = value;
    SetFlashSaleData(data);
}

void RefreshOfferFlashSale(bool isRefreshTime) {
    DataFlashSale data = GetFlashSaleData();
    // Taken before the counts are rebuilt. If the main offer is used up, the button's refresh puts
    // its 0 back, while a renewal by the clock leaves it at the full limit.
    const int mainOffers = data.AvailableSale[FLASH_SALE];
    data.ListGiftToday = GetRandomGift();
    data.AvailableSale = GetBaseDictionary();
    if (isRefreshTime) {
        data.TimeNextRefresh = NextRefreshText();
    } else {
        data.AvailableSale[FLASH_SALE] = mainOffers;
    }
    SetFlashSaleData(data);
}

void RenewIfDue() {
    const DateTime next = TimeNextRefresh();
    // At the end of the calendar no renewal can lie later: the last offers stay.
    if (next <= DateTime::UtcNow() && next != DateTime::MaxValue()) RefreshOfferFlashSale(true);
}

void ClaimReward(TypeGift type, const InfoPackage& pack) {
    Log::Info("ID: {0} {1}", true, EnumName(type));
    DataChest::ClaimChest(pack, "flash_sale");
    GameManager::Instance()->uiController->OpenPopupOpenChest(pack, false);
    // Must stay last: pack may refer to a panel item's own dataPack, which the redraw set off by
    // this event can overwrite.
    SetValueAvailable(type, GetValueAvailable(type) - 1);
}

void BeginPurchase(TypeGift type, const InfoPackage& pack) {
    // There is one slot: starting another purchase replaces the offer remembered before.
    Prefs::SetRecord(kPurchaseKey, Purchase{type, pack});
}

void ClaimPurchase() {
    const auto purchase = Prefs::GetRecord<Purchase>(kPurchaseKey);
    // Deleted before the grant, so a repeated purchase event finds no record and grants nothing
    // more.
    Prefs::DeleteKey(kPurchaseKey);
    if (purchase) ClaimReward(purchase->type, purchase->pack);
}

}  // namespace FlashSaleHelper
}  // namespace Nimbrel::ShopIAP::FlashSale
