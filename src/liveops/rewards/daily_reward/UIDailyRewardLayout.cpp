/*
 * Builds the calendar's widgets: the day cards, the start-over popup, the main screen and the
 * lobby button. Only the look and the places are set here; the click handlers and the states are
 * added by the classes' other methods. Several of those methods rely on an order made here, such
 * as the cards running from day 1 to day 7 and the pair of backgrounds on each card.
 */
#include "liveops/rewards/daily_reward/UIDailyReward.h"
#include "liveops/rewards/login_track/ThirtyDayController.h"
#include "progress/rewards/GiftViews.h"
#include "ui/effects/SpeechBubble.h"
#include "ui/kit/Kit.h"

namespace Nimbrel {

void UIDailyRewardItem::Build() {
    const Vec2 size = GetNode().Size();
    const kit::Hue hue = isGrand_ ? kit::Purple : kit::Blue;
    // InitState takes the front one for today and SetToNormalBackground the back one for the rest,
    // so gold has to stay first.
    spriteBackgrounds = {kit::Piece("card", kit::Gold), kit::Piece("card", hue)};
    const auto card = kit::Box(*this).Card(size, hue);
    imageBackground = card;
    glow = card.Rays(size.y - 30, Color::White().WithAlpha(0.7f)).At(0, -14);
    textDay = card.Pill({190, 52}, kit::Dark(kit::Navy).WithAlpha(0.55f))
                  .Top(44)
                  .Text({}, {.size = 36, .width = 166, .plain = true});
    // Sized from the card, so the wide last day gets a longer row: 250 on a 276 card and 834 on
    // the 860 one.
    Prizes = card.Add<RewardRow>("Prizes", {size.x - 26, 166}).At(0, -24);
    if (isGrand_) card.Sparkles(size);
    // Smaller than the card by 6 each way, which leaves a thin rim of it uncovered.
    coatingObject = card.Rounded(size - 6.f, Color::Hex(0x0a2236, 0.5f));
    tick = card.Icon("icons/check", 130).At(0, -16).PopIn();
    glowObject = card.Badge("x2", kit::Red, {84, 84}).TopRight(14, 14).Pulse(0.1f);
}

void PopupDailyRewardStartOver::Build() {
    const auto column = kit::Popup(*this, {.title = "DailyReward/MissedTitle", .height = 1000}).Column(26);
    column.Icon("calendar/week", 240);
    column.Label("DailyReward/Missed", {.size = 44, .lines = 2});
    btnContinue = column.Button("btnContinue", {.label = "Common/Continue", .video = true});
    btnStartOver = column.Button("btnStartOver", {.label = "DailyReward/StartOver", .colour = kit::Orange});
}

void UIDailyReward::Build() {
    constexpr Vec2 kDaySize{276, 260};
    constexpr Vec2 kClaimSize{460, 150};

    const auto popup = kit::Popup(
        *this,
        {.title = "DailyReward/Title", .height = 1530, .width = 1000, .ribbon = kit::Green, .close = "buttonBack"});
    buttonBack = popup.close;
    const auto column = popup.Column(16);

    // Three cards of 276 and two gaps of 16 make 860, the width of the last card and of the
    // footer, so their edges line up.
    const auto grid = column.Grid(3, kDaySize, 16);
    // Days 1 to 6 fill two rows of three, and the seventh is added below them. Init finds a card
    // by day - 1, so they must be pushed in day order.
    for (int day = 1; day < DailyRewardContent::kDays; ++day)
        listDailyRewardItems.push_back(grid.Add<UIDailyRewardItem>("Day", kDaySize, false));
    listDailyRewardItems.push_back(column.Add<UIDailyRewardItem>("Day", {860, kDaySize.y}, true));
    _thirtyDayController = column.Add<ThirtyDayController>("Track", ThirtyDayController::kSize);
    txtCountDown = column.Text({}, {.size = 42});

    // The claim buttons share one place, and CheckShowButton shows at most one of them. The group
    // has its own size, so the footer keeps its height when neither is up.
    const auto footer = column.Group("Footer", {860, 170});
    buttonFree = footer.Button("buttonFree", {.label = "Common/Claim", .size = kClaimSize});
    buttonX2 = footer.Button("buttonX2",
                             {.label = "DailyReward/Double", .colour = kit::Orange, .size = kClaimSize, .video = true});
    const auto quests = footer.IconButton("buttonDailyQuest", "calendar/checklist", kit::Teal, 140).Left(76);
    buttonDailyQuest = quests;
    imgLock = quests.Icon("icons/lock", 70).BottomRight(12, 22);
    // Given the same left offset as the quest button, so the bubble belongs to it visibly.
    lockMessage = footer.Add<SpeechBubble>("Locked", {1, 1}, Vec2(520, 150), Vec2(180, 98)).Left(76, 72);
    lockText_ = kit::Box(*this, lockMessage->Body(), kit::Cream).Text({}, {.size = 38, .width = 470, .lines = 2});

    PopupStartOver = GetNode().AddChild("PopupStartOver", false).Add<PopupDailyRewardStartOver>();
}

void ButtonDailyReward::Build() {
    // Starts with the Halloween icon; Init swaps in defaultIcon when that event is off.
    const auto button = kit::Box(*this).FeatureButton(
        "m_button", {.icon = "calendar/week_halloween", .label = "DailyReward/Button", .colour = kit::Green});
    m_button = button;
    // One dot serves both the calendar and the quests, which is why ShowQuestNotify checks the
    // calendar's state first.
    notification = button->dot;
    imgIcon = button->icon;
}

}  // namespace Nimbrel
