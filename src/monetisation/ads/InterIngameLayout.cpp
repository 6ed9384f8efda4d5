/*
 * Builds the tea break's overlay and fills the references that the countdown uses later. The panel
 * and the gold amount start hidden: ShowInter reveals the first, TeaBreak the second.
 */
#include "engine/ui/Canvas.h"
#include "monetisation/ads/InterIngame.h"
#include "ui/kit/Kit.h"

namespace {

// Over every screen of the game, whichever of them asked for the break.
constexpr int kSortingOrder = 40;

}  // namespace

void InterIngame::Build() {
    GetNode().Add<Canvas>(kSortingOrder);
    const auto whole = kit::Box(*this).Group("Panel").Hidden();
    panel = whole;
    // Catches taps while the panel is active, so they do not reach the screens beneath.
    whole->Add<Image>(Color::Hex(0x081c2c, 0.86f)).SetRaycastTarget(true);
    whole->Add<kit::FadeInMotion>();
    whole.Rays(900).At(0, 180);
    whole.Ribbon("TeaBreak/Title", 900, kit::Teal).At(0, 560).PopIn();
    whole.Icon("ads/tea", 520).At(0, 190).PopIn().Bob();
    reward = whole.Amount("icons/coin", fmt::format("+{}", kTeaBreakGold), 130).At(0, -170).PopIn(0.2f).Hidden();
    progress = whole.Bar({.size = {680, 60}}).At(0, -340);
    text = whole.Text({}, {.size = 64, .width = 800}).At(0, -445);
}
