/*
 * Builds the widgets of the quest screen, its rows, its banner and its chests, and stores them in
 * the members that the classes' other code fills. Rows and banners get their common parts from
 * FillQuestCard and then add their own. The chests are made from the reward table, so their number
 * and places follow the data. Texts that depend on the player start empty or at a placeholder.
 */
#include "engine/ui/UiElement.h"
#include "liveops/rewards/daily_quest/DailyQuestChestItem.h"
#include "liveops/rewards/daily_quest/QuestNotification.h"
#include "liveops/rewards/daily_quest/QuestPack.h"
#include "liveops/rewards/daily_quest/UIDailyQuest.h"
#include "ui/effects/IconFlyingFx.h"
#include "ui/kit/Kit.h"

namespace Nimbrel::Reward::DailyQuest {

namespace {

constexpr char kPointIcon[] = "daily_quest/point";
// Tall enough for a chest's preview bubble between the heading and the bar.
constexpr float kPanelHeight = 520;
constexpr float kBarWidth = 770;
constexpr float kBarX = 20;
constexpr float kBarY = -150;
// From the first chest to the last. Each name is also part of two sprite paths, so a new look
// needs both a closed and an open picture.
constexpr const char* kChestLooks[] = {"wood", "blue", "red", "purple"};

// What a row and a banner share: the quest's picture, its points, its text and its bar.
struct QuestCard {
    Ref<Image> icon;
    Ref<Text> points;
    Ref<Text> text;
    Ref<kit::ProgressBar> bar;
};

// Everything is placed from the left edge, so one layout serves both the row and the narrower
// banner. The text and the bar, 490 wide around 475, end at 720, inside the banner's 770.
QuestCard FillQuestCard(const kit::Box& card) {
    QuestCard parts;
    const auto well = card.Well({150, 140}).Left(100, 6);
    parts.icon = well.Icon("icons/screw", 112).At(-4, 6);
    parts.points = well.Icon(kPointIcon, 92).BottomRight(6, 20).Text({}, {.size = 34, .outline = kit::Blue}).At(0, 2);
    parts.text = card.Text({}, {.size = 40, .width = 490, .align = HAlign::Left}).Left(475, 40);
    parts.bar = card.Bar({.size = {490, 52}}).Left(475, -28);
    return parts;
}

}  // namespace

// Types without a case of their own share the screw, so a new quest type still gets a picture.
Sprite IconOf(QuestType type) {
    switch (type) {
        case QuestType::LOGIN: return "icons/calendar";
        case QuestType::BOOSTER: return "icons/hammer";
        case QuestType::CONSECUTIVE_WIN: return "map/flame";
        case QuestType::LUCKYWHEEL: return "daily_quest/wheel";
        case QuestType::GACHA: return "icons/gift_purple";
        case QuestType::DAILY_CHALLENGE: return "icons/crown";
        case QuestType::COMBODASH: return "icons/trophy";
        default: return "icons/screw";
    }
}

void QuestPack::Build() {
    const auto card = kit::Box(*this).Card(kSize);
    const QuestCard parts = FillQuestCard(card);
    icon_ = parts.icon;
    txtPoint = parts.points;
    txtQuestRequirement = parts.text;
    progressBar = parts.bar;
    // The progress text is the bar's own label, so it moves with the bar and needs no place here.
    txtPackProgress = parts.bar->label;

    // Both buttons and the check mark rest on the same spot, so no more than one of them should be
    // active at a time. The shared size keeps the card's look steady when one button replaces the
    // other.
    constexpr Vec2 kButton{230, 112};
    btnClaim = card.Button("btnClaim", {.label = "Common/Claim", .size = kButton}).Right(142, 4);
    btnGoTo = card.Button("btnGoTo", {.label = "Common/Go", .colour = kit::Blue, .size = kButton}).Right(142, 4);
    lenCover = card.Image("daily_quest/cover").Fill({4, 4, 4, 10});
    lenCover->SetType(ImageType::Simple);
    lenCover->SetFillMethod(FillMethod::Horizontal);
    btnClaimed = card.Icon("icons/check", 120).Right(142, 4).PopIn();
}

void QuestNotification::Build() {
    // As high as a row, so that the offsets in FillQuestCard fit here too.
    const auto card = kit::Box(*this).Card({770, QuestPack::kSize.y});
    tab = card;
    // It is scaled to the place where it rests.
    tab->Add<FittingScale>();
    fade = card.GetNode().Add<CanvasGroup>();
    const QuestCard parts = FillQuestCard(card);
    icon_ = parts.icon;
    txtPoint = parts.points;
    txtQuestRequirement = parts.text;
    imgProgressBar = parts.bar;
    txtProgress = parts.bar->label;
}

void DailyQuestChestItem::Build() {
    const kit::Box box(*this);
    glow = box.Glow(260);
    const auto button = box.BareButton("btnPreview");
    btnPreview = button;
    // Closed first, open second: the order is what tells the two states apart. For the look "wood"
    // the paths are rewards/chest_wood and rewards/chest_open_wood.
    chestStatusSprites = {button.Icon("rewards/chest_" + look_, 140), button.Icon("rewards/chest_open_" + look_, 140)};
    txtThresHold = box.Text({}, {.size = 38, .outline = kit::Teal}).Bottom(-12);

    // The preview starts hidden. The prize, its card and the arrow all hang under this one group,
    // so showing or hiding bubble_ covers them together.
    const auto bubble = box.Group("Preview", Vec2(1)).Top(14).Hidden();
    bubble_ = bubble;
    const auto card = bubble.Image("battle_pass/bubble", {130, 120}).At(0, 76);
    _itemChallengePrize = card.Add<ItemChallengePrize>("Prize", {104, 104});
    bubble.Image("battle_pass/bubble_arrow").At(0, 6);
}

void UIDailyQuest::Build() {
    auto page = kit::Page(*this, {.title = "DailyQuest/Title", .colour = kit::Teal, .close = "btnBack"});
    btnBack = page.close;
    btnDailyReward = page.frame.IconButton("btnDailyReward", "icons/calendar", kit::Orange, 116).BottomLeft(96, 125);
    // The list stays clear of the points panel. The panel is 520 high and centred 284 from the
    // edge, so it reaches from 24 to 544, and 544 is the inset used here.
    questHolder = page.List(12).Fill({0, kPanelHeight + 24, 0, 0});

    const auto panel = page.Card({1030, kPanelHeight}, kit::Teal).Top(kPanelHeight / 2 + 24);
    panel.Label("DailyQuest/NewIn", {.size = 42, .width = 480, .align = HAlign::Right}).Top(62, -240);
    txtNextDay = panel.Timer({340, 68}).Top(62, 210);
    panel.Label("DailyQuest/Hint", {.size = 46, .width = 940, .colour = kit::kGoldInk}).Top(165).Named("Heading");
    BuildPointsBar(panel);
    _iconFlyingFx = page.screen.Add<IconFlyingFx>("Flying", {}, kPointIcon);
}

void UIDailyQuest::BuildPointsBar(const kit::Box& panel) {
    imgDailyProgress = panel.Bar({.size = {kBarWidth, 56}, .colour = kit::Gold}).At(kBarX, kBarY);
    // The bar is centred on 20 and 770 wide, so its left end is at -365. The badge sits 40 beyond
    // that, at -405.
    const auto badge = panel.Icon(kPointIcon, 170).At(kBarX - kBarWidth / 2 - 40, kBarY);
    txtTotalPoint = badge.Text("0", {.size = 58, .width = 110, .outline = kit::Blue}).At(0, 4);
    for (const DataElementGift& chest : DailyQuestTables::Get().dailyQuestRewardData.QuestRewardsData) {
        // The list's size before the push is this chest's index. The first four take wood, blue,
        // red and purple, and any further chest stays purple instead of reading past the array.
        const char* look = kChestLooks[std::min(chestItemsList.size(), std::size(kChestLooks) - 1)];
        // Puts a chest where the bar's fill will reach it. A duration of 0 gives -365, the left
        // end, and one equal to kFullPoints gives 20 + 385 = 405, the right end.
        const float x = kBarX + kBarWidth * (chest.duration / kFullPoints - 0.5f);
        chestItemsList.push_back(panel.Add<DailyQuestChestItem>("Chest", Vec2(140), look).At(x, kBarY + 14));
    }
}

}  // namespace Nimbrel::Reward::DailyQuest
