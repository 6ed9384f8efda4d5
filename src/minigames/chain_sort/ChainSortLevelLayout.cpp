/*
 * Builds the two canvases around the chains: a backdrop with the rack and hint, and a front with
 * the touch area, title, retry button and hidden win screen. It runs after the count of won boards
 * has been read, and sets the buttons and win screen that Start and EndGame use.
 */
#include "engine/ui/Canvas.h"
#include "minigames/chain_sort/ChainSortLevel.h"
#include "minigames/chain_sort/TouchChainInteractor.h"
#include "ui/kit/Kit.h"
#include "ui/localization/LocalizationHelper.h"

namespace {

constexpr float kRackY = -50;
// Between the lowest that a link may hang and the hint.
constexpr float kHintGap = 16;

}  // namespace

void ChainSortLevel::BuildScreens() {
    Node& behind = GetNode().AddChild("Backdrop");
    behind.Add<Canvas>().SetBackground(true);
    const kit::Box wall(*this, behind);
    wall.Image(kit::Piece("backdrop", kit::Teal)).Fill();
    const Sprite rackPicture("chain_sort/rack");
    auto rack = wall.Image(rackPicture).At(0, kRackY).Named("Rack").Surface(kit::Cream);
    const float rackTop = kRackY + rackPicture.Size().y / 2;
    auto hint = rack.Label("ChainSort/Hint", {.size = 40, .width = 840, .lines = 3}).Named("Hint");
    // Turns a height on the canvas into a distance below the rack's top. With the top at 550 and a
    // hint 120 high it is 550 + 550 + 16 + 60 = 1176, so the hint's upper edge lies at -566, 16
    // below the lowest link.
    hint.Top(rackTop - kLowestLink + kHintGap + hint.GetNode().Size().y / 2);

    // Under the master scene's canvas, and so under its curtain.
    Node& front = GetNode().AddChild("Screens");
    front.Add<Canvas>(-1);
    const kit::Box hud(*this, front);
    hud.Add<TouchChainInteractor>("Touch");
    // Counts on when the boards come round again, as it is not reduced to the table's size.
    const std::string title = LocalizationHelper::Format("ChainSort/Board", boardsWon_ + 1);
    hud.Text(title, {.size = 84, .width = 640}).Top(120);
    btnRetry = hud.IconButton("btnRetry", "icons/replay", kit::Orange).TopRight(110, 120);

    auto win = hud.Group("Win").Hidden();
    winScreen_ = win;
    win.Image({}).Fill().Tint(kit::kPillColour)->SetRaycastTarget(true);
    auto frame = win.Frame({860, 820}).PopIn();
    frame.Ribbon("ChainSort/Sorted").Top(10);
    auto prize = frame.Group("Prize", {400, 400}).At(0, 60);
    prize.Rays(620, kit::kGoldInk.WithAlpha(0.5f));
    prize.Icon("icons/trophy", 340).Bob();
    btnNext = frame.Button("btnNext", {.label = "Common/Continue"}).Bottom(160);
    // Has to be inside the win group, where EndGame looks for the particle systems to play.
    win.Confetti();
}
