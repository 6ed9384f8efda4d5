/*
 * Builds the widgets of the three lives popups from kit parts and stores the references that their
 * handlers use. Texts that vary get a starting value here and are replaced when the popup is shown
 * or initialised. The references have to be in place before Start binds the buttons.
 */
#include "progress/lives/LivesPopups.h"
#include "progress/lives/LivesViews.h"
#include "ui/kit/Kit.h"

void PopupRefillLife::Build() {
    auto popup = kit::Popup(*this, {.title = "Live/RefillTitle", .height = 1120, .close = "btnClose"});
    btnClose = popup.close;
    auto column = popup.Column(28);
    livesNotice = column.Add<Nimbrel::Lives::LivesNotice>("Lives", {740, 500});
    auto refill = column.Button(
        "btnRefill",
        {.label = "Live/Refill", .colour = kit::Orange, .size = {660, 160}, .price = "0", .currency = "icons/coin"});
    btnRefill = refill;
    // The "0" above only makes the button create its price text; Show writes the real price into
    // it.
    txtPrice = refill->price;
    btnOneLive = column.Button("btnOneLive", {.label = "Live/OneMore", .size = {660, 160}, .video = true});
}

void PopupLoseLife::Build() {
    auto column = kit::Popup(*this, {.title = "Live/LoseTitle", .height = 1100}).Column(28);
    auto well = column.Well({700, 360});
    well.Icon("icons/heart_broken", 290).Wiggle(5).Badge("-1", kit::Red, {110, 110}).BottomRight(30, 60);
    column.Label("Live/LoseWarning", {.size = 52, .lines = 2});
    btnContinue = column.Button("btnContinue", {.label = "Live/KeepPlaying", .size = {620, 160}});
    // This popup has no corner button: btnClose is the red one that gives the level up. Its label
    // is kept, since Init swaps "Live/Leave" for "Live/Restart".
    auto leave = column.Button("btnClose", {.label = "Live/Leave", .colour = kit::Red, .size = {480, 130}});
    btnClose = leave;
    txtLeave_ = leave->label;
}

void PopupNotEnoughGold::Build() {
    auto popup = kit::Popup(*this, {.title = "NotEnoughGold/Title", .height = 940, .close = "btnClose"});
    btnClose = popup.close;
    auto column = popup.Column(30);
    auto well = column.Well({700, 360});
    well.Glow(460);
    well.Icon("icons/coins", 290).Bob();
    well.Sparkles({420, 260});
    column.Label("NotEnoughGold/Hint", {.size = 48, .lines = 2});
    // The close button dismisses the popup, while this one leads to the current level.
    btnPlay = column.Button("btnPlay", {.label = "NotEnoughGold/Play", .icon = "icons/play"});
}
