/*
 * Builds the widgets of the daily offers and fills the references that the items' and the panel's
 * other methods use. Alternatives are laid over each other in the same place, and
 * ItemFlashSale::Init and SetupButton later choose which are visible. No kind of gift is known yet
 * at this stage, so icons, amounts and prices are left blank.
 */
#include "monetisation/sales/FlashSalePack.h"
#include "monetisation/shop/PackLook.h"
#include "monetisation/store/ElementPackIap.h"
#include "platform/Json.h"

void ItemFlashSale::Build() {
    constexpr Vec2 kButtonSize{270, 112};
    constexpr float kButtonUp = 84;
    const bool isFree = typeItem == TypeItemSale::FREE;
    const auto card = kit::Box(*this).Card(GetNode().Size(), isFree ? kit::Teal : kit::Orange);
    card.Label(isFree ? "Common/Free" : "Sale/Deal", {.size = 44, .width = 270}).Top(50);
    card.Rays(300).Top(204);
    imgBooster = card.Icon({}, 210).Top(204).Bob(6);
    const auto well = card.Card({286, 140}).Top(396);
    // Shares the well with mainGifts_; Init shows one and hides the other.
    txtValue = well.Text({}, {.size = 76, .width = 250, .colour = kit::kGoldInk, .outline = kit::Wood}).At(0, 6);
    mainGifts_ = well.Add<RewardRow>("Gifts", {276, 124}).At(0, 6);
    txtLeft_ = shop_parts::Note(card, {270, 46}, {0, -162});

    btnFree = card.Button("btnFree", {.label = "Common/Free", .colour = kit::Blue, .size = kButtonSize, .video = true})
                  .Bottom(kButtonUp);
    // The items all use the same store product, which is why the offer being bought has to be
    // remembered separately.
    btnPurchase = card.Add<ElementPackIap>("Buy", kButtonSize, IdPack::FLASH_SALE).Bottom(kButtonUp);
    // Borrowed from the store element so that SetupButton can disable it like the other buttons.
    btnBuy = btnPurchase->btnBuy;
    btnBuy->Identify(*this, "btnBuy");
    const auto token = card.Button("btnToken", {.size = kButtonSize, .currency = "icons/token"}).Bottom(kButtonUp);
    btnToken = token;
    txtToken = token->price;
    const auto semiToken =
        card.Button("btnSemiToken", {.size = kButtonSize, .currency = "icons/semi_token"}).Bottom(kButtonUp);
    btnSemiToken = semiToken;
    txtSemiToken = semiToken->price;
}

void FlashSalePack::Build() {
    using enum ItemFlashSale::TypeItemSale;
    // Must come before the items are made, since each one gets its own copy of mainOffer.
    dataFlashSale = Json::LoadAsset("tables/flash_sale.json").As<DataFlashSale>();
    const auto panel = kit::Box(*this).Card(GetNode().Size(), kit::Navy);
    const auto offers = panel.Row(12).Top(356);
    // The order has to match that of GetRandomGift: slot 0 is the paid main offer, slot 1 the
    // video offer, slot 2 the paid side offer.
    for (const auto type : {SALE, FREE, SALE})
        listItem.push_back(offers.Add<ItemFlashSale>("Offer", {318, 670}, type, dataFlashSale.mainOffer));
    panel.Label("Sale/NewOffersIn", {.size = 34, .width = 250}).BottomLeft(150, 88);
    txtTimeSale = panel.Timer({320, 72}).BottomLeft(470, 88);
    btnRefresh = panel
                     .Button("btnRefresh",
                             {.label = "Sale/Refresh", .colour = kit::Blue, .size = {330, 108}, .icon = "icons/replay"})
                     .BottomRight(190, 86);
}
