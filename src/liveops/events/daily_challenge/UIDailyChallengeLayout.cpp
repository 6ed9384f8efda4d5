/*
 * Builds the tab's nodes from top to bottom: track, calendar, then play buttons. It keeps Refs to
 * the parts that change, and Init and ShowPlayButtons later fill, move or hide them.
 */
#include "liveops/events/daily_challenge/ItemDailyChallengeReward.h"
#include "liveops/events/daily_challenge/UIDailyChallenge.h"
#include "ui/kit/Kit.h"
#include "ui/lobby/LobbyTaskbar.h"

namespace Nimbrel::Challenge::Monthly {

void UIDailyChallenge::Build() {
    const auto page = kit::Page(*this, {.title = "Daily/Title", .colour = kit::Teal, .close = "btnExit"});
    page.GetNode().Add<Lobby::Taskbar::AboveTaskbar>();
    btnExit = page.close;
    const auto column = page.Column(0);
    BuildTrack(column.Card({1000, 256}, kit::Navy));
    column.Space(64);
    calendar = column.Add<Calendar>("Calendar", Calendar::kSize);
    BuildPlayButtons(column.Group("Play", {1000, 160}));
}

void UIDailyChallenge::BuildTrack(const kit::Box& card) {
    txtCount_ = card.Image("challenge/tally")
                    .Left(92, 4)
                    .Text({}, {.size = 64, .width = 100, .colour = kit::kBrownInk, .plain = true})
                    .At(0, -16);
    progressImg = card.Bar({.size = {740, 44}}).Bottom(54, 46);
    const kit::Box track(*this, progressImg->GetNode());
    // One item for each table entry and in the same order, because InitRewards pairs the two lists
    // by index and sets each item's place along the bar.
    for (size_t i = 0; i < DataRewards.ListDataRewrds.size(); ++i)
        rewards.push_back(track.Add<ItemDailyChallengeReward>("Reward", Vec2(1)).Left(0));
}

void UIDailyChallenge::BuildPlayButtons(const kit::Box& area) {
    // Three buttons of this width take 948 of the area's 1000, which leaves 52 for the gaps.
    constexpr Vec2 kSize{316, 140};
    btnPlayToday = area.Button("btnPlayToday", {.label = "Common/Play", .size = {560, kSize.y}}).Pulse(0.02f);

    const auto row = area.Row(20);
    // Holding the row lets one SetActive show or hide all three ways to pay.
    catchUp_ = row;
    const auto coin =
        row.Button("btnPlayCoin", {.colour = kit::Orange, .size = kSize, .price = "0", .currency = "icons/coin"});
    btnPlayCoin = coin;
    txtBtnPlayCoin = coin->price;
    // The price is fixed text and has to match the one token that OnClickBtnPlayToken takes.
    btnPlayToken =
        row.Button("btnPlayToken", {.colour = kit::Orange, .size = kSize, .price = "1", .currency = "icons/token"});
    btnPlayVideo = row.Button("btnPlayVideo", {.label = "Common/Play", .size = kSize, .video = true});

    allDone_ = area.Label("Daily/AllDone", {.size = 48, .width = 940});
    laterMonth_ = area.Label("Daily/LaterMonth", {.size = 44, .width = 940, .lines = 2});
}

}  // namespace Nimbrel::Challenge::Monthly
