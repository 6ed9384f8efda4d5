/*
 * Looks up a hue's three colours and the middle part of its sprite names in one table, which is
 * indexed by the hue's own number. A new hue therefore needs its row at the same place as in the
 * enum, and a number past the table's end makes at() throw.
 */
#include "ui/kit/Palette.h"

#include <fmt/format.h>

#include <array>

namespace kit {
namespace {

struct Shades {
    std::string_view name;
    uint32_t light, mid, dark;
};

// In the order of Hue.
constexpr std::array<Shades, 12> kShades{{
    {"green", 0x9be84f, 0x62c936, 0x22701a},
    {"blue", 0x62c8ff, 0x3ba2f7, 0x154a9e},
    {"orange", 0xffc83d, 0xffa726, 0xa8500a},
    {"red", 0xff8272, 0xf2564d, 0x921c22},
    {"purple", 0xc990ff, 0xa566f0, 0x52249a},
    {"teal", 0x5fe6d0, 0x35c7b5, 0x0f6662},
    {"pink", 0xffa3d1, 0xfb70b2, 0x9a1f5c},
    {"gold", 0xffe96b, 0xffc933, 0xa85a08},
    {"grey", 0xd3d9e2, 0xaeb7c4, 0x566173},
    {"wood", 0xeeb06a, 0xd98f47, 0x74400f},
    {"navy", 0x2b6a8c, 0x1b4b68, 0x0a2236},
    {"cream", 0xfffaf0, 0xfff1d9, 0xb98a4e},
}};

const Shades& ShadesOf(Hue hue) {
    return kShades.at(static_cast<size_t>(hue));
}

}  // namespace

Color Light(Hue hue) {
    return Color::Hex(ShadesOf(hue).light);
}
Color Mid(Hue hue) {
    return Color::Hex(ShadesOf(hue).mid);
}
Color Dark(Hue hue) {
    return Color::Hex(ShadesOf(hue).dark);
}

Sprite Piece(std::string_view name, Hue hue) {
    // Piece("button", Teal) gives "kit/button_teal", so the names in the table are parts of asset
    // paths.
    return fmt::format("kit/{}_{}", name, ShadesOf(hue).name);
}

}  // namespace kit
