// The game's colours. Each hue has its own set of kit sprites, drawn from the same values in assets/art/shared.svg.
#pragma once

#include <string_view>

#include "engine/assets/Sprite.h"
#include "engine/math/Math.h"

namespace kit {

enum class Hue { Green, Blue, Orange, Red, Purple, Teal, Pink, Gold, Grey, Wood, Navy, Cream };
using enum Hue;

Color Light(Hue hue);
Color Mid(Hue hue);
Color Dark(Hue hue);
// One of button, round, badge, card, frame, ribbon, bar, header and backdrop, in that hue.
Sprite Piece(std::string_view name, Hue hue);

// Text on cream
inline constexpr Color kBrownInk = Color::Hex(0x7a4318);
inline constexpr Color kSoftInk = Color::Hex(0xa9794a);
inline constexpr Color kGoodInk = Color::Hex(0x2f9a1e);
inline constexpr Color kBadInk = Color::Hex(0xd92f2f);
// Amounts won, on any surface
inline constexpr Color kGoldInk = Color::Hex(0xffd23f);
// Behind counters and timers
inline constexpr Color kPillColour = Color::Hex(0x0a2236, 0.82f);

}  // namespace kit
