#include "engine/render/TextLayout.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <utility>

#include "engine/render/Fonts.h"
#include "engine/render/Markup.h"
#include "engine/scene/PerRun.h"

namespace {

// All in ems.
constexpr float kLineHeight = 1.22f;
constexpr float kHalfCapHeight = 0.365f;
constexpr float kSpriteHeight = 1.15f;
constexpr float kSpriteGap = 0.06f;

constexpr float kShrinkStep = 0.96f;
constexpr char32_t kEllipsis = U'…';
constexpr float kSlack = 0.01f;
constexpr std::u32string_view kNeverStartsLine =
    U"、。，．！？：；）」』】〉》・ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ…!?,.:;)%";
constexpr std::u32string_view kNeverEndsLine = U"（「『【〈《(";

struct TextSettings {
    bool chineseForms = false;
};

// A shaped glyph at the format's full size; `glyph.origin` is its offset from the pen.
struct Item {
    TextLayout::Glyph glyph;
    char32_t code = 0;
    bool startsCluster = true;
    // Odd from right to left.
    UBiDiLevel level = 0;
};

struct Line {
    size_t begin = 0, end = 0;
    float width = 0;
    float size = 0;
    // Shortened: the ellipsis follows the line's last item as it is read.
    bool ellipsis = false;
};

bool IsHan(char32_t code) {
    return code >= 0x3400 && code <= 0x9fff;
}
bool IsEastAsian(char32_t code) {
    return (code >= 0x2e80 && code <= 0x9fff) || (code >= 0xff00 && code <= 0xffef);
}
// Drawn by the font of the character before it: joiners and the selectors of an emoji's or a letter's form.
bool IsJoiner(char32_t code) {
    return code == 0x200c || code == 0x200d || (code >= 0xfe00 && code <= 0xfe0f) ||
           (code >= 0xe0100 && code <= 0xe01ef);
}

bool IsRightToLeft(char32_t code) {
    const UCharDirection direction = u_charDirection(static_cast<UChar32>(code));
    return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC ||
           direction == U_RIGHT_TO_LEFT_EMBEDDING || direction == U_RIGHT_TO_LEFT_OVERRIDE ||
           direction == U_RIGHT_TO_LEFT_ISOLATE;
}

// The embedding level of each character; all zero for text with nothing written from right to left. The first strong
// character sets the direction of a paragraph.
std::vector<UBiDiLevel> DirectionLevels(const std::vector<StyledCharacter>& text) {
    std::vector<UBiDiLevel> levels(text.size(), 0);
    if (std::ranges::none_of(text, [](const auto& character) { return IsRightToLeft(character.code); })) return levels;
    icu::UnicodeString units;
    std::vector<int32_t> starts;
    for (const StyledCharacter& character : text) {
        starts.push_back(units.length());
        // A sprite stands in the line like a neutral sign.
        units.append(static_cast<UChar32>(character.sprite ? U'\uFFFC' : character.code));
    }
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UBiDi, decltype(&ubidi_close)> bidi(ubidi_open(), &ubidi_close);
    ubidi_setPara(bidi.get(), units.getBuffer(), units.length(), UBIDI_DEFAULT_LTR, nullptr, &status);
    if (U_FAILURE(status)) return levels;
    for (size_t i = 0; i < text.size(); ++i) levels[i] = ubidi_getLevelAt(bidi.get(), starts[i]);
    return levels;
}

std::vector<int> ChooseFonts(const std::vector<StyledCharacter>& text, FontWeight weight) {
    // One text never mixes the ideographs of two fonts.
    const bool chinese = PerRun<TextSettings>().chineseForms || std::ranges::any_of(text, [&](const auto& character) {
                             return IsHan(character.code) && !Fonts::Has(Fonts::Primary(weight), character.code);
                         });
    std::vector<int> fonts;
    for (const StyledCharacter& character : text) {
        if (character.sprite || character.code == '\n') {
            fonts.push_back(-1);
        } else if (IsJoiner(character.code) && !fonts.empty() && fonts.back() >= 0) {
            fonts.push_back(fonts.back());
        } else {
            fonts.push_back(chinese && IsEastAsian(character.code) ? Fonts::Chinese()
                                                                   : Fonts::For(character.code, weight));
        }
    }
    return fonts;
}

Item UnshapedItem(const StyledCharacter& character, float size) {
    Item item{{.font = -1, .size = size * character.scale, .sprite = character.sprite}, character.code};
    if (character.sprite) {
        const Vec2 shape = character.sprite.Size();
        item.glyph.advance = item.glyph.size * (kSpriteHeight * shape.x / shape.y + kSpriteGap);
    }
    return item;
}

// In the text's order: a line is put in reading order when it is placed.
std::vector<Item> Shape(const std::vector<StyledCharacter>& text, const TextFormat& format) {
    const std::vector<int> fonts = ChooseFonts(text, format.weight);
    const std::vector<UBiDiLevel> levels = DirectionLevels(text);
    std::vector<Item> items;
    for (size_t begin = 0; begin < text.size();) {
        const int font = fonts[begin];
        const UBiDiLevel level = levels[begin];
        if (font < 0) {
            items.push_back(UnshapedItem(text[begin], format.size));
            items.back().level = levels[begin++];
            continue;
        }
        std::u32string run;
        for (size_t i = begin; i < text.size() && fonts[i] == font && levels[i] == level; ++i) run += text[i].code;
        size_t cluster = SIZE_MAX;
        for (const ShapedGlyph& shaped : Fonts::Shape(font, run, level % 2 == 1)) {
            const StyledCharacter& character = text[begin + shaped.cluster];
            const float size = format.size * character.scale;
            items.push_back({{font, shaped.index, shaped.offset * size, size, shaped.advance * size, character.colour,
                              character.struck},
                             character.code,
                             std::exchange(cluster, shaped.cluster) != shaped.cluster,
                             level});
        }
        begin += run.size();
    }
    return items;
}

// A paragraph reads in the direction of its first strong character.
UBiDiLevel ParagraphLevel(const std::vector<Item>& items, size_t at) {
    while (at > 0 && items[at - 1].code != '\n') --at;
    for (; at < items.size() && items[at].code != '\n'; ++at) {
        const UCharDirection direction = u_charDirection(static_cast<UChar32>(items[at].code));
        if (direction == U_LEFT_TO_RIGHT) return 0;
        if (direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC) return 1;
    }
    return 0;
}

// The line's items from left to right. An ellipsis, which `items` ends in, goes where the line's paragraph ends as it
// is read.
std::vector<size_t> VisualOrder(const std::vector<Item>& items, const Line& line) {
    std::vector<size_t> order(line.end - line.begin);
    std::iota(order.begin(), order.end(), line.begin);
    if (line.ellipsis) order.push_back(items.size() - 1);
    std::vector<UBiDiLevel> levels;
    for (size_t i = line.begin; i < line.end; ++i) levels.push_back(items[i].level);
    if (line.ellipsis) levels.push_back(ParagraphLevel(items, line.begin));
    if (std::ranges::all_of(levels, [](UBiDiLevel level) { return level == 0; })) return order;
    std::vector<int32_t> map(order.size());
    ubidi_reorderVisual(levels.data(), static_cast<int32_t>(levels.size()), map.data());
    std::vector<size_t> visual(order.size());
    for (size_t i = 0; i < order.size(); ++i) visual[i] = order[static_cast<size_t>(map[i])];
    return visual;
}

bool MayBreakBetween(const Item& before, const Item& after) {
    if (!after.startsCluster || after.code == ' ') return false;
    if (before.code == ' ') return true;
    if (kNeverStartsLine.find(after.code) != kNeverStartsLine.npos) return false;
    if (kNeverEndsLine.find(before.code) != kNeverEndsLine.npos) return false;
    return IsEastAsian(before.code) || IsEastAsian(after.code);
}

Line Measure(const std::vector<Item>& items, size_t begin, size_t end, float emptySize) {
    while (end > begin && items[end - 1].code == ' ') --end;
    Line line{begin, end, 0, begin == end ? emptySize : 0};
    for (size_t i = begin; i < end; ++i) {
        line.width += items[i].glyph.advance;
        line.size = std::max(line.size, items[i].glyph.size);
    }
    return line;
}

// A word wider than the limit is cut only when `cutWords` is set.
std::vector<Line> BreakLines(const std::vector<Item>& items, float limit, bool cutWords, float emptySize) {
    std::vector<Line> lines;
    size_t begin = 0, chance = 0;
    float width = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].code == '\n') {
            lines.push_back(Measure(items, begin, i, emptySize));
            begin = chance = i + 1;
            width = 0;
            continue;
        }
        if (i > begin && MayBreakBetween(items[i - 1], items[i])) chance = i;
        width += items[i].glyph.advance;
        if (width <= limit + kSlack || items[i].code == ' ') continue;
        if (chance == begin && cutWords && items[i].startsCluster) chance = i;
        if (chance == begin) continue;
        lines.push_back(Measure(items, begin, chance, emptySize));
        begin = chance;
        width = Measure(items, begin, i + 1, emptySize).width;
    }
    lines.push_back(Measure(items, begin, items.size(), emptySize));
    return lines;
}

// Ideographs break anywhere, which can leave a syllable or two alone under a long line.
bool EndsInAStraggler(const std::vector<Item>& items, const std::vector<Line>& lines) {
    if (lines.size() < 2) return false;
    const Line& last = lines.back();
    const Line& above = lines[lines.size() - 2];
    // A space or a line feed ends the line above: the last line then holds whole words.
    if (above.end != last.begin) return false;
    const auto letters = [&](const Line& line) {
        return std::count_if(items.begin() + line.begin, items.begin() + line.end, [](const Item& item) {
            return item.startsCluster && kNeverStartsLine.find(item.code) == kNeverStartsLine.npos;
        });
    };
    return letters(last) <= 2 && letters(above) >= 6;
}

// Breaks at the narrowest measure that needs no more lines than `limit` does.
std::vector<Line> EvenLines(const std::vector<Item>& items, float limit, bool cutWords, float emptySize) {
    const size_t count = BreakLines(items, limit, cutWords, emptySize).size();
    float fits = limit, tooNarrow = limit / 2;
    for (int step = 0; step < 10; ++step) {
        const float middle = (fits + tooNarrow) / 2;
        (BreakLines(items, middle, cutWords, emptySize).size() == count ? fits : tooNarrow) = middle;
    }
    return BreakLines(items, fits, cutWords, emptySize);
}

// From the middle of one line to the middle of the next.
float Pitch(const Line& upper, const Line& lower, const TextFormat& format) {
    return (upper.size + lower.size) / 2 * kLineHeight * format.lineSpacing;
}

Vec2 Extent(const std::vector<Line>& lines, const TextFormat& format) {
    Vec2 extent(0, (lines.front().size + lines.back().size) / 2);
    for (size_t i = 0; i < lines.size(); ++i) {
        extent.x = std::max(extent.x, lines[i].width);
        if (i > 0) extent.y += Pitch(lines[i - 1], lines[i], format);
    }
    return extent;
}

Item EllipsisItem(const std::vector<Item>& items, const TextFormat& format) {
    const int font = Fonts::For(kEllipsis, format.weight);
    const ShapedGlyph shaped = Fonts::Shape(font, std::u32string(1, kEllipsis)).front();
    const TextLayout::Glyph& last = items.back().glyph;
    const float size = last.font >= 0 ? last.size : format.size;
    return {{font, shaped.index, shaped.offset * size, size, shaped.advance * size, last.colour}, kEllipsis};
}

// Keeps the lines that the height holds, and ends each line that is too wide, and the last one kept if any were
// dropped, in an ellipsis. `items` ends in the ellipsis.
void Shorten(std::vector<Line>& lines, const std::vector<Item>& items, Vec2 limit, const TextFormat& format) {
    const float ellipsis = items.back().glyph.advance;
    size_t kept = 1;
    while (kept < lines.size() && Extent({lines.begin(), lines.begin() + kept + 1}, format).y <= limit.y + kSlack)
        ++kept;
    const bool dropped = kept < lines.size();
    lines.resize(kept);
    for (Line& line : lines) {
        if (line.width <= limit.x + kSlack && !(dropped && &line == &lines.back())) continue;
        // The width of the line up to each of its items, so that a cut is measured in one pass.
        std::vector<float> upTo(line.end - line.begin + 1, 0);
        for (size_t i = line.begin; i < line.end; ++i)
            upTo[i - line.begin + 1] = upTo[i - line.begin] + items[i].glyph.advance;
        size_t end = line.end, trimmed = line.end;
        const auto tooWide = [&] {
            trimmed = std::min(trimmed, end);
            while (trimmed > line.begin && items[trimmed - 1].code == ' ') --trimmed;
            return upTo[trimmed - line.begin] + ellipsis > limit.x + kSlack;
        };
        while (end > line.begin && (!items[end - 1].startsCluster || tooWide())) --end;
        // Whatever a cut leaves at the end of a line, a space is no part of it.
        line = Measure(items, line.begin, end, format.size);
        line.width += ellipsis;
        line.size = std::max(line.size, items.back().glyph.size);
        line.ellipsis = true;
    }
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format, Vec2 box) {
    if (text.empty() || format.size <= 0) return;
    std::vector<Item> items = Shape(ReadStyledText(text, format.size, format.markup), format);
    const Vec2 limit(box.x > 0 ? box.x : INFINITY, box.y > 0 ? box.y : INFINITY);
    const float smallest = format.minSize > 0 ? std::min(format.minSize / format.size, 1.0f) : 1;

    std::vector<Line> lines;
    Vec2 extent;
    for (;; shrink_ = std::max(shrink_ * kShrinkStep, smallest)) {
        const bool lastTry = shrink_ <= smallest;
        // At its smallest, a text that may shrink takes a second line if its box has the height.
        const bool wraps = format.wrap || (lastTry && format.minSize > 0);
        const float measure = wraps ? limit.x / shrink_ : INFINITY;
        lines = BreakLines(items, measure, lastTry && format.wrap, format.size);
        if (wraps && EndsInAStraggler(items, lines))
            lines = EvenLines(items, measure, lastTry && format.wrap, format.size);
        extent = Extent(lines, format) * shrink_;
        overflows_ = extent.x > limit.x + kSlack || extent.y > limit.y + kSlack;
        if (overflows_ && lastTry && !format.wrap && lines.size() > 1) {
            lines = BreakLines(items, INFINITY, false, format.size);
            extent = Extent(lines, format) * shrink_;
        }
        if (!overflows_ || lastTry) break;
    }
    // And one that still does not fit at its smallest is shortened.
    if (overflows_ && format.minSize > 0 && !items.empty()) {
        items.push_back(EllipsisItem(items, format));
        Shorten(lines, items, limit / shrink_, format);
        shortened_ = std::ranges::any_of(lines, &Line::ellipsis);
        extent = Extent(lines, format) * shrink_;
        overflows_ = extent.x > limit.x + kSlack || extent.y > limit.y + kSlack;
    }

    const Vec2 room = glm::max(box, Vec2(0));
    const Vec2 share(static_cast<float>(format.align) / 2, 1 - static_cast<float>(format.verticalAlign) / 2);
    bounds_.min = (room - extent) * share;
    bounds_.max = bounds_.min + extent;
    lineCount_ = static_cast<int>(lines.size());

    float middle = bounds_.max.y - lines.front().size * shrink_ / 2;
    for (size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        if (n > 0) middle -= Pitch(lines[n - 1], line, format) * shrink_;
        Vec2 pen((room.x - line.width * shrink_) * share.x, middle - line.size * shrink_ * kHalfCapHeight);
        for (const size_t i : VisualOrder(items, line)) {
            Glyph glyph = items[i].glyph;
            glyph.origin = pen + glyph.origin * shrink_;
            glyph.size *= shrink_;
            glyph.advance *= shrink_;
            pen.x += glyph.advance;
            glyphs_.push_back(glyph);
        }
    }
}

Rect TextLayout::Glyph::SpriteRect() const {
    const Vec2 centre = origin + Vec2(advance / 2, size * kHalfCapHeight);
    const Vec2 half = Vec2(advance - size * kSpriteGap, size * kSpriteHeight) / 2.0f;
    return {centre - half, centre + half};
}

std::string TextLayout::StripMarkup(std::string_view text) {
    std::string plain;
    for (const StyledCharacter& character : ReadStyledText(text, 1, true)) plain += character.source;
    return plain;
}

void TextLayout::PreferChineseForms(bool prefer) {
    PerRun<TextSettings>().chineseForms = prefer;
}
