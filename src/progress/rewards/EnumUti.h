// Questions about bundles and packs, and how gifts correspond to boosters and skins.
#pragma once

#include <optional>

#include "board/boosters/Booster.h"
#include "monetisation/store/IdPack.h"
#include "progress/rewards/InfoPackage.h"
#include "progress/rewards/TypeEquipment.h"

namespace EnumUti {

bool IsCurrencyPack(IdPack pack);
// Whether GetDoublePackage would change anything.
bool IsDoublable(const InfoPackage& pack);
// Twice the currencies and boosters, except Replay; the rest as it is.
InfoPackage GetDoublePackage(const InfoPackage& pack);

// GOLD for a booster that cannot be a gift.
TypeGift BoosterToGift(Booster booster);
std::optional<Booster> GiftToBooster(TypeGift type);
std::optional<TypeEquipment> GiftToSkin(TypeGift type);

}  // namespace EnumUti
