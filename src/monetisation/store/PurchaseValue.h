// What the player has spent, in dollars.
#pragma once

#include <string>

namespace Nimbrel::HelperClass {

namespace CurrencyHelper {

// By the rates of currency.json, which is read at the first call. 0 for a currency that it lacks.
double ConvertToUSD(double value, const std::string& countryCode);

}  // namespace CurrencyHelper

namespace IapHelper {

// Of the purchases counted so far, at their round prices. Packs after REMOVE_ADS_PREMIUM count nothing.
float InitPurchaseAmount();
float GetTotalPurchase();
void AddPurchase(float amount);

}  // namespace IapHelper
}  // namespace Nimbrel::HelperClass
