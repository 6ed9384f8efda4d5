/*
 * Builds the nodes of the skin shop: the page with its wallet, outfit, tab bar, shelf and gacha
 * card, then the scrolling strip inside a tab, and the card of a single skin. The Build methods
 * keep the widgets that change later in fields, so those fields can be used only after Build has
 * run. Labels, shelves and worn pictures are matched by index alone, so their orders have to
 * agree. BuildCards fills the list that ShopEventTab::Build makes, and must come after it.
 */
#include "progress/skins/MascotAnimation.h"
#include "progress/skins/ShopEventItem.h"
#include "progress/skins/ShopEventTab.h"
#include "progress/skins/ShopNotices.h"
#include "progress/skins/SkinGacha.h"
#include "progress/skins/UiShopEvent.h"
#include "ui/kit/Fitting.h"
#include "ui/kit/Kit.h"
#include "ui/lobby/LobbyTaskbar.h"

namespace {

// Used for the card and for the four tabs on it, so that a tab covers the whole shelf.
constexpr Vec2 kShelfSize{1060, 500};
// In tab order: backgrounds and panels to the left of the mascot, screws and bars to the right.
constexpr Vec2 kWornPlaces[] = {{-370, 92}, {-370, -92}, {370, 92}, {370, -92}};

}  // namespace

void UiShopEvent::Build() {
    auto page = kit::Page(*this, {.title = "SkinShop/Title", .colour = kit::Purple, .close = "btnBack"});
    page.GetNode().Add<Nimbrel::Lobby::Taskbar::AboveTaskbar>();
    btnBack = page.close;
    // The counter widens to the right with its amount, and shrinks before it would reach the title.
    const auto wallet = page.frame.Row(0).BottomLeft(45, 125);
    wallet->SetPivot({0, 0.5f});
    wallet->Add<kit::ShrinkToParent>(45.f, 630.f);
    txtGold_ = wallet.Counter("icons/coin", {}, {210, 72});
    auto column = page.Column(16).Fill({.bottom = 36});

    auto outfit = column.Group("Outfit", {1060, 390});
    outfit.Rays(640);
    outfit.Glow(560);
    mascot_ = outfit.Add<MascotAnimation>("Mascot", {276, 368});
    for (const Vec2& place : kWornPlaces)
        worn_.push_back(outfit.Card({180, 180}).At(place.x, place.y).Icon({}, 136).At(0, 5));

    // The order must match the tabs below. Index 2, the screws, is the one that kScrewTab names.
    btnTabs =
        column.Tabs("btnTabs", {"SkinShop/Backgrounds", "SkinShop/Panels", "SkinShop/Screws", "SkinShop/Bars"}, 1040);
    auto shelf = column.Card(kShelfSize, kit::Navy);
    // These lie on top of one another on a single shelf.
    tabs = {shelf.Add<TabBackground>("Backgrounds", kShelfSize), shelf.Add<TabPanel>("Panels", kShelfSize),
            shelf.Add<TabBolt>("Screws", kShelfSize), shelf.Add<TabBar>("Bars", kShelfSize)};
    // A notice hangs on the tab's button but takes its kind from the shelf with the same index, so
    // the bar needs at least as many buttons as there are tabs.
    for (size_t i = 0; i < tabs.size(); ++i)
        kit::Box(*this, btnTabs->tabs[i]->GetNode())
            .Add<NotificationTabShopEvent>("Notice", {1, 1}, tabs[i]->Kind())
            .TopRight(16, 10);

    auto gacha = column.Card({1060, 250}, kit::Cream);
    gacha.Icon("rewards/chest_purple", 240).Left(145, 14).Wiggle(4);
    gacha.Label("Gacha/Title", {.size = 52, .width = 380}).At(-62, 52);
    gacha.Label("Gacha/Hint", {.size = 34, .width = 380, .lines = 2, .colour = kit::kSoftInk}).At(-62, -32);
    // The label is made from the constant in SkinGacha, so a new price shows here without a change
    // to the layout.
    btnGacha = gacha
                   .Button("btnGacha", {.colour = kit::Orange,
                                        .size = {340, 150},
                                        .price = std::to_string(SkinGacha::kPrice),
                                        .currency = "icons/coin"})
                   .Right(205, 4);
}

void ShopEventTab::Build() {
    const kit::Box tab(*this);
    scrollBar = tab.List(16, ScrollAxis::Horizontal).Fill({48, 8, 48, 16});
    btnArrowLeft = tab.RoundButton("btnArrowLeft", "icons/left", kit::Orange).Left(38, 40);
    btnArrowRight = tab.RoundButton("btnArrowRight", "icons/right", kit::Orange).Right(38, 40);
}

// Meant for one call per tab, since the cards are appended to shopItems without clearing it.
void ShopEventTab::BuildCards(int count) {
    const kit::Box strip(*this, scrollBar->Content());
    for (int i = 0; i < count; ++i) shopItems.push_back(AddCard(strip.Group("Card", ShopEventItem::kSize).GetNode()));
    // The arrows appear only when there is something to scroll to: with exactly kCardsInView cards
    // both stay hidden.
    btnArrowLeft->SetActive(count > kCardsInView);
    btnArrowRight->SetActive(count > kCardsInView);
}

void ShopEventItem::Build() {
    auto card = kit::Box(*this).Card(kSize);
    pack = card;
    auto well = card.Well({256, 268}).Top(154);
    unlockImg = well.Glow(300, Color::White());
    icon = well.Icon({}, 220);
    unknown_ = well.Icon("rewards/unknown", 120);
    // The lock and the check mark share a corner, so at most one of them should be visible.
    lockImg = well.Icon("icons/lock", 76).TopRight(32, 34);
    selectImg = well.Icon("icons/check", 84).TopRight(32, 34);

    // The four buttons get the same size and place, so they cover one another and the card should
    // show one at a time.
    const auto addButton = [&card](const char* field, kit::ButtonStyle style) {
        style.size = {256, 112};
        return card.Button(field, style).Bottom(88);
    };
    auto coin = addButton("btnCoin", {.colour = kit::Orange, .price = "0", .currency = "icons/coin"});
    btnCoin = coin;
    txtCoin = coin->price;
    auto video = addButton("btnVideo", {.text = "0/0", .colour = kit::Blue, .video = true});
    btnVideo = video;
    txtVideo = video->label;
    btnUse = addButton("btnUse", {.label = "SkinShop/Use"});
    btnRemove = addButton("btnRemove", {.label = "SkinShop/Remove", .colour = kit::Red});
}
