/*
 * Builds the day cell, the calendar screen and the lobby button, and hands their parts to the
 * members that the logic in UIMonthlyReward.cpp shows, hides and fills.
 */
#include "liveops/rewards/monthly_reward/UIMonthlyReward.h"
#include "ui/kit/Kit.h"

namespace Nimbrel::Reward::MonthlyReward {

void DayPack::Build() {
    using kit::Piece;
    // Dress picks from both lists by position, so their order must not change without it.
    packSprites = {Piece("card", kit::Cream), Piece("card", kit::Gold), Piece("card", kit::Teal),
                   Piece("card", kit::Orange)};
    frameSprites = {"calendar/tab_orange", "calendar/tab_pink", "calendar/tab_blue", "calendar/tab_purple"};

    const Vec2 size = GetNode().Size();
    const kit::Box box(*this);
    const auto card = box.Card(size);
    imgBG = card;
    imgGlow = card.Rays(size.x, Color::White()).At(0, -16);
    // The blue tab is only a start; Dress replaces it for the gift types it knows.
    const auto tab = card.Image(frameSprites[2], {size.x - 2, 52}).Top(26);
    imgFrame = tab;
    txtDay = tab.Text({}, {.size = 30, .width = size.x - 30, .outline = kit::Navy});
    _item = card.Add<ItemChallengePrize>("Prize", {124, 128}).At(0, -20);
    claimCover = card.Rounded(size - 4.f, Color::Hex(0x0a2236, 0.5f));
    imgTick = card.Icon("icons/check", 100).At(0, -12);
    const auto video = card.Image(Piece("round", kit::Blue), {64, 67}).TopRight(24, 76);
    video.Icon("icons/video", 42).At(0, 3);
    imgVideo = video;
    // The badge has the same place as the video mark. They never show together, since a missing
    // day is unclaimed and a bonus day is claimed.
    imgBonus = card.Badge("x2", kit::Red, {66, 66}).TopRight(24, 76).Pulse(0.1f);
    btnMain = box.BareButton("btnMain");
}

void UIMonthlyReward::Build() {
    constexpr Vec2 kCellSize{164, 196};

    const auto popup = kit::Popup(
        *this,
        {.title = "MonthlyReward/Title", .height = 1600, .width = 1000, .ribbon = kit::Purple, .close = "btnBack"});
    btnBack = popup.close;
    const auto column = popup.Column(14);

    const auto list = column.Group("Days", {870, 930}).List(0);
    content = list;
    // Five cells take 820 of the 870 in width. Thirty cells make six rows, at least 1176 high
    // against 930, so the list has to scroll. The loop takes its count from the data, which pairs
    // cell i with row i.
    const auto grid = list.Grid(5, kCellSize, 9);
    while (_dayPacks.size() < _data.monthlyRewardData.size()) _dayPacks.push_back(grid.Add<DayPack>("Day", kCellSize));

    _thirtyDayController = column.Add<ThirtyDayController>("Track", ThirtyDayController::kSize);
    txtTimeRemain = column.Text({}, {.size = 38});
    // The hint and the bonus button do not fit side by side, 560 and 640 in a width of 860, so the
    // button stands over the hint while a bonus is open.
    const auto footer = column.Group("Footer", {860, 140});
    footer.Label("MonthlyReward/Hint", {.size = 34, .width = 560, .lines = 2, .colour = kit::kSoftInk});
    btnBonusCollect =
        footer
            .Button(
                "btnBonusCollect",
                {.label = "MonthlyReward/Bonus", .colour = kit::Orange, .size = {640, 140}, .icon = "icons/gift_red"})
            .PopIn();
}

void ButtonMonthlyReward::Build() {
    const auto button = kit::Box(*this).FeatureButton(
        "mainButton", {.icon = "icons/calendar", .label = "MonthlyReward/Button", .colour = kit::Pink});
    mainButton = button;
    notification = button->dot;
}

}  // namespace Nimbrel::Reward::MonthlyReward
