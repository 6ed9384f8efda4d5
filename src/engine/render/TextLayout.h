// Text shaped, wrapped and placed in a box. Needs fonts, but no renderer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"

enum class FontWeight { Black, Bold };
enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

// What decides where the glyphs go.
struct TextFormat {
    float size = 48;
    FontWeight weight = FontWeight::Black;
    HAlign align = HAlign::Centre;
    VAlign verticalAlign = VAlign::Middle;
    bool wrap = true;
    // Text that overflows its box shrinks, down to this size. There it wraps, if its box has the height for another
    // line, and else it is shortened with an ellipsis. 0 never shrinks.
    float minSize = 0;
    float lineSpacing = 1;
    // <color=#rrggbb[aa]> or a plain colour's name, <size=40> or <size=80%>, <s>, <b>, <i>, each with its closing
    // tag, <br>, and <sprite=kit/coin>. Anything else stands as written. Switch it off for a player's text.
    bool markup = true;

    bool operator==(const TextFormat&) const = default;
};

// What decides how they look. Lengths are in the units of the format's size, and shrink with the text.
struct TextPaint {
    Color colour;
    // At most a fifth of the size.
    float outline = 0;
    Color outlineColour = Color::Black();
    // The shadow has the outlined text's shape. Y is up; zero draws none.
    Vec2 shadowOffset;
    Color shadowColour = Color::Black().WithAlpha(0.35f);
};

class TextLayout {
public:
    struct Glyph {
        int font = 0;
        uint32_t index = 0;
        Vec2 origin;  // on the baseline, from the box's lower left corner
        float size = 0;
        float advance = 0;
        std::optional<Color> colour;
        bool struck = false;
        Sprite sprite;  // drawn in place of a glyph

        Rect SpriteRect() const;
    };

    TextLayout() = default;
    // A side of the box that is zero or less sets no limit, and the text is aligned about that point.
    TextLayout(std::string_view text, const TextFormat& format, Vec2 box);

    const std::vector<Glyph>& Glyphs() const { return glyphs_; }
    // The extent of the text itself, and where it lies from the box's lower left corner.
    Vec2 Size() const { return bounds_.Size(); }
    Rect Bounds() const { return bounds_; }
    int LineCount() const { return lineCount_; }
    // Below 1 when the text was shrunk to fit.
    float Shrink() const { return shrink_; }
    bool Overflows() const { return overflows_; }
    // Ends in an ellipsis where it did not fit.
    bool Shortened() const { return shortened_; }

    static std::string StripMarkup(std::string_view text);
    // Chinese and Japanese share characters but draw some of them differently. Applies to layouts made afterwards.
    static void PreferChineseForms(bool prefer);

private:
    std::vector<Glyph> glyphs_;
    Rect bounds_;
    int lineCount_ = 0;
    float shrink_ = 1;
    bool overflows_ = false;
    bool shortened_ = false;
};
