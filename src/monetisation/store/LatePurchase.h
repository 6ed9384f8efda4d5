// A payment that arrives after a restart, when the screen that sold the pack is no longer there to finish the sale.
#pragma once

#include <optional>

#include "monetisation/store/IdPack.h"
#include "progress/rewards/InfoPackage.h"

namespace LatePurchase {

// The gift that the screen adds to the purchase which begins now. None once that screen has heard of the payment.
void SetBonus(const std::optional<DataElementGift>& gift);
// After the pack's own gifts: keeps the books, and grants what the selling screen would have.
void Finish(IdPack pack);

}  // namespace LatePurchase
