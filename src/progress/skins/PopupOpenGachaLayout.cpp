/*
 * Builds two groups on one page, the closed chest and the result, which Init and OpenChest switch
 * between. Texts and icons that depend on the reward are left empty here for Init to fill.
 */
#include "engine/render/ParticleSystem.h"
#include "progress/skins/PopupOpenGacha.h"
#include "ui/kit/Kit.h"

void PopupOpenGacha::Build() {
    // Opaque, because the shop beneath already shows what was won.
    auto stage = kit::Page(*this, {.colour = kit::Navy});
    stage.Rays(1400).At(0, 60);
    stage.Glow(900).At(0, 60);

    auto closed = stage.Group("Closed");
    initGo = closed;
    auto chest = closed.BareButton("btnTapChest", {900, 1100}).At(0, 60).PopIn();
    btnTapChest = chest;
    // The bobbing is on the Float group and the shake on the icon inside it, so Init can kill the
    // one without the other.
    chestIcon = chest.Group("Float", {1, 1}).Bob(16).Icon(chestSprites[0], 620);
    txtTap = closed.Label("Gacha/Tap", {.size = 68, .width = 900}).At(0, -400).Pulse();

    auto result = stage.Group("Result");
    resultGo = result;
    txtResultTitle = result.Ribbon({}, 1000).At(0, 560).PopIn();
    iconResult = result.Icon({}, 440).At(0, 60).PopIn();
    result.Sparkles({700, 700}).At(0, 60);
    txtResult =
        result.Text({}, {.size = 90, .width = 900, .colour = kit::kGoldInk, .outline = kit::Wood}).At(0, -270).PopIn();
    btnClaim = result.Button("btnClaim", {.label = "Common/Claim"}).At(0, -540).PopIn();
    // Belongs to the stage, because it starts while the closed group is showing and must outlast
    // the switch.
    confetti_ = stage.Confetti();
}
