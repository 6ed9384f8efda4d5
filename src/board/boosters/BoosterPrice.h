// What a booster costs, and how it is spent. The price climbs with each purchase in the loaded level.
#pragma once

#include <string>

#include "board/boosters/Booster.h"

namespace BoosterPrice {

enum class Currency { Gold, Token, SemiToken };

Currency CurrencyOf(Booster booster);
// In tokens or semi-tokens.
int InTokens(Booster booster);
int InGold(Booster booster);
bool IsVideoOffered(Booster booster);

// Since the level was loaded.
int Purchases(Booster booster);
void CountPurchase(Booster booster);
// Takes the price from the wallet and counts the purchase. False, with nothing taken, when the balance is short.
bool Pay(Booster booster);
// Takes one from the stock, if there is one, and has the effect carried out.
void Activate(Booster booster);

}  // namespace BoosterPrice
