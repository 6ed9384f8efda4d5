#include "app/standins/StandInViews.h"
#include "engine/ui/Canvas.h"
#include "platform/services/local/StandIns.h"
#include "ui/kit/Kit.h"

namespace standins {
namespace {

using platform::StandIns;

// The small ads lie over the game but under the splash; the sheets lie over everything.
constexpr int kSmallAdsOrder = 50;
constexpr int kSheetsOrder = 10000;
constexpr float kBannerHeight = 175;
constexpr int kMostStars = 5;

// Serves both the close and the skip button; the network itself has to tell an early close from a
// finished ad. A tap that finds no ad on show does nothing.
void CloseAd() {
    if (auto* network = Ad::NetworkOnShow()) network->Close();
}

void ClickAd() {
    if (auto* network = Ad::NetworkOnShow()) network->Click(*network->FullScreen());
}

// RefreshSmallAds toggles the returned node and reads its height to tell the interface how much of
// the screen is covered.
Node& AddBanner(const kit::Box& screen) {
    const auto strip = screen.Group("Banner", {1, kBannerHeight}).Hidden();
    // Anchored to both bottom corners, so the strip is as wide as its parent. With stretched
    // anchors the size delta is added to that width, hence 0 across, while the height is the full
    // 175. This replaces the width of 1 given above.
    strip->SetAnchors({0, 0}, {1, 0});
    strip->SetPivot({0.5f, 0});
    strip->SetSizeDelta({0, kBannerHeight});
    strip->Add<Image>(Color::Hex(0x0a2236));
    const auto plate = strip.Rounded({1040, 143}, Color::Hex(0x163a55));
    plate.Icon("standins/billboard", 130).Left(100);
    plate.Label("StandIn/TestAd", {.size = 42, .width = 700, .plain = true}).At(40, 26);
    plate.Label("StandIn/Placeholder", {.size = 30, .width = 800, .colour = Color::Hex(0x9dbdd4), .plain = true})
        .At(40, -28);
    return *strip;
}

Node& AddRectangle(const kit::Box& screen) {
    const auto card = screen.Card({750, 625}, kit::Navy).Bottom(320).Hidden();
    card.Icon("standins/billboard", 380).At(0, 70);
    card.Label("StandIn/TestAd", {.size = 60, .width = 640}).Bottom(120);
    return card.GetNode();
}

// Returns the outer group, which RefreshSmallAds moves and toggles. The pop-in belongs to the card
// inside, so it doesn't compete with the anchors set from outside.
Node& AddAudioIcon(const kit::Box& screen) {
    const auto icon = screen.Group("AudioIcon", {150, 150}).Hidden();
    const auto card = icon.Card({150, 150}, kit::Purple).PopIn();
    card.Icon("icons/sound", 84).At(0, 22).Pulse(0.1f);
    card.Label("StandIn/TestAd", {.size = 28, .width = 130}).Bottom(40);
    return *icon;
}

}  // namespace

// The two empty texts and the bar are filled by Refresh, which also decides which button can be
// used: skip during a video's countdown, close once any countdown is over.
void Ad::Build() {
    const auto page = kit::Page(*this, {.title = "StandIn/TestAd", .colour = kit::Blue, .header = kit::Navy});
    page.Rays(1150).At(0, 300);
    // The picture is the ad's own tap area; a tap there counts as a click on the ad and doesn't
    // close it.
    const auto picture = page.BareButton("picture", {620, 620}).At(0, 300);
    picture.Icon("standins/billboard", 620).Bob();
    picture->OnClick(this, ClickAd);
    format_ = page.Text({}, {.size = 72, .width = 900}).At(0, -90);
    page.Label("StandIn/Placeholder", {.size = 42, .width = 900}).At(0, -175);
    progress_ = page.Bar({.size = {720, 56}, .colour = kit::Gold}).At(0, -320);
    hint_ = page.Text({}, {.size = 48, .width = 900}).At(0, -405);
    close_ = page.Button("close", {.label = "StandIn/Close"}).At(0, -570);
    close_->OnClick(this, CloseAd);
    skip_ = page.TextButton("skip", "StandIn/Skip", {760, 110}).At(0, -730);
    skip_->OnClick(this, CloseAd);
}

// Either answer goes to the consent service, and the form stays up until IsFormOpen() turns false.
void Consent::Build() {
    const auto popup = kit::Popup(*this, {.title = "StandIn/ConsentTitle", .height = 1180, .ribbon = kit::Blue});
    const auto column = popup.Column(28);
    column.Icon("standins/shield", 250);
    column.Label("StandIn/ConsentText", {.size = 42, .lines = 5});
    column.Button("accept", {.label = "StandIn/Accept"})->OnClick(this, [] {
        StandIns::Current().consent.Answer(true);
    });
    column.Button("refuse", {.label = "StandIn/Refuse", .colour = kit::Blue})->OnClick(this, [] {
        StandIns::Current().consent.Answer(false);
    });
}

void Review::Build() {
    const auto popup = kit::Popup(*this, {.title = "StandIn/ReviewTitle", .height = 700, .ribbon = kit::Blue});
    const auto column = popup.Column(36);
    column.Label("StandIn/ReviewText", {.size = 42, .lines = 3});
    const auto row = column.Row(12);
    // Each handler captures its number by value, so the third star still answers 3 after the loop
    // is over. Answers run from 1 to 5, and the button below sends 0 for no rating.
    for (int stars = 1; stars <= kMostStars; ++stars) {
        const auto star = row.BareButton("star", {136, 136});
        star.Icon("icons/star", 136);
        star->OnClick(this, [stars] { StandIns::Current().review.Answer(stars); });
    }
    column.TextButton("later", "StandIn/NotNow")->OnClick(this, [] { StandIns::Current().review.Answer(0); });
}

// Product and price are left empty here, and RefreshSheets writes them from the sheet's product on
// every update while it is open.
void Store::Build() {
    const auto popup = kit::Popup(*this, {.title = "StandIn/StoreTitle", .height = 1060, .ribbon = kit::Blue});
    const auto column = popup.Column(30);
    const auto well = column.Well({740, 280});
    well.Icon("icons/gift_blue", 200).Left(135);
    product = well.Text({}, {.size = 46, .width = 450, .lines = 2}).At(120, 55);
    price = well.Text({}, {.size = 84, .width = 450, .colour = kit::kGoldInk, .outline = kit::Wood}).At(120, -60);
    column.Label("StandIn/StoreText", {.size = 42, .lines = 2});
    column.Button("pay", {.label = "StandIn/Pay"})->OnClick(this, [] { StandIns::Current().store.Pay(); });
    column.Button("cancel", {.label = "StandIn/Cancel", .colour = kit::Red})->OnClick(this, [] {
        StandIns::Current().store.Cancel();
    });
}

// The outer group fixes the resting place below the top edge. Show moves only the card within it,
// between heights 320 and 0, so the banner can be placed elsewhere without touching the animation.
void NotificationBanner::Build() {
    const auto card = kit::Layer(*this).Group("Place", {1020, 210}).Top(135).Card({1020, 210});
    card_ = card;
    card.Icon("icons/screwdriver", 140).Left(110, 6);
    title_ = card.Text({}, {.size = 46, .width = 770, .align = HAlign::Left}).At(80, 38);
    body_ = card.Text({}, {.size = 36, .width = 770, .align = HAlign::Left, .colour = kit::kSoftInk}).At(80, -24);
}

// The views are children of this node, not parts of it, because LateUpdate must keep running here
// while they are all hidden. Keeping this one node across scene loads keeps both canvases with it.
void StandInViews::Build() {
    Node& smallAds = GetNode().AddChild("SmallAds");
    smallAds.Add<Canvas>(kSmallAdsOrder);
    const kit::Box screen(*this, smallAds);
    banner_ = AddBanner(screen);
    rectangle_ = AddRectangle(screen);
    audioIcon_ = AddAudioIcon(screen);

    Node& sheets = GetNode().AddChild("Sheets");
    sheets.Add<Canvas>(kSheetsOrder);
    consent_ = sheets.AddChild("Consent", false).Add<Consent>();
    review_ = sheets.AddChild("Review", false).Add<Review>();
    store_ = sheets.AddChild("Store", false).Add<Store>();
    ad_ = sheets.AddChild("Ad", false).Add<Ad>();
    notification_ = sheets.AddChild("Notification", false).Add<NotificationBanner>();
}

}  // namespace standins
