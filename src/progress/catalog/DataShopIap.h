// What each purchasable pack holds. A pack that is missing here grants nothing.
#pragma once

#include <map>

#include "monetisation/store/IdPack.h"
#include "progress/rewards/InfoPackage.h"

struct DataShopIap {
    std::map<IdPack, InfoPackage> dictInfoPackage;
};
