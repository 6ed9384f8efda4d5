// Settles which skin a "random skin" gift is, so that the one shown is the one granted, whichever comes first.
#pragma once

#include "progress/rewards/InfoPackage.h"
#include "progress/rewards/TypeEquipment.h"

namespace RandomSkin {

// Given in place of a skin when the collection is complete.
inline constexpr int kGoldInstead = 100;

// For a view: the skin that the next random gift of this kind will be, or a negative id when none is left.
int Preview(TypeEquipment kind);

// For the granter: BeginClaim once for each bundle, then Take for each random gift in it.
void BeginClaim();
int Take(TypeEquipment kind);

// The bundle with each random gift replaced by what the last claim gave for it, or else by what the next will give.
InfoPackage Reveal(InfoPackage pack);

}  // namespace RandomSkin
