// How each pack is dressed, and the parts that the shop's cards and the offers' popups share.
#pragma once

#include "monetisation/store/IdPack.h"
#include "ui/kit/Kit.h"

struct PackLook {
    // A locale key; currency packs have none.
    std::string title;
    Sprite art;
    kit::Hue hue;

    static PackLook Of(IdPack pack);
};

namespace shop_parts {

// A starburst that reads "-50%".
kit::Item<Image> DiscountTag(const kit::Box& parent, int percent, float side);
// A price with a line through it.
kit::Item<Text> StruckPrice(const kit::Box& parent, float size);
// The regular price of a pack that is on sale, struck through.
kit::Item<Text> RegularPrice(const kit::Box& parent, IdPack salePack, float size);
// What a VIP pack pays each day, side by side.
kit::Item<Node> DailyExtras(const kit::Box& parent, IdPack pack, float height);
// A dark pill with a text of the caller's.
kit::Item<Text> Note(const kit::Box& parent, Vec2 size, Vec2 position);

// The packs on sale cost this much less than their regular twins.
inline constexpr int kSalePercent = 50;

}  // namespace shop_parts
