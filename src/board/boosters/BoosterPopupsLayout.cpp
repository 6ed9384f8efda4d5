/*
 * Builds the node trees of the booster popups and fills the references that their logic works
 * with. BuildOffer lays out the part common to both offers; each Build then adds its own title,
 * balances or sale pager. Building has to come before OnCreate, which attaches the click handlers
 * to these buttons.
 */
#include "board/boosters/BoosterPopups.h"
#include "monetisation/sales/PopupSaleSnap.h"
#include "ui/kit/Fitting.h"
#include "ui/kit/Kit.h"

namespace {

constexpr float kOfferHeight = 980;
// Leaves room for the packs between the popup and the ad banner.
constexpr float kOfferLift = 40;

Ref<Nimbrel::PopupSale::PopupSaleSnap> AddSalePager(Component& popup, Node& room) {
    // The pager lives inside the given room, so it is shown, hidden and scaled together with
    // Packages.
    return kit::Box(popup, room).Add<Nimbrel::PopupSale::PopupSaleSnap>("Sale", {960, 300});
}

}  // namespace

void BoosterOffer::BuildOffer(const kit::Sheet& popup, const char* tokenField) {
    btnExit = popup.close;
    auto column = popup.Column(30);
    auto well = column.Well({720, 420});
    well.Rays(420, Color::Hex(0xffffff, 0.75f));
    auto slab = well.Image(kit::Piece("button", kit::Blue), {290, 304}).Bob(8);
    slab->SetSliceScale(1.5f);
    picture_ = slab;
    // Starts without a sprite; Offer sets the icon of the chosen booster.
    icon = slab.Icon({}, 215).At(0, 14);
    auto stock = slab.Badge({}, kit::Red, {104, 104}).TopRight(12, 12);
    // One badge fills both fields: the node is what InitButton shows or hides, the text is the
    // count on it.
    stockBadge_ = stock;
    stock_ = stock;
    well.Sparkles({600, 340});
    txtDescription = column.Text({}, {.size = 46, .width = 720, .lines = 2});

    auto buttons = column.Row(28);
    const Vec2 size{350, 160};
    // Builds a price button and hands out its price text through the reference, so that InitButton
    // can write the current price into it.
    const auto addPrice = [&](const char* field, Sprite currency, Ref<Text>& price) {
        auto button = buttons.Button(field, {.colour = kit::Orange, .size = size, .price = "1", .currency = currency});
        price = button->price;
        return button;
    };
    btnUse = buttons.Button("btnUse", {.label = "PopupBooster/Use"});
    btnToken = addPrice(tokenField, "icons/token", txtTokenPrice);
    btnSemiToken = addPrice("btnSemiToken", "icons/semi_token", txtSemiTokenPrice);
    btnCoin = addPrice("btnCoin", "icons/coin", txtCoinPrice);
    btnVideo = buttons.Button("btnVideo", {.label = "Common/Free", .size = size, .video = true});

    // Hidden until PopPackagesIn scales it up. As a child of the frame, it also follows the
    // frame's own motion.
    Packages = popup.frame.Group("Packages", {1000, 380}).Bottom(-205).Hidden();
}

void PopupBooster::Build() {
    auto popup = kit::Popup(
        *this, {.text = " ", .height = kOfferHeight, .ribbon = kit::Blue, .close = "btnExit", .y = kOfferLift});
    parent = popup.frame;
    // PopupBooster::Show scales this same frame, and two motions would fight over its scale.
    parent->Get<kit::PopInMotion>()->SetEnabled(false);
    txtBooster = popup.title;
    // Has to come before the next two steps, which build into Packages and picture_. The name
    // passed here differs from that of PopupSuggest, but both buttons end up in btnToken.
    BuildOffer(popup, "btnTicket");
    AddSalePager(*this, *Packages);
    // Sits in the same corner of the picture as the stock badge. They do not collide, because
    // InitButton shows one or the other.
    txtX2 = kit::Box(*this, *picture_).Badge("+1", kit::Green, {104, 104}).TopRight(12, 12);

    auto currencies = popup.frame.Row(0).Top(-150);
    currencies->Add<kit::ShrinkToParent>(20.f);
    // The returned counter is what ShowCurrencies toggles, while the reference receives its text
    // for the amount.
    const auto addBalance = [&](Sprite currency, Ref<Text>& amount) {
        auto counter = currencies.Counter(currency, {}, {280, 80});
        counter.GetNode().Get<Image>()->SetColour(kit::Mid(kit::Navy));
        amount = counter;
        return counter;
    };
    coinCurrencies = addBalance("icons/coin", gold_);
    tokenCurrencies = addBalance("icons/token", tokens_);
    semiTokenCurrencies = addBalance("icons/semi_token", semiTokens_);
}

void PopupSuggest::Build() {
    BuildOffer(
        kit::Popup(*this, {.title = "PopupSuggest/Title", .height = kOfferHeight, .close = "btnExit", .y = kOfferLift}),
        "btnToken");
    popupSaleSnap = AddSalePager(*this, *Packages);
}

void PopupHint::Build() {
    auto popup = kit::Popup(*this, {.text = "Hint", .height = 800, .ribbon = kit::Blue, .close = "btnClose"});
    btnClose = popup.close;
    auto column = popup.Column(30);
    auto well = column.Well({720, 400});
    well.Glow(400);
    well.Icon("icons/hint", 280).Bob();
    // The same key that BoosterLook::Description builds for Hint, so both places show one text.
    column.Label("BoosterInfo/Hint", {.size = 46, .width = 720, .lines = 2});
}
