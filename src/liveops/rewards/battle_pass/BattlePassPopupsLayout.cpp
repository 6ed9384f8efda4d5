/*
 * Lays out the battle pass's popups and the wall behind their pictures, and stores the widgets
 * that the methods in BattlePassPopups.cpp fill in, hide or animate. Two popups stack their
 * content in a column with a picture from AddPicture on top; the info popup places its steps by
 * hand on an overlay. Both purchase buttons are ElementPackIap components made for the premium
 * pass.
 */
#include "liveops/rewards/battle_pass/BattlePassPopups.h"
#include "monetisation/store/ElementPackIap.h"
#include "progress/rewards/GiftViews.h"
#include "ui/kit/Kit.h"

namespace Nimbrel::Reward::BattlePass {

namespace {

constexpr float kInnerWidth = 780;

// The pass's emblem before the workshop wall.
kit::Item<Node> AddPicture(const kit::Box& column, Sprite emblem, float height) {
    const auto picture = column.Group("Picture", {kInnerWidth, height});
    picture.Add<SeasonBackdrop>("Backdrop");
    picture.Rays(height);
    // The emblem takes 90% of the picture's height, 306 of 340 in the premium offer, which leaves
    // it room to bob.
    picture.Icon(emblem, height * 0.9f).Bob(6);
    picture.Sparkles({kInnerWidth * 0.8f, height * 0.8f});
    return picture;
}

kit::Item<Image> AddPerk(const kit::Box& column, Sprite icon, std::string key) {
    const auto perk = column.Well({kInnerWidth, 124});
    perk.Icon(icon, 100).Left(80);
    perk.Label(std::move(key), {.size = 38, .width = 590, .lines = 2, .align = HAlign::Left}).Left(455);
    return perk;
}

}  // namespace

void SeasonBackdrop::Build() {
    const kit::Box box(*this);
    // This wall has no handle and is not switched by OnEnable, so it remains when the two others
    // are off.
    box.Image("battle_pass/wall_teal").Fill();
    newBG = box.Image("battle_pass/wall_blue").Fill();
    noelBg = box.Image("battle_pass/wall_noel").Fill();
}

void PopupBuyBattlePassPremium::Build() {
    auto popup = kit::Popup(
        *this,
        {.title = "BattlePass/Premium", .height = 1230, .width = 920, .ribbon = kit::Purple, .close = "btnBack"});
    btnBack = popup.close;
    const auto column = popup.Column(20);
    // The timer is placed in the picture's group, so it keeps its place on the picture wherever
    // the column puts it.
    txtTime = AddPicture(column, "battle_pass/medal", 340).Timer({240, 68}).BottomRight(140, 54);
    AddPerk(column, "icons/crown", "BattlePass/PerkTrack");
    AddPerk(column, "rewards/heap_token", "BattlePass/PerkTickets");
    AddPerk(column, "icons/gift_purple", "BattlePass/PerkReached");
    txtAddMoreDay = column.Label("BattlePass/PerkDays", {.size = 40, .colour = kit::kGoodInk});
    btnIAP = column.Add<ElementPackIap>("Buy", {520, 150}, IdPack::BATTLE_PASS_PREMIUM);
    btnIAP->btnBuy->Identify(*this, "btnIAP");
}

void PopupBattlePassEndSeason::Build() {
    // No close button is asked for here, unlike in the premium offer; the buttons are the two
    // claims below.
    auto popup =
        kit::Popup(*this, {.title = "BattlePass/SeasonOver", .height = 1420, .width = 920, .ribbon = kit::Purple});
    const auto column = popup.Column(22);
    AddPicture(column, "battle_pass/toolbox", 300);
    column.Label("BattlePass/Unclaimed", {.size = 42});

    const auto free = column.Well({kInnerWidth, 270});
    // The whole well is kept as the section, so Init can hide the heading and the prizes together
    // when this track has nothing to pay.
    freeSection_ = free;
    free.Label("Common/Free", {.size = 42}).Top(44);
    freePrize = free.Add<RewardRow>("Prizes", {700, 180}).Bottom(106);
    const auto premium = column.Card({kInnerWidth, 290}, kit::Gold);
    premiumSection_ = premium;
    premium.Label("BattlePass/Premium", {.size = 42}).Top(48);
    premiumPrize = premium.Add<RewardRow>("Prizes", {700, 180}).Bottom(120);

    const auto buttons = column.Row(20);
    btnFreeClaim = buttons.Button("btnFreeClaim", {.label = "Common/Claim", .size = {320, 150}});
    btnPremiumClaim =
        buttons.Add<ElementPackIap>("Buy", {440, 150}, IdPack::BATTLE_PASS_PREMIUM, kit::Purple, "BattlePass/All");
    btnPremiumClaim->btnBuy->Identify(*this, "btnPremiumClaim");
    // An alias of the pack's own price text, not a second one: what Init writes to it shows on the
    // buy button.
    txtOldPrize = btnPremiumClaim->txtPrice;
}

}  // namespace Nimbrel::Reward::BattlePass

void PopupBattlePassInfo::Build() {
    const auto stage = kit::Overlay(*this, {.darkness = 0.95f});
    stage.Ribbon("BattlePass/Title", 900, kit::Purple).At(0, 760);
    // The pictures zigzag down the screen.
    const auto addStep = [&](Sprite picture, const char* key, float side, float y) {
        const auto step = stage.Group("Step", {960, 320}).At(0, y);
        // With side -1 the picture lies at x = -300 and its text at 170; with side 1 they swap to
        // 300 and -170.
        step.Glow(440).At(side * 300, 0);
        step.Icon(picture, 280).At(side * 300, 0);
        step.Label(key, {.size = 54, .width = 560, .lines = 3}).At(-side * 170, 0);
        return step;
    };
    // Show makes these four appear in turn, from the top down, before btnExit comes back.
    step1 = addStep("icons/screw", "BattlePass/Step1", -1, 460);
    step2 = addStep("battle_pass/toolbox", "BattlePass/Step2", 1, 130);
    step3 = addStep("rewards/chest_open_purple", "BattlePass/Step3", -1, -200);
    tuts = addStep("battle_pass/medal", "BattlePass/StepPremium", 1, -520);
    btnExit = stage.Button("btnExit", {.label = "Common/Continue"}).At(0, -800).PopIn();
}
