/*
 * Builds the screen after a win from kit parts: a backing, the map above a footer, a ribbon,
 * confetti and the two buttons that the screen's logic shows and hides.
 */
#include "engine/render/ParticleSystem.h"
#include "liveops/rewards/end_level/UiEndLevelChest.h"
#include "ui/kit/Kit.h"
#include "ui/map/LevelMap2D.h"

namespace Nimbrel::Reward::EndLevel {

void UiEndLevelChest::Build() {
    // The map's hedge goes on down to the bottom, where a banner may lie.
    constexpr float kFooter = 175;
    const auto screen = kit::Layer(*this);
    GetNode().Add<kit::FadeInMotion>();
    // Takes the taps that miss the buttons, so they don't reach what lies behind.
    screen.Group("Backing")->Add<Image>(Color::Hex(0x328f40)).SetRaycastTarget(true);
    LevelMap2D = screen.Add<Lobby::LevelMap::LevelMap2D>("Map", {}, true).Fill({.bottom = kFooter});
    screen.Ribbon("Lobby/Onward", 900, kit::Orange).Top(250);
    fx = screen.Confetti().At(0, 200);
    // Both buttons sit 305 up, 130 above the footer's 175.
    btnHome = screen.IconButton("btnHome", "icons/home", kit::Blue, 166).Bottom(kFooter + 130, -290).PopIn();
    btnContinue = screen.Button("btnContinue", {.label = "Common/Continue", .size = {560, 176}})
                      .Bottom(kFooter + 130, 94)
                      .PopIn(0.08f);
}

}  // namespace Nimbrel::Reward::EndLevel
