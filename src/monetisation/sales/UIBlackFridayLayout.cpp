/*
 * Builds the node trees of the sale's screen, its cards and its lobby button, and keeps references
 * to the parts that are refilled later. The screen is placed around the middle of one stage: the
 * picture and ribbon above, the cards in the centre, the refresh row below.
 */
#include "monetisation/sales/BlackFridayHelper.h"
#include "monetisation/sales/SaleAnimations.h"
#include "monetisation/sales/UIBlackFriday.h"
#include "monetisation/shop/PackLook.h"
#include "monetisation/store/ElementPackIap.h"

namespace {

// Half of it is 870. The refresh button, centred at -790 and 136 high, reaches down to -858 and
// just fits.
constexpr float kContentHeight = 1740;

}  // namespace

void FillPackBlackFriday::Build() {
    // The base build comes first, as the lines below need its buy button and face.
    FillPackIap::Build();
    const kit::Box card = Face();
    // The hop moves the parent of the button's face, so the rest of the card stays still.
    btnDancing = btnPurchase->btnBuy->face->Parent()->Add<DancingIAP>();
    shop_parts::DiscountTag(card, shop_parts::kSalePercent, 124).TopLeft(44, 44);
    txtAvailable = shop_parts::Note(card, {260, 48}, {-350, -122});
    shop_parts::RegularPrice(card.Pill({190, 50}).TopRight(156, -2), id, 36);
}

void UIBlackFriday::Build() {
    // Low enough to fit above the banner of a 9:16 screen unshrunk, which keeps the amounts on the cards readable.
    const auto stage = kit::Overlay(*this, {.backdrop = kit::Piece("backdrop", kit::Navy), .height = kContentHeight});
    stage.Rays(900, Color::Hex(0xff5a4a, 0.3f)).At(0, 640);
    stage.Add<anima>("Rings", {760, 760}).At(0, 640);
    stage.Icon("shop/black_friday", 320).At(0, 692).Bob(8);
    stage.Sparkles({900, 360}).At(0, 640);
    stage.Ribbon("Sale/BlackFriday", 960).At(0, 470);
    txtTimeSale = stage.Timer({280, 72}).At(-350, 790);
    btnClose = stage.CloseButton("btnClose").At(440, 790);

    // The group spans 390 to -690, between the ribbon at 470 and the refresh row.
    const auto cards = stage.Group("Cards", {1080, 1080}).At(0, -150).Column(30);
    for (const IdPack pack : BlackFridayHelper::ListIdPackBlackFriday)
        listItem.push_back(cards.Add<FillPackBlackFriday>(EnumName(pack), FillPackIap::kWideSize, pack));

    txtRefresh = stage.Timer({360, 80}).At(-220, -790);
    btnRefresh = stage
                     .Button("btnRefresh",
                             {.label = "Sale/Refresh", .colour = kit::Blue, .size = {420, 136}, .icon = "icons/replay"})
                     .At(220, -790);
}

void ButtonBlackFriday::Build() {
    const auto button = kit::Box(*this).FeatureButton("btnShow", {.icon = "shop/black_friday", .colour = kit::Red});
    btnShow = button;
    // The button is created without a label text, because the countdown is written there.
    txtTime = button->label;
}
