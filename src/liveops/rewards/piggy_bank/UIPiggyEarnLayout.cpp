/*
 * Builds the earn screen's nodes and the pig's two clips, whose timed events call back into
 * PiggyAnimCallback. UIPiggyEarn::Show starts the Earn clip by its name, and that clip leads back
 * to Idle by itself.
 */
#include "engine/animation/Animator.h"
#include "liveops/rewards/piggy_bank/UIPiggyEarn.h"
#include "ui/kit/Kit.h"

namespace {

// A token is tossed up and drops into the slot, and the pig gulps.
Animator& AnimatePig(Node& pig, PiggyAnimCallback& events) {
    // events.coin must already be set, since the clips below animate its node.
    Animator& animator = pig.Add<Animator>();
    animator.unscaled = true;
    animator.Add("Idle", 1.6f).Loop().Squash(pig, {{0, {1, 1}}, {0.8f, {1.02f, 0.98f}}, {1.6f, {1, 1}}});
    // The token is visible from 0.2 to 0.95 seconds. The pig's squash starts just before it lands
    // and ends at 1.5 with scale 1, where Idle begins, so the change doesn't jump.
    animator.Add("Earn", 1.5f)
        .Then("Idle")
        .At(0.2f, {&events, &PiggyAnimCallback::OnEarn})
        .Move(*events.coin, {{0.2f, {-300, 120}}, {0.6f, {-90, 400}, Ease::OutQuad}, {0.95f, {0, 0}, Ease::InQuad}})
        .Rotate(*events.coin, {{0.2f, 0}, {0.95f, -440}})
        .At(0.95f, {&events, &PiggyAnimCallback::OnIdle})
        .At(0.95f, {&events, &PiggyAnimCallback::ShowLight})
        .Squash(pig, {{0.9f, {1, 1}}, {1.05f, {1.14f, 0.88f}}, {1.25f, {0.95f, 1.08f}}, {1.5f, {1, 1}}});
    animator.SetDefault("Idle");
    return animator;
}

}  // namespace

void UIPiggyEarn::Build() {
    auto stage = kit::Overlay(*this, {.darkness = 0.98f});
    stage.Ribbon("PiggyBank/Title", 860, kit::Pink).At(0, 680).PopIn();
    stage.Rays(1100).At(0, 60);

    PiggyAnimCallback& events = GetNode().Add<PiggyAnimCallback>();
    events.light = stage.Glow(1200).At(0, 60).PopIn().Hidden();
    // Behind the pig, so that it vanishes into it.
    events.coin = stage.Icon("icons/token", 190).At(-20, 130).Hidden();
    piggyAnim = AnimatePig(stage.Icon("piggy_bank/pig_thin", 720).At(0, 60).GetNode(), events);

    txtAmount_ = stage.Amount("icons/token", "+1", 130).At(0, -350).PopIn(0.95f);
    auto bar = stage.Bar({.size = {720, 80}, .colour = kit::Blue}).At(0, -510);
    bar.GetNode().Get<Image>()->SetColour(kit::Mid(kit::Navy));
    // The one bar serves twice: its image carries the fill and its label the text.
    imgProgress = bar;
    txtProgress = bar->label;
}
