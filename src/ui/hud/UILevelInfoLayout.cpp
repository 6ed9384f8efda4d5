/*
 * Builds the display's nodes and places them around the top of the screen. The caption, star bar
 * and clock share one line at kRow, with the stage's dots 54 below the caption.
 */
#include "board/timer/StarProgress.h"
#include "board/timer/TimerTween.h"
#include "engine/ui/Canvas.h"
#include "liveops/rewards/piggy_bank/ButtonPiggyBank.h"
#include "ui/hud/StageProgress.h"
#include "ui/hud/UILevelInfo.h"
#include "ui/kit/Kit.h"

void UILevelInfo::Build() {
    constexpr float kRow = 226;
    auto hud = kit::Layer(*this);
    canvas = GetNode().Add<Canvas>();
    canvas->SetOverrideSorting(false);
    // Starts disabled, so IsShow is false until the first Show(true).
    canvas->SetEnabled(false);

    pauseButton = hud.IconButton("pauseButton", "icons/pause", kit::Blue, 124).TopRight(104, 110);
    // The router holds it, and the state of play binds it.
    pauseButton->SetControlId("UiController.PauseButton");

    btnPiggyBank = hud.Add<ButtonPiggyBank>("Piggy", {170, 200}).TopRight(250, 98).Scale(0.68f).Hidden();
    btnPiggyBank->GetNode().Add<FittingScale>();
    levelTxt_ = hud.Text({}, {.size = 58, .width = 300}).TopLeft(186, kRow);
    // The member StageProgress hides the class of the same name, hence the leading colons.
    StageProgress = hud.Add<::StageProgress>("StageProgress", {120, 30}).TopLeft(186, kRow + 54);
    starProgress = hud.Add<StarProgress>("StarProgress", {360, 44}).Top(kRow, 26).Hidden();
    auto clock = hud.Timer({236, 78}).TopRight(160, kRow);
    timeTxt = clock;
    // A child of the clock, so it follows wherever the clock is placed.
    timerTween = clock.Add<TimerTween>("TimerTween", {1, 1});
}
