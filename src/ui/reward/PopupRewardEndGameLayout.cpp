/*
 * Builds the dark overlay with the prize, the title ribbon, the amount and a column of buttons.
 * The icons and texts left empty here are filled by Init, which also chooses the buttons to show.
 */
#include "ui/kit/Kit.h"
#include "ui/reward/PopupRewardEndGame.h"

void PopupRewardEndGame::Build() {
    auto stage = kit::Overlay(*this, {.darkness = 0.9f});
    auto prize = stage.Group("Prize", {600, 600}).At(0, 100).PopIn();
    prize.Rays(1200);
    prize.Glow(760);
    imgIcon = prize.Icon({}, 500).Bob();
    prize.Sparkles({700, 640});
    txtTitle = stage.Ribbon({}, 940, kit::Purple).At(0, 580).PopIn();

    auto amount = stage.Row(16).At(0, -190);
    // The row is kept as a whole so that one call hides both the picture and the number.
    amount_ = amount;
    imgCoinReplace = amount.Icon({}, 100);
    txtCoinReplace = amount.Text({}, {.size = 100, .colour = kit::kGoldInk, .outline = kit::Wood});

    auto buttons = stage.Group("Buttons", {800, 340}).At(0, -520).Column(24, Align::Start);
    btnClaim = buttons.Button("btnClaim", {.label = "Common/Claim"});
    btnVideo = buttons.Button("btnVideo", {.label = "Common/Claim", .video = true});
    // Built from the constant that OnClickBtnExtra pays, so the label "+1000" cannot differ from
    // the payout.
    btnExtraCoin = buttons.Button("btnExtraCoin",
                                  {.video = true, .price = "+" + std::to_string(kExtraGold), .currency = "icons/coin"});
    btnX2 = buttons.Button("btnX2", {.text = "x2", .video = true});
    btnJustClaim = buttons.TextButton("btnJustClaim", "Common/Claim");
    btnClose = buttons.TextButton("btnClose", "Common/NoThanks");
}
