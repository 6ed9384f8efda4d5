/*
 * Lays out short texts and checks the line count, glyphs and bounds that come out. Tables pair a
 * text with its expected result, and the text is printed when a case fails. Glyphs are compared by
 * index with those of a letter or an ellipsis laid out alone, so no font numbers are written down.
 */
#include "engine/render/TextLayout.h"

#include "support/WorldTest.h"

using TextLayoutTest = WorldTest;

TEST_F(TextLayoutTest, WrapsBetweenWordsAndIdeographsButNotBeforeAFullStop) {
    // At size 48 a width of 150 holds three ideographs of 48. A tag or newline ends a line, so a,
    // b, an empty line and c make four. A single word that is too wide is broken.
    const struct {
        const char* text;
        float width;
        int lines;
    } cases[] = {{"one two", 1000, 1},     {"one two", 130, 2},        {"a<br>b\n\nc", 1000, 4},
                 {"日本語日本語", 150, 2}, {"日本語日本語。", 150, 3}, {"WWWWWW", 170, 2}};
    for (const auto& [text, width, lines] : cases) {
        const TextLayout layout(text, {.size = 48}, {width, 0});
        EXPECT_EQ(layout.LineCount(), lines) << text;
        // The box height of 0 sets no limit, or the texts of several lines would overflow.
        EXPECT_FALSE(layout.Overflows()) << text;
    }
}

TEST_F(TextLayoutTest, IdeographsLeaveNoStragglerOnTheLastLine) {
    // Nine of the ten ideographs would fit in 460; instead of leaving one alone, the lines are
    // split five and five.
    const TextLayout even("日本語日本語日本語日", {.size = 48}, {460, 0});
    EXPECT_EQ(even.LineCount(), 2);
    EXPECT_NEAR(even.Bounds().max.x - even.Bounds().min.x, 5 * 48, 1);
    // Whole words are never evened out.
    const TextLayout words("one two three four five six", {.size = 48}, {560, 0});
    EXPECT_EQ(words.LineCount(), 2);
    EXPECT_GT(words.Bounds().max.x - words.Bounds().min.x, 400);
}

TEST_F(TextLayoutTest, ShrinksRatherThanCutAWord) {
    const TextLayout fitted("Configuración", {.size = 60, .minSize = 20}, {250, 200});
    EXPECT_EQ(fitted.LineCount(), 1);
    EXPECT_GE(fitted.Bounds().min.x, 0);
    EXPECT_LE(fitted.Bounds().max.x, 250);
}

// Where even the least size does not fit, a text takes another line if its box has the height, and is otherwise
// shortened with an ellipsis; a text that may not shrink overflows as it is.
TEST_F(TextLayoutTest, AtTheLeastSizeATextWrapsWhereItHasTheHeightAndIsElseShortened) {
    // The same text with wrapping off takes a second line in a box 70 high but is shortened in one
    // 40 high.
    const struct {
        const char* text;
        TextFormat format;
        Vec2 box;
        int lines;
        bool shortened;
    } cases[] = {
        {"Colour Sort", {.size = 48, .wrap = false, .minSize = 24}, {120, 70}, 2, false},
        {"Colour Sort", {.size = 48, .wrap = false, .minSize = 24}, {120, 40}, 1, true},
        {"Configuración", {.size = 60, .minSize = 30}, {60, 30}, 1, true},
        {"one two three four five six", {.size = 48, .minSize = 24}, {200, 40}, 1, true},
        {"30 min\n+20% tiempo", {.size = 48, .wrap = false, .minSize = 24}, {100, 60}, 2, true},
        {"+35000", {.size = 48, .wrap = false}, {60, 30}, 1, false},
    };
    const uint32_t ellipsis = TextLayout("…", {}, {}).Glyphs().front().index;
    for (const auto& [text, format, box, lines, shortened] : cases) {
        const TextLayout layout(text, format, box);
        EXPECT_EQ(layout.LineCount(), lines) << text;
        EXPECT_EQ(layout.Glyphs().back().index == ellipsis, shortened) << text;
        EXPECT_EQ(layout.Overflows(), format.minSize == 0) << text;
        for (const TextLayout::Glyph& glyph : layout.Glyphs())
            EXPECT_FLOAT_EQ(glyph.size, format.minSize > 0 ? format.minSize : format.size) << text;
    }
}

TEST_F(TextLayoutTest, EveryScriptHasGlyphsAndConjunctsAreJoined) {
    for (const char* text : {"ação ñ", "हिन्दी", "ひらがな", "继续游戏", "×★✓∞…", "สวัสดีครับ", "مرحبا بك", "שָׁלוֹם",
                             "😀🎉👍🏽❤️", "👨‍👩‍👧"}) {
        const TextLayout layout(text, {}, {});
        // Index 0 is the font's missing glyph.
        for (const TextLayout::Glyph& glyph : layout.Glyphs()) EXPECT_NE(glyph.index, 0u) << text;
    }
    // Two consonants and the sign that joins them are three code points but one glyph.
    EXPECT_EQ(TextLayout("क्ष", {}, {}).Glyphs().size(), 1u);
}

TEST_F(TextLayoutTest, RightToLeftTextReadsFromTheRightAndArabicLettersJoin) {
    const auto index = [](const char* letter) { return TextLayout(letter, {}, {}).Glyphs().at(0).index; };
    // A glyph that is not found gives NAN, and as comparisons with NAN are false, the EXPECT_LT
    // below fails rather than passing by chance.
    const auto x = [](const TextLayout& layout, uint32_t glyph) {
        const auto found = std::ranges::find(layout.Glyphs(), glyph, &TextLayout::Glyph::index);
        return found == layout.Glyphs().end() ? NAN : found->origin.x;
    };
    const struct {
        const char* text;
        const char* left;
        const char* right;
    } cases[] = {
        {"אב", "ב", "א"}, {"Ann אב", "A", "א"}, {"אב Ann", "A", "א"}, {"אב 12", "1", "א"}, {"Ann אב 12", "1", "ב"}};
    // The first letter sets the direction of the paragraph. Digits after Hebrew are drawn to its
    // left, even when the paragraph starts with Ann and runs from the left.
    for (const auto& [text, left, right] : cases) {
        const TextLayout layout(text, {}, {});
        EXPECT_LT(x(layout, index(left)), x(layout, index(right))) << text;
    }
    // Joined, each letter takes another form than it has alone.
    const TextLayout word("ببب", {}, {});
    ASSERT_EQ(word.Glyphs().size(), 3u);
    for (const TextLayout::Glyph& glyph : word.Glyphs()) EXPECT_NE(glyph.index, index("ب"));

    // A shortened line ends in the ellipsis where it is read to the end: at the left of a right-to-left paragraph.
    const struct {
        const char* text;
        bool atLeft;
    } shortened[] = {{"שלום עליכם חברים", true},
                     {"مرحبا بكم في اللعبة", true},
                     {"אב Ann Lee Smith", true},
                     {"Ann Lee שלום עליכם", false}};
    // The direction again comes from the first letter, not from the script that fills the line or
    // is cut off.
    for (const auto& [text, atLeft] : shortened) {
        const TextLayout layout(text, {.size = 48, .wrap = false, .minSize = 24}, {150, 40});
        ASSERT_TRUE(layout.Shortened()) << text;
        const auto [leftmost, rightmost] =
            std::ranges::minmax_element(layout.Glyphs(), {}, [](const auto& glyph) { return glyph.origin.x; });
        EXPECT_EQ((atLeft ? leftmost : rightmost)->index, index("…")) << text;
    }
}

TEST_F(TextLayoutTest, OnlySoundTagsAreMarkup) {
    // The a, the b and the sprite are the three glyphs. Half of 40 is 20, and b follows the
    // closing tag, so it has no colour of its own.
    const TextLayout layout("<color=#ff0000><size=50%>a</size></color>b<sprite=icons/coin>", {.size = 40}, {});
    ASSERT_EQ(layout.Glyphs().size(), 3u);
    EXPECT_EQ(layout.Glyphs()[0].colour, Color::Hex(0xff0000));
    EXPECT_EQ(layout.Glyphs()[0].size, 20);
    EXPECT_FALSE(layout.Glyphs()[1].colour);
    EXPECT_TRUE(layout.Glyphs()[2].sprite);

    // Tags with unusable values or an unknown sprite, a lone bracket and a UTF-8 sequence cut
    // short stay in the text as they are.
    for (const char* text : {"1 < 2 > 0", "<size=-3>", "<color=#12>", "<sprite=none>", "<", "\xe2\x82"})
        EXPECT_EQ(TextLayout::StripMarkup(text), text);
    EXPECT_EQ(TextLayout("<b>x", {.markup = false}, {}).Glyphs().size(), 4u);
}
