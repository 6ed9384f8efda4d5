// What the tests that read every screen share: the save and the shapes of screen they read it on, and how they tell of
// a text that is not drawn whole.
#pragma once

#include <fmt/format.h>

#include <string>
#include <utility>

#include "engine/ui/Inspect.h"
#include "playtest/Player.h"

// The usual screen, a tall one and a square one.
inline constexpr std::pair<int, int> kScreenShapes[] = {{540, 960}, {540, 1170}, {960, 960}};

// The reader's save: stage 15, after fourteen won, so that the lobby shows most of its features, in the given language.
inline void ReadAtStage15(Player& player, int language) {
    player.SetPref("Language", language);
    player.SetPref("DisplayStage", 15);
    player.SetPref("StagePass", 14);
}

// Such as `"1,000" (Badge) at 24.0, shortened, covered`.
inline std::string Describe(const Inspect::Lettering& text) {
    return fmt::format("\"{}\" ({}) at {:.1f}{}{}{}{}", text.text, text.holder, text.size,
                       text.overflows ? ", out of its box" : "", text.shortened ? ", shortened" : "",
                       text.offScreen ? ", off the screen" : "", text.covered ? ", covered" : "");
}
