// What each skin costs in the skin shop.
#pragma once

#include <vector>

#include "platform/NamedEnum.h"
#include "progress/rewards/TypeEquipment.h"

class JsonFields;

NAMED_ENUM(EventUnlockType, COIN, VIDEO);

struct ItemEventData {
    int Id = 0;
    int goldPrice = 0;
    int videoPrice = 0;
    EventUnlockType UnlockType = EventUnlockType::COIN;

    // A table gives one of the two prices, and that sets the UnlockType.
    void Fields(JsonFields& f);
};

// In each list a skin's id is its position.
struct ShopEventData {
    std::vector<ItemEventData> BoltDatas;
    std::vector<ItemEventData> BackgroundDatas;
    std::vector<ItemEventData> PanelDatas;
    std::vector<ItemEventData> BarThemeDatas;

    static const ShopEventData& Get();
    // The kind must be a collection.
    const std::vector<ItemEventData>& Of(TypeEquipment kind) const;
    void Fields(JsonFields& f);
};
