/*
 * Reads the skin prices from a JSON table, checks them on the way in, and serves them by
 * collection. The checks tie each list to the icons in DataTexture, so that other code can use an
 * id as an index.
 */
#include "progress/skins/ShopEventData.h"

#include "engine/scene/PerRun.h"
#include "platform/Json.h"
#include "progress/catalog/DataTexture.h"

namespace {

struct LoadedPrices {
    ShopEventData data = Json::LoadAsset("tables/skin_shop.json").As<ShopEventData>();
};

// The list must be as long as the kind's icon list, with ids running 0, 1, 2 and so on. A skin
// added to only one of the two places fails here.
void ReadCollection(JsonFields& f, const char* name, TypeEquipment kind, std::vector<ItemEventData>& items) {
    f.Required(name, items);
    f.Check(items.size() == DataTexture::Get().SkinIcons(kind).size(), name, "must have one price for each skin");
    for (int i = 0; i < std::ssize(items); ++i) f.Check(items[i].Id == i, name, "must be in the order of its ids");
}

}  // namespace

void ItemEventData::Fields(JsonFields& f) {
    f.Required("id", Id);
    f("gold", goldPrice);
    f("videos", videoPrice);
    // Just one price may be above zero: 500 and 0 passes, while 0 and 0, or 500 and 3, fails.
    f.Check((goldPrice > 0) != (videoPrice > 0), "gold", "a skin costs either gold or videos");
    UnlockType = videoPrice > 0 ? EventUnlockType::VIDEO : EventUnlockType::COIN;
}

void ShopEventData::Fields(JsonFields& f) {
    ReadCollection(f, "screws", TypeEquipment::BOLT, BoltDatas);
    ReadCollection(f, "backgrounds", TypeEquipment::BG, BackgroundDatas);
    ReadCollection(f, "panels", TypeEquipment::PANEL, PanelDatas);
    ReadCollection(f, "barThemes", TypeEquipment::BAR_THEME, BarThemeDatas);
}

const ShopEventData& ShopEventData::Get() {
    return PerRun<LoadedPrices>().data;
}

const std::vector<ItemEventData>& ShopEventData::Of(TypeEquipment kind) const {
    switch (kind) {
        case TypeEquipment::BOLT: return BoltDatas;
        case TypeEquipment::BG: return BackgroundDatas;
        case TypeEquipment::PANEL: return PanelDatas;
        // BAR_THEME has no case of its own and is served here.
        default: return BarThemeDatas;
    }
}
