/*
 * Lays the whole pig, the broken one and the texts over each other; which of them shows is up to
 * Init and Break.
 */
#include "engine/render/ParticleSystem.h"
#include "liveops/rewards/piggy_bank/UiBreakPiggyBank.h"
#include "ui/effects/TapHammer.h"
#include "ui/kit/Kit.h"

void UiBreakPiggyBank::Build() {
    auto stage = kit::Overlay(*this, {.darkness = 0.98f});
    stage.Ribbon("PiggyBank/Title", 860, kit::Pink).At(0, 660);
    stage.Rays(1200).At(0, 100);

    // The tap button is also the node that is hidden at the break, so the picture inside it goes
    // with it.
    auto intact = stage.BareButton("btnTapPiggyBank", {760, 760}).At(0, 100);
    btnTapPiggyBank = intact;
    initGo = intact;
    pigIcon = intact.Icon("piggy_bank/pig_full", 760);
    resultGo = stage.Icon("piggy_bank/pig_broken", 860).At(0, 100).PopIn();
    burst_ = stage.Burst("icons/token").At(0, 100);

    hammer = stage.Add<TapHammer>("Hammer", {1, 1});

    // Nearly the same place as the result, which appears after this is hidden.
    txtTap = stage.Label("PiggyBank/TapToBreak", {.size = 68, .width = 900}).At(0, -440).Pulse();
    txtResult =
        stage.Text("", {.size = 68, .width = 940, .colour = kit::kGoldInk, .outline = kit::Wood}).At(0, -420).PopIn();
    btnClaim = stage.Button("btnClaim", {.label = "Common/Claim"}).At(0, -640).PopIn();
}
