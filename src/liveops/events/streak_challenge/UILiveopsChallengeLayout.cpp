/*
 * Builds the widgets of the streak challenge's popup and of its bar of wins, without filling in
 * the player's state. Both Build methods store the handles that the other methods of their classes
 * work on, so a widget dropped here leaves a member unset. The popup nests the bar as a component,
 * and UIWinChallenge uses the same one.
 */
#include "liveops/events/streak_challenge/LiveopsChallengeHelper.h"
#include "liveops/events/streak_challenge/UILiveopsChallenge.h"
#include "progress/rewards/GiftViews.h"
#include "ui/kit/Kit.h"

namespace Nimbrel::Challenge::Streak {

void UIChallengeProgress::Build() {
    constexpr float kWidth = 640;
    const kit::Box box(*this);
    imgProgress = box.Bar({.size = {kWidth, 52}, .colour = kit::Orange});
    for (int wins = 0; wins <= kWinsPerDay; ++wins) {
        // The steps are spread evenly around 0: for a width of 640 the first lies at -320 and the
        // last at 640 - 320 = 320. kWidth is a float, so the division keeps its fraction.
        const auto step = box.Image("challenge/step_grey").At(kWidth * wins / kWinsPerDay - kWidth / 2, 0);
        step.Text(std::to_string(wins), {.size = 58, .outline = kit::Navy}).At(0, 2);
        // The index in this list equals the number of wins, from 0 to kWinsPerDay.
        imgMilestones.push_back(step);
    }
}

void UILiveopsChallenge::Build() {
    const auto popup = kit::Popup(
        *this, {.title = "Streak/Title", .height = 1440, .width = 940, .ribbon = kit::Orange, .close = "btnExit"});
    btnExit = popup.close;
    const auto column = popup.Column(18);

    const auto banner = column.Card({790, 370}, kit::Blue);
    banner.Rays(360).At(0, 10);
    banner.Image("challenge/dash_banner").At(0, 14).Bob(6);
    txtTimeLeft = banner.Timer({360, 72}).Bottom(4);
    column.Space(14);
    column.Label("Streak/Rules", {.size = 40, .lines = 2});
    uiChallengeProgress = column.Add<UIChallengeProgress>("Progress", {790, 130});

    const auto well = column.Well({790, 300});
    txtHint_ = well.Text({}, {.size = 38, .width = 720, .lines = 2}).Top(42);
    prizes = well.Add<RewardRow>("Prizes", {740, 210}).Bottom(118);
    btnPlay = column.Button("btnPlay", {.label = "Common/Play"}).Pulse(0.02f);

    constexpr Vec2 kSize{250, 140};
    const auto paid = column.Row(16).Hidden();
    btnRechallenge = paid.Button("btnRechallenge", {.label = "Common/Retry", .size = kSize, .video = true});
    btnRechallengeToken = paid.Button("btnRechallengeToken", {.size = kSize, .price = "1", .currency = "icons/token"});
    const auto coin = paid.Button("btnRechallengeCoin", {.size = kSize, .price = "0", .currency = "icons/coin"});
    btnRechallengeCoin = coin;
    txtRechallengeCoin = coin->price;
}

}  // namespace Nimbrel::Challenge::Streak
