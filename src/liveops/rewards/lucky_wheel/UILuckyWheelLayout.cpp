/*
 * Lays out the lucky wheel's screen and keeps the parts that change later, such as the prize
 * icons, the hint and the two spin buttons, in members for the rest of the class.
 */
#include "liveops/rewards/lucky_wheel/UILuckyWheel.h"
#include "monetisation/store/ElementPackIap.h"
#include "ui/kit/Kit.h"

void Nimbrel::Reward::LuckyWheel::UILuckyWheel::Build() {
    constexpr float kWheelY = 30;
    constexpr float kButtonY = -770;
    constexpr Vec2 kButtonSize{620, 180};

    const auto stage = kit::Overlay(*this, {.backdrop = kit::Piece("backdrop", kit::Purple)});
    imgLight = stage.Glow(1500).At(0, kWheelY);
    bgReward = stage.Rays(1600).At(0, kWheelY);
    stage.Ribbon("Wheel/Title", 940, kit::Pink).At(0, 690);
    btnHome = stage.screen.CloseButton("btnHome").TopRight(96, 100);

    const auto wheel =
        stage.Add<PrizeWheel>("Wheel", PrizeWheel::kSize, "wheel/disc_fair", "wheel/rim_gold").At(0, kWheelY);
    prizeWheel_ = wheel;
    // The icons are stored in slot order, so listReward[0] is the prize at the top and the others
    // follow clockwise.
    for (const Ref<Node>& slot : wheel->slots)
        listReward.push_back(kit::Box(*this, *slot).Add<IconRewardLucky>("Prize"));
    wheel.Sparkles({1000, 1000});

    hint_ = stage.Text({}, {.size = 48, .width = 940}).At(0, -610);
    // The free and the paid button have the same place and size, so showing one means hiding the
    // other.
    btnFreePlay = stage.Button("btnFreePlay", {.label = "Wheel/FreeSpin", .size = kButtonSize}).At(0, kButtonY);
    btnPurchase = stage.Add<ElementPackIap>("Buy", kButtonSize, IdPack::LUCKY_SPIN_PREMIUM, kit::Orange, "Wheel/Spin")
                      .At(0, kButtonY);
    btnIap = btnPurchase->btnBuy;
    btnIap->Identify(*this, "btnIap");
}
