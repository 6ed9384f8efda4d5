/*
 * Builds the first wheel's screen from kit pieces and keeps references to the parts that change
 * afterwards. Numbers are left empty and coins stand in as icons, so nothing here depends on saved
 * progress. The skins follow the rows of the free reward table and the prizes follow the wheel's
 * slots, so an index into either list is also an index into its source.
 */
#include "liveops/rewards/first_wheel/LuckyWheel.h"
#include "ui/kit/Kit.h"

void RewardLuckyWheel::Build() {
    const kit::Box slot(*this);
    iconReward = slot.Icon("icons/coins", 144).At(0, 22);
    txtNumberCoin = slot.Text({}, {.size = 50, .outline = kit::Wood}).At(0, -70);
}

void ItemFreeReward::Build() {
    // The order matters: the owned look comes first, then the one still to come.
    listSprBg = {kit::Piece("card", kit::Green), kit::Piece("card", kit::Cream)};
    const auto card = kit::Box(*this).Card({130, 136});
    imgBg = card;
    icon = card.Icon("icons/coins", 98).At(0, 6);
    txtNumberSpin = card.Badge({}, kit::Blue, {62, 62}).Bottom(-10);
}

void LuckyWheel::Build() {
    constexpr float kWheelY = -110;
    constexpr float kButtonY = -800;
    constexpr Vec2 kButtonSize{620, 170};

    const auto stage = kit::Overlay(*this, {.backdrop = kit::Piece("backdrop", kit::Teal)});
    stage.Rays(1500).At(0, kWheelY);
    stage.Ribbon("Wheel/Title", 820, kit::Orange).At(0, 810);
    btnBack = stage.screen.CloseButton("btnBack").TopRight(84, 84);

    const auto panel = stage.Card({980, 290}, kit::Navy).At(0, 560);
    panel.Label("Wheel/SkinsHint", {.size = 40, .width = 900}).Top(48);
    imgBarProcessWatchVideo = panel.Bar({.size = {800, 48}, .colour = kit::Orange}).At(-14, -38);
    // Shares the bar's centre but is 12 units shorter at each end (776 against 800), so positions
    // along it stay within the bar.
    const auto bar = panel.Group("Marks", {776, 1}).At(-14, -38);
    for (size_t i = 0; i < DataLuckyWheel::Get().ListDataReceiveFrees.size(); ++i)
        listItemFreeSpin.push_back(bar.Add<ItemFreeReward>("Skin", {1, 1}).Left(0, 10));
    const auto marker = bar.Badge({}, kit::Red, {84, 56}).Left(0, 66);
    // The same badge is kept twice, as a node to move and as a text to set.
    rectPointNumberWatchVideoSpin = marker;
    txtNumberWatchVideo = marker;

    const auto wheel =
        stage.Add<PrizeWheel>("Wheel", PrizeWheel::kSize, "wheel/disc_timber", "wheel/rim_wood").At(0, kWheelY);
    prizeWheel_ = wheel;
    for (const Ref<Node>& slot : wheel->slots)
        listItemRewards.push_back(kit::Box(*this, *slot).Add<RewardLuckyWheel>("Prize"));

    // Both spin buttons stand in this one place, so only one may show at a time. Until the state
    // is set, that is the free one, disabled.
    btnFreeSpin = stage.Button("btnFreeSpin", {.label = "Wheel/FreeSpin", .size = kButtonSize}).At(0, kButtonY);
    btnFreeSpin->SetInteractable(false);
    btnVideoSpin =
        stage.Button("btnVideoSpin", {.label = "Wheel/Spin", .colour = kit::Blue, .size = kButtonSize, .video = true})
            .At(0, kButtonY)
            .Hidden();
}
