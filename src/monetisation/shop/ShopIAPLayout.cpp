/*
 * Lays out the shop screen: the page with its header and wallet counters, then a scroll list with
 * the day's offer on top and the shelves of packs below. Build makes the frame and hands the
 * list's content to BuildDailySection and BuildShelves, which calls the VIP and week shelves at
 * their place in the column. The card helpers return the buy button they made, so the shelves can
 * gather loose buttons in listElementPackIap and whole FillPackIap cards in cards_. Prices are not
 * written here; the buttons fill them in when they start.
 */
#include "monetisation/sales/FlashSalePack.h"
#include "monetisation/sales/NoAdsTimer.h"
#include "monetisation/sales/PriceLabels.h"
#include "monetisation/shop/ButtonBattlePassShop.h"
#include "monetisation/shop/FillPackIap.h"
#include "monetisation/shop/FreeVideoDaily.h"
#include "monetisation/shop/PackLook.h"
#include "monetisation/shop/ShopIAP.h"
#include "monetisation/store/ElementPackIap.h"
#include "monetisation/store/IapController.h"
#include "ui/kit/Fitting.h"
#include "ui/lobby/LobbyTaskbar.h"
#include "ui/localization/LocalizationHelper.h"

namespace {

using enum IdPack;

constexpr float kWidth = 1020;
constexpr float kGap = 15;
constexpr float kHeadingHeight = 96;
// All that follows the day's offer. It hangs from the list's end, since that offer has two heights.
constexpr float kShelvesHeight = 5100;
// The rows are cut to fit kWidth: three VIP cards with two gaps take 3 * 330 + 2 * 15 = 1020, and
// two no-ads cards with one gap take 2 * 502 + 15 = 1019. A wider card or gap no longer fits the
// list.
constexpr Vec2 kVipSize{330, 620};
constexpr Vec2 kNoAdsSize{502, 236};
constexpr Vec2 kMasterPathSize{kWidth, 360};

// Returns the group and not the plank, so that a caller can place the whole heading or hang more
// on it, as the week shelf does with its clock.
kit::Item<Node> AddHeading(const kit::Box& parent, std::string key) {
    const auto heading = parent.Group("Heading", {kWidth, kHeadingHeight});
    heading.Image("shop/plank", {kWidth, 92})
        .At(0, -4)
        .Surface(kit::Wood)
        .Label(std::move(key), {.size = 50, .width = 440})
        .At(0, 4);
    return heading;
}

void AddNoAdsTimer(const kit::Box& card, IdPack pack, Vec2 position) {
    const auto time = shop_parts::Note(card, {270, 46}, position);
    time.GetNode().Add<NoAdsTimer>(*time, pack);
}

// "No ads for 14 days", written at each opening so that it follows the language.
class PeriodOf : public Component {
public:
    PeriodOf(IdPack pack, Ref<Text> text) : pack_(pack), text_(text) {}

private:
    void OnEnable() override {
        // The days come from the pack's first gift, so a no-ads pack must list its timed gift
        // first. at(0) throws on an empty list, which is what BundleOf gives for a pack it does
        // not know.
        const float days = IapController::BundleOf(pack_).listRewardPack.at(0).duration;
        text_->SetText(LocalizationHelper::Format("ShopIAP/NoAdsFor", days));
    }

    IdPack pack_;
    Ref<Text> text_;
};

Ref<ElementPackIap> AddNoAdsCard(const kit::Box& parent, IdPack pack) {
    const auto card = parent.Card(kNoAdsSize, kit::Navy);
    card.Icon("rewards/no_ads", 170).Left(108, 6);
    const auto period = card.Text({}, {.size = 36, .width = 280}).At(90, 78);
    period.GetNode().Add<PeriodOf>(pack, *period);
    // The day pack counts down its own time. The other card shows TxtNoAdsTimeLeft, which is not
    // given a pack.
    if (pack == NO_ADS_DAY) {
        AddNoAdsTimer(card, pack, {90, 28});
    } else {
        const auto left = card.Text({}, {.size = 30, .width = 270, .colour = kit::kGoldInk}).At(90, 30);
        left.GetNode().Add<TxtNoAdsTimeLeft>(*left);
    }
    return card.Add<ElementPackIap>("Buy", {270, 96}, pack).At(90, -50);
}

// Also shows the daily extras, and how long the pack still runs.
class VipCard : public FillPackIap {
public:
    using FillPackIap::FillPackIap;

private:
    // Makes its own layout but still sets the inherited listItem and btnPurchase, through which
    // code that knows only a FillPackIap reaches the gifts and the button.
    void Build() override {
        const PackLook look = PackLook::Of(id);
        const auto card = kit::Box(*this).Card(kVipSize, look.hue);
        card.Glow(250).Top(130);
        card.Icon(look.art, 160).Top(142);
        card.Label(look.title, {.size = 40, .width = 290}).Top(44);
        const auto well = card.Card({302, 230}).Top(332);
        listItem = AddGiftViews(well.Row(20).At(0, 50), id, {110, 112});
        shop_parts::DailyExtras(well, id, 44).At(0, -34);
        well.Label("ShopIAP/EveryDay", {.size = 28, .width = 270}).At(0, -74);
        // The parts stand close together. Measured from the top of the 620 high card, the well
        // takes 217 to 447, this timer 453 to 499 and the button 498 to 598, so a taller well or
        // timer needs the others moved.
        AddNoAdsTimer(card, id, {0, -166});
        btnPurchase = card.Add<ElementPackIap>("Buy", {280, 100}, id).Bottom(72);
    }
};

Ref<ElementPackIap> AddMasterPathCard(const kit::Box& parent) {
    const PackLook look = PackLook::Of(BATTLE_PASS_PREMIUM);
    const auto card = parent.Card(kMasterPathSize, look.hue);
    card.Rays(340).Left(190, 6);
    card.Icon(look.art, 310).Left(190, 12);
    card.Label(look.title, {.size = 60, .width = 600, .colour = kit::kGoldInk}).At(170, 120);
    // Made before the button because the button's constructor takes it. It starts empty, and this
    // function writes nothing into it.
    const Ref<Text> description = card.Text({}, {.size = 36, .width = 600, .lines = 2}).At(170, 32);
    return card.Add<ButtonBattlePassShop>("Buy", {340, 116}, description).At(170, -92);
}

// Takes the finished card and not its parent, because BuildWeekShelf also needs the card itself
// for listPackSubstitute. The "+0" stands until the button's Init writes the real amount, which it
// does for a currency pack with at least one gift.
kit::Item<ElementPackIap> AddWeekendCard(const kit::Box& card, IdPack pack) {
    const PackLook look = PackLook::Of(pack);
    card.Rays(300).Left(170, 6);
    card.Icon(look.art, 270).Left(170, 12);
    card.Label(look.title, {.size = 48, .width = 380}).At(20, 76);
    const auto amount = card.Amount("icons/token", "+0", 110).At(20, -36);
    shop_parts::DiscountTag(card, shop_parts::kSalePercent, 130).TopLeft(52, 52);
    shop_parts::RegularPrice(card, pack, 46).Right(156, 62);
    const auto buy = card.Add<ElementPackIap>("Buy", {260, 116}, pack).Right(156, -44);
    buy->txtAmount = amount;
    return buy;
}

}  // namespace

Ref<ElementPackIap> AddCurrencyTile(const kit::Box& parent, IdPack pack) {
    const auto card = parent.Card(kTileSize);
    card.Glow(300).Top(190);
    card.Icon(PackLook::Of(pack).art, 220).Top(196);
    const auto buy = card.Add<ElementPackIap>("Buy", {280, 104}, pack).Bottom(78);
    // Init leaves out the amount when this reference is empty, so it has to be set before the
    // button starts.
    buy->txtAmount = card.Text({}, {.size = 64, .width = 280, .colour = kit::kGoldInk, .outline = kit::Wood}).Top(54);
    return buy;
}

void ShopIAP::Build() {
    const auto page = kit::Page(*this, {.title = "ShopIAP/Title", .colour = kit::Blue, .close = "btnBack"});
    page.GetNode().Add<Nimbrel::Lobby::Taskbar::AboveTaskbar>();
    btnBack = page.close;
    page.title->GetNode().SetAnchoredPosition({0, 166});
    page.title->GetNode().SetLocalScale(0.8f);
    // The counters widen with their amounts, and the row then shrinks to stay within the header.
    const auto wallet = page.frame.Row(60).Bottom(84, 10);
    wallet->Add<kit::ShrinkToParent>(40.f);
    txtGold_ = wallet.Counter("icons/coin", {}, {200, 60});
    txtToken_ = wallet.Counter("icons/token", {}, {200, 60});
    txtSemiToken_ = wallet.Counter("icons/semi_token", {}, {200, 60});

    Scrollbar = page.Add<ScrollView>("List");
    rectScroll = Scrollbar->Content();
    const kit::Box content(*this, *rectScroll, kit::Blue);
    BuildDailySection(content);
    // The group is placed by its centre, so half its height, 2550, puts its lower edge on the end
    // of the list.
    BuildShelves(
        content.Group("Shelves", {kWidth, kShelvesHeight}).Bottom(kShelvesHeight / 2).Column(kGap, Align::Start));
}

void ShopIAP::BuildDailySection(const kit::Box& content) {
    // The heading is 96 high and centred 78 below the top, so it ends at 126 and the offer begins
    // 14 below it.
    constexpr float kTop = 140;
    AddHeading(content, "ShopIAP/DailyOffers").Top(78);
    // What the list's height leaves after the shelves, the top part and one gap. A list 5900 high,
    // for example, would leave 5900 - 5100 - 140 - 15 = 645, and the offer's centre would lie at
    // 140 + 322.5 = 462.5.
    const float flashHeight = kHeightWithFlashSale - kShelvesHeight - kTop - kGap;
    const float videoHeight = kHeightWithFreeVideo - kShelvesHeight - kTop - kGap;
    // The leading :: is needed because the member bears the name of its class and hides it in
    // here. Both offers start at the same top edge, and the video is built hidden so that they do
    // not overlap.
    FlashSalePack = content.Add<::FlashSalePack>("FlashSale", {kWidth, flashHeight}).Top(kTop + flashHeight / 2);
    FreeVideoDaily =
        content.Add<::FreeVideoDaily>("FreeVideo", {kWidth, videoHeight}).Top(kTop + videoHeight / 2).Hidden();
}

// The column stacks its children in the order they are added, so the order of these calls is the
// order on the screen. Its height is the fixed kShelvesHeight, which has to change along with any
// shelf added or removed.
void ShopIAP::BuildShelves(const kit::Box& shelves) {
    AddHeading(shelves, "ShopIAP/Tickets");
    const auto tokens = shelves.Grid(3, kTileSize, kGap);
    for (const IdPack pack : {ONE, HEAP, PACK, CLOTH_SACK, IRON_CASE, GOLDEN})
        listElementPackIap.push_back(AddCurrencyTile(tokens, pack));

    listElementPackIap.push_back(AddMasterPathCard(shelves));

    AddHeading(shelves, "ShopIAP/StarTickets");
    const auto semiTokens = shelves.Grid(3, kTileSize, kGap);
    for (const IdPack pack : {SEMI_ONE, SEMI_HEAP, SEMI_PACK})
        listElementPackIap.push_back(AddCurrencyTile(semiTokens, pack));

    BuildVipShelf(shelves);
    BuildWeekShelf(shelves);

    AddHeading(shelves, "ShopIAP/Toolboxes");
    const auto toolboxes = shelves.Grid(3, FillPackIap::kTallSize, kGap);
    for (const IdPack pack : {PUZZLE_ROCKIE, PUZZLE_LOVER, PUZZLE_SAVVY, PUZZLE_EXPERT, PUZZLE_ACE, PUZZLE_MASTER})
        cards_.push_back(toolboxes.Add<FillPackIap>(EnumName(pack), FillPackIap::kTallSize, pack));
}

void ShopIAP::BuildVipShelf(const kit::Box& shelves) {
    AddHeading(shelves, "ShopIAP/Vip");
    const auto vip = shelves.Row(kGap);
    // These cards make their own buy button, so the card goes to cards_ and its button is not
    // added to listElementPackIap.
    for (const IdPack pack : {VIP_3, VIP_7, VIP_30}) cards_.push_back(vip.Add<VipCard>(EnumName(pack), kVipSize, pack));
    const auto noAds = shelves.Row(kGap);
    for (const IdPack pack : {NO_ADS_DAY, NO_ADS_PREMIUM}) listElementPackIap.push_back(AddNoAdsCard(noAds, pack));
}

// Builds both headings and both pairs of cards whatever the day is; nothing here chooses between
// them.
void ShopIAP::BuildWeekShelf(const kit::Box& shelves) {
    constexpr Vec2 kSize = FillPackIap::kWideSize;
    weekdayHeading_ = AddHeading(shelves, "ShopIAP/Bundles");
    const auto weekend = AddHeading(shelves, "ShopIAP/Weekend");
    weekendHeading_ = weekend;
    // The heading's label may reach 220 to the right of the centre. The note covers 236 to 436,
    // which clears it and stays on the plank, whose edge is at 510.
    const auto time = shop_parts::Note(weekend, {200, 50}, {336, 0});
    time.GetNode().Add<WeekendTime>(*time);

    // The cards are written over existing elements, so the list must already have room for four.
    // Their order is fixed: the two bundles first, then the two weekend cards.
    auto substitute = listPackSubstitute.begin();
    for (const IdPack pack : {MEGA_BUNDLE, SUPER_BUNDLE}) {
        const auto card = shelves.Add<FillPackIap>(EnumName(pack), kSize, pack);
        cards_.push_back(card);
        *substitute++ = card;
    }
    for (const IdPack pack : {IRON_CASE_SALE, GOLDEN_SALE}) {
        const auto card = shelves.Card(kSize, PackLook::Of(pack).hue);
        listElementPackIap.push_back(AddWeekendCard(card, pack));
        *substitute++ = card;
    }
}
