/*
 * Turns prices into dollars and keeps the running total of spending in Prefs. Until AddPurchase
 * has stored a total, GetTotalPurchase works one out from the purchase counts and the table of
 * round prices; after that the stored number is what it returns.
 */
#include "monetisation/store/PurchaseValue.h"

#include <map>

#include "core/save/PlayerDataManager.h"
#include "engine/scene/PerRun.h"
#include "platform/Prefs.h"
#include "platform/Strings.h"

namespace Nimbrel::HelperClass {
namespace {

constexpr char kAmountKey[] = "PurchaseAmount";
// By the value of IdPack.
constexpr int Prize[] = {3, 6, 10, 21, 43, 80, 30, 9,  2,  1,  1,  2, 3, 5, 10,
                         3, 6, 10, 4,  9,  4,  9,  20, 40, 22, 21, 3, 7, 10};

struct Rates {
    std::map<std::string, double> ExchangeRates =
        Json::LoadAsset("tables/currency.json").As<std::map<std::string, double>>();
};

}  // namespace

double CurrencyHelper::ConvertToUSD(double value, const std::string& countryCode) {
    const auto& rates = PerRun<Rates>().ExchangeRates;
    const auto rate = rates.find(Strings::ToUpper(countryCode));
    // Each rate is an amount per one common unit, so 10 of a currency at 4, with USD at 2, gives
    // 10 / 4 * 2 = 5. The table must hold USD, or at() throws.
    return rate == rates.end() ? 0 : value / rate->second * rates.at("USD");
}

float IapHelper::InitPurchaseAmount() {
    int amount = 0;
    for (int pack = 0; pack < std::ssize(Prize); ++pack) {
        // The two starter packs share their count, which must be taken once.
        if (static_cast<IdPack>(pack) == IdPack::STARTER_PACK_BEGIN) continue;
        amount += Prize[pack] * PlayerDataManager::Instance()->GetBuyPackTimes(static_cast<IdPack>(pack));
    }
    return static_cast<float>(amount);
}

float IapHelper::GetTotalPurchase() {
    return Prefs::GetFloat(kAmountKey, InitPurchaseAmount());
}

void IapHelper::AddPurchase(float amount) {
    Prefs::SetFloat(kAmountKey, GetTotalPurchase() + amount);
}

}  // namespace Nimbrel::HelperClass
