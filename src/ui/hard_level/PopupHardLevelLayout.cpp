/*
 * Builds the popup's nodes once, and recolours the badge for each showing. Build leaves the badge
 * without a sprite and the title without words, so Dress has to run before the popup is seen, as
 * Play makes sure.
 */
#include "liveops/rewards/win_streak/WinStreakPanels.h"
#include "ui/dialogs/PopupInfo.h"
#include "ui/hard_level/PopupHardLevel.h"
#include "ui/kit/Fitting.h"
#include "ui/kit/Kit.h"

void PopupHardLevel::Build() {
    auto stage = kit::Overlay(*this, {.darkness = 0.97f});
    // The ribbon, title and sparkles are children of the badge, so the scaling and raising of
    // `icon` carries them along.
    auto badge = stage.Icon({}, 440);
    icon = badge;
    ribbon_ = badge.Image(kit::Piece("ribbon", kit::Red), {860, 190}).At(0, -250);
    title_ = badge.Text({}, {.size = 80, .width = 630}).At(0, -229);
    badge.Sparkles({760, 420});

    PopupWinStreak = stage.Add<Nimbrel::Reward::WinStreak::PopupWinStreak>("WinStreak", {980, 400}).At(0, 165);
    PopupSale = stage.Add<Nimbrel::Reward::WinStreak::PopupSale>("Sale", {980, 620}).At(0, -355);
    btnStreakInfo = stage.RoundButton("btnStreakInfo", "icons/info", kit::Blue).At(436, 312);
    btnContinue = stage.Button("btnContinue", {.label = "Common/Play", .size = {600, 180}}).At(0, -790).PopIn();
    txtTimeLeft = stage.Text({}, {.size = 80, .width = 160}).At(400, -790).Hidden();

    auto currencies = stage.screen.Row(60).Top(70);
    currencies->Add<kit::ShrinkToParent>(30.f);
    Currencies = currencies;
    gold_ = currencies.Counter("icons/coin", {}, {250, 68});
    tokens_ = currencies.Counter("icons/token", {}, {220, 68});
    semiTokens_ = currencies.Counter("icons/semi_token", {}, {220, 68});
    // Each child of the row must have an Image of its own, since the result of Get is used
    // unchecked.
    for (Node* counter : Currencies->Children()) counter->Get<Image>()->SetColour(kit::Mid(kit::Navy));

    PopupWinStreakInfo = GetNode()
                             .AddChild("PopupWinStreakInfo", false)
                             .Add<PopupInfo>("HardLevel/StreakTitle", "HardLevel/StreakInfo", "icons/trophy");
}

// Sets everything that differs between the two types, so a popup dressed as super hard turns fully
// back to red when it is next dressed as hard.
void PopupHardLevel::Dress(LevelType type) {
    const bool isSuper = type == LevelType::SUPER_HARD;
    const kit::Hue hue = isSuper ? kit::Purple : kit::Red;
    icon->SetSprite(isSuper ? "level/hard_purple" : "level/hard_red");
    ribbon_->SetSprite(kit::Piece("ribbon", hue));
    kit::SetLabel(*title_, isSuper ? "HardLevel/SuperHard" : "HardLevel/Hard");
    kit::Outline(*title_, hue);
}
