// The rules and the saved state of the shop's daily offers.
#pragma once

#include <map>
#include <vector>

#include "platform/DateTime.h"
#include "progress/rewards/InfoPackage.h"

class JsonFields;

namespace Nimbrel::ShopIAP::FlashSale {

struct DataFlashSale {
    // A moment with the zone's offset, as DateTime::ToLocalIsoWithOffset writes it; one of earlier versions, without an
    // offset, is local time.
    std::string TimeNextRefresh;
    // In the panel's order; the first is the main offer.
    std::vector<TypeGift> ListGiftToday;
    // How often each kind may still be taken.
    std::map<TypeGift, int> AvailableSale;

    // In UTC.
    DateTime GetTimeNextRefresh() const;
    void Fields(JsonFields& f);
};

namespace FlashSaleHelper {

inline constexpr char EVENT_BUY_FLASH_SALE[] = "event_buy_flash_sale";
inline constexpr char EVENT_CHANGE_ITEM_SALE[] = "event_change_item_sale";
inline constexpr size_t kOffers = 3;

// Remote values
bool IsUseDailyOffer();
bool IsUseIAP();
int PriceNonIAP();
float timeRefreshShop();
int MAX_EACH_SESSION();

// Creates or repairs the record if need be.
DataFlashSale GetFlashSaleData();
void SetFlashSaleData(const DataFlashSale& data);
std::vector<TypeGift> ListGiftToday();
// In UTC: the offers last so many hours, whatever the zone or its summer time.
DateTime TimeNextRefresh();
void SetTimeNextRefresh(DateTime utc);
int GetValueAvailable(TypeGift type);
void SetValueAvailable(TypeGift type, int value);
// By the clock everything is renewed; by the button, neither the main offer nor the time.
void RefreshOfferFlashSale(bool isRefreshTime);
// Renews by the clock once the time has come.
void RenewIfDue();

// Grants an offer, shows it, and counts it.
void ClaimReward(TypeGift type, const InfoPackage& pack);
// All offers are one product of the store. The save remembers which one is being paid for, so that a payment grants
// that one alone, also when it arrives after a restart.
void BeginPurchase(TypeGift type, const InfoPackage& pack);
void ClaimPurchase();

}  // namespace FlashSaleHelper
}  // namespace Nimbrel::ShopIAP::FlashSale

namespace FlashSaleHelper = Nimbrel::ShopIAP::FlashSale::FlashSaleHelper;
