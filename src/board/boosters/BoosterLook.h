// How boosters are named, pictured and pointed at, wherever they are shown.
#pragma once

#include <string>

#include "board/boosters/Booster.h"
#include "ui/kit/Kit.h"

namespace BoosterLook {

Sprite Icon(Booster booster);
// Both in the player's language.
std::string Name(Booster booster);
std::string Description(Booster booster);

// A speech bubble, hidden at first, whose tail points down at its parent's point (0, y). The body is moved sideways
// by `shift`, to stay on the screen.
kit::Item<Text> Bubble(const kit::Box& parent, const std::string& key, float y, float shift);
// A tapping hand whose fingertip is near the top of its box, above the pivot.
kit::Item<Node> Hand(const kit::Box& parent);

}  // namespace BoosterLook
