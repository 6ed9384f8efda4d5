/*
 * Lays out the pack popups and the pack button from the look and the kind of a pack.
 * PackPopup::Build stacks a picture, a row of gifts and a buy button in one column. A VIP pack
 * then gets its daily extras and a timer, another pack a discount tag and an old price. The popup
 * for Valentine's runs the same build and adds its own background piece.
 */
#include "monetisation/sales/NoAdsTimer.h"
#include "monetisation/sales/PackPopups.h"
#include "monetisation/sales/PriceLabels.h"
#include "monetisation/shop/FillPackIap.h"
#include "monetisation/shop/PackLook.h"
#include "monetisation/store/ElementPackIap.h"
#include "progress/rewards/EnumUti.h"

namespace {

// A VIP pack missing from this list would be laid out as a discounted pack, with small gift tiles
// and no terms.
bool IsVip(IdPack pack) {
    return pack == IdPack::VIP_3 || pack == IdPack::VIP_7 || pack == IdPack::VIP_30;
}

// The discount on the picture, and the old price under the gifts.
void AddDiscount(const kit::Box& stage, const kit::Box& column, IdPack pack) {
    // A pack without a twin has no real higher price to show, so its old price is worked out from
    // its own price.
    const bool hasTwin = EnumUti::IsCurrencyPack(pack);
    shop_parts::DiscountTag(stage, hasTwin ? shop_parts::kSalePercent : FakePrice::kUsualPercent, 200)
        .TopLeft(80, 90)
        .Pulse();
    if (hasTwin) {
        shop_parts::RegularPrice(column, pack, 52);
    } else {
        // FakePrice keeps its default discount, kUsualPercent, which is also what the tag shows:
        // both say 55.
        const auto old = shop_parts::StruckPrice(column, 52);
        old.GetNode().Add<FakePrice>(*old, pack);
    }
}

void AddVipTerms(const kit::Box& stage, const kit::Box& gifts, const kit::Box& column, IdPack pack) {
    const auto daily = gifts.Group("Daily", {340, 200});
    shop_parts::DailyExtras(daily, pack, 76).At(0, 26);
    daily.Label("ShopIAP/EveryDay", {.size = 38}).At(0, -56);
    column.Label(pack == IdPack::VIP_30 ? "Sale/VipFrameHint" : "Sale/VipHint", {.size = 38});
    const auto time = shop_parts::Note(stage, {340, 60}, {0, -256});
    time.GetNode().Add<NoAdsTimer>(*time, pack);
}

}  // namespace

void PackPopup::Build() {
    const PackLook look = PackLook::Of(id);
    const auto popup =
        kit::Popup(*this, {.title = look.title, .height = 1340, .width = 960, .ribbon = look.hue, .close = "btnHome"});
    btnHome = popup.close;
    const auto column = popup.Column(22);

    const auto stage = column.Card({820, 560}, look.hue);
    bg = stage;
    stage.Rays(540);
    stage.Glow(520);
    stage.Icon(look.art, 470).At(0, 14).Bob(8);
    stage.Sparkles({700, 440});
    if (id == IdPack::FEATURE_BIG) {
        const auto time = shop_parts::Note(stage, {400, 60}, {0, -256});
        // The timer hides the node it sits on, so it goes on the parent: the whole note disappears
        // with the sale, not just its text.
        time.GetNode().Parent()->Add<TimeLeftSaleBig>(*time);
    }

    const auto gifts = column.Well({820, 240}).Row(0);
    const bool hasFewGifts = IsVip(id) || EnumUti::IsCurrencyPack(id);
    gifts_ = AddGiftViews(gifts, id, hasFewGifts ? Vec2(190, 200) : Vec2(132, 164));
    // Both branches add to the column before the buy button is added, which puts their line
    // between the gifts and the button.
    IsVip(id) ? AddVipTerms(stage, gifts, column, id) : AddDiscount(stage, column, id);
    btnPurchase = column.Add<ElementPackIap>("Buy", {520, 160}, id).Pulse(0.03f);
}

void PopupValentinePack::Build() {
    PackPopup::Build();
    imgDefaultBg = kit::Piece("card", PackLook::Of(id).hue);
}

void ButtonPack::Build() {
    const PackLook look = PackLook::Of(id);
    m_button = kit::Box(*this).FeatureButton(
        "m_button",
        {.icon = look.art, .label = id == IdPack::STARTER_PACK ? "Sale/Starter" : "Sale/Sale", .colour = kit::Orange});
}
