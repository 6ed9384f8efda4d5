// The game's typeface and its fallbacks: which has a character, how a run is shaped, and each glyph's picture.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/TextLayout.h"

// Lengths are in ems.
struct ShapedGlyph {
    uint32_t index;
    // The first character of the run that it stands for.
    size_t cluster;
    Vec2 offset;
    float advance;
};

// A signed distance field: alpha is a half on the glyph's edge, and falls to zero kSpread ems outside it.
struct GlyphField {
    static constexpr float kSpread = 0.25f;
    // Pixels to the em at level 0; each further level has half as many.
    static constexpr int kFullEm = 72;
    static constexpr int kLevels = 2;

    Bitmap bitmap;
    // What the bitmap covers, in ems from the glyph's origin.
    Rect area;
};

// All throw when a font that they need is not installed.
namespace Fonts {
// Opens none of them.
void CheckInstalled();
int Primary(FontWeight weight);
int Chinese();
int Devanagari();
// Opens the font now, and not at its first use. Gives its family.
std::string_view Load(int font);
bool Has(int font, char32_t character);
// Also true of a character that is drawn as nothing, such as a joiner. Beyond the listed fonts, any that fontconfig
// finds on the machine counts.
bool CanDraw(char32_t character);
// The first listed one that has it, else a font on the machine that has it (one made for its script first), or else the
// primary one. A font found so keeps its id for the rest of the process.
int For(char32_t character, FontWeight weight);
std::string_view Family(int font);
// In the run's order also when it is set from right to left: reversed, such a run reads from left to right.
std::vector<ShapedGlyph> Shape(int font, std::u32string_view run, bool rightToLeft = false);
// How many characters this process has shaped: the work that a test of a layout's cost counts.
int64_t ShapedCharacters();
GlyphField Field(int font, uint32_t index, int level);
}  // namespace Fonts
