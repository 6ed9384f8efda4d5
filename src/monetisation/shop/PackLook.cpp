/*
 * Maps each pack to a title, a picture and a colour, and builds the small price and gift parts
 * that several screens share. Packs with a look of their own are listed in PackLook::Of, and the
 * rest are drawn as currency from the first gift in their bundle. RegularTwin links a sale pack to
 * the pack it discounts, for the look as well as for the struck price.
 */
#include "monetisation/shop/PackLook.h"

#include "core/Helper.h"
#include "monetisation/sales/PriceLabels.h"
#include "monetisation/store/IapController.h"
#include "progress/catalog/DataTexture.h"

namespace {

using enum IdPack;

// A pack that is not on sale is its own twin, so callers need not check first.
IdPack RegularTwin(IdPack pack) {
    switch (pack) {
        case GOLDEN_SALE: return GOLDEN;
        case IRON_CASE_SALE: return IRON_CASE;
        case PUZZLE_EXPERT_SALE: return PUZZLE_EXPERT;
        case PUZZLE_ACE_SALE: return PUZZLE_ACE;
        case PUZZLE_MASTER_SALE: return PUZZLE_MASTER;
        default: return pack;
    }
}

// The pile grows with the amount.
PackLook CurrencyLook(IdPack pack) {
    // The first gift alone decides the picture, so the currency must come first in the bundle. An
    // empty bundle makes at() throw.
    const DataElementGift& gift = IapController::BundleOf(pack).listRewardPack.at(0);
    const DataTexture& icons = DataTexture::Get();
    const auto& piles = gift.type == TypeGift::TOKEN ? icons.IconToken : icons.IconSemiToken;
    return {{}, piles.at(Helper::GetIdImagePack(gift.amount)), kit::Cream};
}

}  // namespace

PackLook PackLook::Of(IdPack pack) {
    // These two sale packs have a title and colour of their own, so they are handled before the
    // switch. There their twins would fall to the default and come out untitled and cream.
    if (pack == GOLDEN_SALE) return {"Pack/Coffer", CurrencyLook(pack).art, kit::Orange};
    if (pack == IRON_CASE_SALE) return {"Pack/Crate", CurrencyLook(pack).art, kit::Teal};
    // The other sale packs share their twin's look: PUZZLE_ACE_SALE becomes PUZZLE_ACE and gets
    // "Pack/Ace".
    switch (RegularTwin(pack)) {
        case VIP_3: return {"Pack/Vip3", "shop/vip_wood", kit::Teal};
        case VIP_7: return {"Pack/Vip7", "shop/vip_steel", kit::Blue};
        case VIP_30: return {"Pack/Vip30", "shop/vip_gold", kit::Purple};
        case NO_ADS_DAY:
        case NO_ADS_PREMIUM:
        case REMOVE_ADS_BASIC: return {"Pack/NoAds", "rewards/no_ads", kit::Blue};
        case REMOVE_ADS_PREMIUM: return {"Pack/NoAdsPlus", "shop/no_ads_plus", kit::Purple};
        case STARTER_PACK:
        case STARTER_PACK_BEGIN: return {"Pack/Starter", "shop/starter", kit::Teal};
        case MEGA_BUNDLE: return {"Pack/Mega", "shop/bundle_blue", kit::Orange};
        case SUPER_BUNDLE: return {"Pack/Super", "shop/hoard", kit::Purple};
        case VALENTINE_PACK: return {"Pack/Festival", "shop/festival", kit::Pink};
        case FEATURE_BIG: return {"Pack/GrandFestival", "shop/grand_festival", kit::Red};
        case BATTLE_PASS_PREMIUM: return {"Pack/MasterPath", "shop/master_path", kit::Purple};
        case PUZZLE_ROCKIE: return {"Pack/Rookie", "shop/tools_1", kit::Teal};
        case PUZZLE_LOVER: return {"Pack/Hobby", "shop/tools_2", kit::Teal};
        case PUZZLE_SAVVY: return {"Pack/Handy", "shop/tools_3", kit::Teal};
        case PUZZLE_EXPERT: return {"Pack/Expert", "shop/tools_4", kit::Blue};
        case PUZZLE_ACE: return {"Pack/Ace", "shop/tools_5", kit::Orange};
        case PUZZLE_MASTER: return {"Pack/Master", "shop/tools_6", kit::Purple};
        // A new pack without a case lands here too, and so needs a currency as its first gift.
        default: return CurrencyLook(pack);
    }
}

namespace shop_parts {

kit::Item<Image> DiscountTag(const kit::Box& parent, int percent, float side) {
    const auto tag = parent.Icon("shop/burst_red", side).Rotate(12);
    // The percentage is passed as a positive number, since the format adds the minus. The text
    // scales with the tag: a side of 100 gives a size of 27 and a width of 72.
    tag.Text(fmt::format("-{}%", percent), {.size = side * 0.27f, .width = side * 0.72f, .outline = kit::Red});
    return tag;
}

kit::Item<Text> StruckPrice(const kit::Box& parent, float size) {
    // The question mark stands until the caller or ShowTextSale sets a price.
    const auto price = parent.Text("?", {.size = size, .width = size * 4});
    // The line is a thin pill, a child of the text, so it moves with the price. At a size of 40 it
    // is 152 long and 3.6 thick, within a text width of 160.
    price.Pill({size * 3.8f, size * 0.09f}, kit::kBadInk).Rotate(7);
    return price;
}

kit::Item<Text> RegularPrice(const kit::Box& parent, IdPack salePack, float size) {
    const auto price = StruckPrice(parent, size);
    // ShowTextSale is given the twin, because the sale pack's own id would stand for the reduced
    // price.
    price.GetNode().Add<ShowTextSale>(*price, RegularTwin(salePack));
    return price;
}

kit::Item<Node> DailyExtras(const kit::Box& parent, IdPack pack, float height) {
    const auto row = parent.Row(height * 0.25f);
    for (const DataElementGift& gift : IapController::BundleOf(pack).listRewardPack) {
        // The bundle also lists what is paid at once, and that is skipped here. A pack without
        // daily gifts gives an empty row.
        if (gift.type != TypeGift::DAILY_EXTRA && gift.type != TypeGift::DAILY_EXTRA_SEMI) continue;
        row.Amount(gift.type == TypeGift::DAILY_EXTRA ? "icons/token" : "icons/semi_token",
                   fmt::format("+{}", gift.amount), height);
    }
    return row;
}

kit::Item<Text> Note(const kit::Box& parent, Vec2 size, Vec2 position) {
    // The position places the pill, but the item handed back is the text on it. A size of 300 by
    // 40 gives text of size 24 and a width of 272, which leaves 14 free on each side.
    return parent.Pill(size)
        .At(position.x, position.y)
        .Text({}, {.size = size.y * 0.6f, .width = size.x - 28, .colour = Color::White(), .plain = true});
}

}  // namespace shop_parts
