/*
 * Builds the nodes of the milestone cards, the streak panel, the sale rows and the sale panel, and
 * stores the references that the Init methods and click handlers use later. Build therefore has to
 * run before Init. The two panels create as many children as the table's constants say, and a
 * child's place in its vector is also its index into the table.
 */
#include "liveops/rewards/win_streak/WinStreakPanels.h"
#include "progress/rewards/GiftViews.h"
#include "ui/kit/Kit.h"

namespace Nimbrel::Reward::WinStreak {

namespace {

// A card is 296 wide, which leaves 16 between neighbours.
constexpr float kMilestoneSpacing = 312;
constexpr Vec2 kSaleSize{980, 172};

}  // namespace

void ItemWinStreakMilestone::Build() {
    const kit::Box box(*this);
    const auto card = box.Card({296, 180});
    card_ = card;
    prizes = card.Add<RewardRow>("Prizes", {270, 136}).At(0, 6);
    earned_ = card.Icon("icons/check", 76).TopRight(18, 14).PopIn(0.3f);
    const auto flame = box.Icon("map/flame", 110).At(0, -132);
    // Left empty here, as the number is known only once Init gets the index: index 0 shows 1.
    wins_ = flame.Text({}, {.size = 46, .outline = kit::Red}).At(0, -14);
}

void ItemWinStreakMilestone::Init(int index, const InfoPackage& prizeDatas) {
    prizes->Show(prizeDatas);
    wins_->SetText(std::to_string(index + 1));
}

void ItemWinStreakMilestone::SetEarned(bool isEarned) {
    card_->SetSprite(kit::Piece("card", isEarned ? kit::Gold : kit::Cream));
    earned_->SetActive(isEarned);
}

void PopupWinStreak::Build() {
    const auto panel = kit::Box(*this).Card(GetNode().Size(), kit::Orange).PopIn();
    panel.Label("HardLevel/StreakTitle", {.size = 56, .width = 700}).Top(56);
    progressImg = panel.Bar({.size = {920, 50}, .colour = kit::Red}).At(0, -128);
    // The cards stand at -312, 0 and 312. With half a card on either side they span 920, the width
    // of the bar.
    for (int i = 0; i < WinStreakRewardData::kMilestones; ++i)
        milestones.push_back(
            panel.Add<ItemWinStreakMilestone>("Milestone", {296, 180}).At((i - 1) * kMilestoneSpacing, 12));
}

void ItemWinStreakSale::Build() {
    const auto card = kit::Box(*this).Card(kSaleSize);
    // Above the card's lip, as is the text under each prize.
    prizes = card.Add<RewardRow>("Prizes", {390, 144}).Left(210, 9);
    const auto timer = card.Timer({210, 48}).TopLeft(210, 4).Hidden();
    // The badge and its text are one widget, so hiding the node hides the time as well.
    btnInfinite = timer;
    txtInfiniteTime = timer;
    imgClaimed = card.Icon("icons/star", 76).BottomLeft(16, 36).Pulse(0.12f);

    // The four buttons and three gaps take 170 + 120 + 120 + 110 + 24 = 544 of the card's 980, and
    // the prizes 390. A wider button has to take its room from the remaining 46.
    const auto prices = card.Row(8).At(197, 2);
    const auto price = [&](const char* field, kit::Hue colour, float width, int amount, Sprite currency) {
        return prices.Button(
            field, {.colour = colour, .size = {width, 116}, .price = std::to_string(amount), .currency = currency});
    };
    // The label uses the constant that the click handler charges, so the two cannot differ. The 1
    // on each token button is a literal, and has to change together with the handler's -1.
    btnCoin = price("btnCoin", kit::Orange, 170, kGoldPrice, "icons/coin");
    btnSemiToken = price("btnSemiToken", kit::Green, 120, 1, "icons/semi_token");
    btnToken = price("btnToken", kit::Green, 120, 1, "icons/token");
    btnVideo = prices.Button("btnVideo", {.colour = kit::Blue, .size = {110, 116}, .video = true});
}

void PopupSale::Build() {
    const auto column = kit::Box(*this).Column(10);
    column.Label("WinStreak/Sale", {.size = 44}).PopIn();
    // The order of creation is the order of the bundles, and the itemIndex that
    // PopupSale::GetItemPosition takes.
    for (int i = 0; i < WinStreakRewardData::kSales; ++i)
        items.push_back(column.Add<ItemWinStreakSale>("Sale", kSaleSize).PopIn(0.05f * i));
}

}  // namespace Nimbrel::Reward::WinStreak
