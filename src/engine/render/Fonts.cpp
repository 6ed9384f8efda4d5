#include "engine/render/Fonts.h"

#include <algorithm>
#include <atomic>

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>
#include <unicode/uchar.h>

#include "platform/Refusal.h"

namespace {

std::atomic<int64_t> gShapedCharacters;

struct FontSource {
    const char* family;
    int weight;
    // Ems added to the strokes, so that a fallback looks as heavy as the typeface beside it.
    float embolden;
};

enum FontId { kBlack, kBold, kDevanagari, kChinese, kWorld, kThai, kArabic, kHebrew, kSymbols, kEmoji, kFontCount };
constexpr FontSource kSources[kFontCount] = {
    {"M PLUS 2", FC_WEIGHT_BLACK, 0},
    {"M PLUS 2", FC_WEIGHT_BOLD, 0},
    {"Noto Sans Devanagari", FC_WEIGHT_BOLD, 0.012f},
    {"Noto Sans CJK SC", FC_WEIGHT_BOLD, 0.012f},
    {"Noto Sans", FC_WEIGHT_BOLD, 0.025f},
    {"Noto Sans Thai", FC_WEIGHT_BOLD, 0.025f},
    {"Noto Sans Arabic", FC_WEIGHT_BOLD, 0.025f},
    {"Noto Sans Hebrew", FC_WEIGHT_BOLD, 0.025f},
    {"Noto Sans Symbols2", FC_WEIGHT_REGULAR, 0.012f},
    // Emoji in outline, which draw in the text's colour like any other glyph.
    {"Symbola", FC_WEIGHT_REGULAR, 0.02f},
};

constexpr int kOversampling = 2;
constexpr float kFar = 1e9f;

struct Font {
    hb_font_t* shaper = nullptr;
    FT_Face outlines = nullptr;
    float em = 0;
};

// Opens each font at its first use. What it holds never changes, so it is shared by all runs.
class Library {
public:
    Library() { FT_Init_FreeType(&freetype_); }
    ~Library() {
        for (const Font& font : fonts_) hb_font_destroy(font.shaper);
        FT_Done_FreeType(freetype_);
        FcFini();
    }

    static const Font& Get(int id) {
        static Library library;
        Font& font = library.fonts_.at(id);
        if (!font.shaper) font = library.Open(kSources[id]);
        return font;
    }

    // The file, and the face's index in it.
    static std::pair<std::string, int> Locate(const FontSource& source) {
        FcPattern* wanted = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, source.family, FC_WEIGHT, FcTypeInteger,
                                           source.weight, FC_SLANT, FcTypeInteger, FC_SLANT_ROMAN, nullptr);
        FcObjectSet* fields = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
        FcFontSet* found = FcFontList(nullptr, wanted, fields);
        std::pair<std::string, int> place;
        FcChar8* file = nullptr;
        if (found && found->nfont > 0 && FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) == FcResultMatch) {
            place.first = reinterpret_cast<const char*>(file);
            FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &place.second);
        }
        if (found) FcFontSetDestroy(found);
        FcObjectSetDestroy(fields);
        FcPatternDestroy(wanted);
        if (place.first.empty())
            throw platform::RefusedStart(platform::Refusal::FontMissing,
                                         fmt::format("the font \"{}\" is not installed", source.family));
        return place;
    }

private:
    Font Open(const FontSource& source) const {
        const auto [file, index] = Locate(source);
        Font font;
        if (FT_New_Face(freetype_, file.c_str(), index, &font.outlines) != 0)
            throw std::runtime_error(fmt::format("Cannot read the font {}", file));
        hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
        hb_face_t* face = hb_face_create(blob, index);
        font.shaper = hb_font_create(face);
        font.em = static_cast<float>(hb_face_get_upem(face));
        hb_face_destroy(face);
        hb_blob_destroy(blob);
        return font;
    }

    FT_Library freetype_ = nullptr;
    std::array<Font, kFontCount> fonts_;
};

// Squared distances along one row or column, as the lower envelope of a parabola for each cell.
void SpreadAlongLine(float* cells, int count, int stride) {
    std::vector<float> seed(count), from(count + 1);
    std::vector<int> apex(count);
    for (int i = 0; i < count; ++i) seed[i] = cells[i * stride];
    const auto height = [&](int i) { return seed[i] + static_cast<float>(i * i); };
    from[0] = -INFINITY;
    from[1] = INFINITY;
    for (int i = 1, last = 0; i < count; ++i) {
        const auto crossing = [&] {
            return (height(i) - height(apex[last])) / static_cast<float>(2 * (i - apex[last]));
        };
        while (crossing() <= from[last]) --last;
        from[last + 1] = crossing();
        apex[++last] = i;
        from[last + 1] = INFINITY;
    }
    for (int i = 0, nearest = 0; i < count; ++i) {
        while (from[nearest + 1] < static_cast<float>(i)) ++nearest;
        cells[i * stride] = seed[apex[nearest]] + static_cast<float>((i - apex[nearest]) * (i - apex[nearest]));
    }
}

// From each pixel to the covered ones, or to the bare ones. Partial coverage places the edge within its pixel.
std::vector<float> Distances(const std::vector<float>& coverage, int width, int height, bool toCovered) {
    std::vector<float> cells(coverage.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        const float share = toCovered ? coverage[i] : 1 - coverage[i];
        const float gap = std::max(0.5f - share, 0.0f);
        cells[i] = share <= 0 ? kFar : gap * gap;
    }
    for (int x = 0; x < width; ++x) SpreadAlongLine(&cells[x], height, width);
    for (int y = 0; y < height; ++y) SpreadAlongLine(&cells[y * width], width, 1);
    for (float& cell : cells) cell = std::sqrt(cell);
    return cells;
}

}  // namespace

void Fonts::CheckInstalled() {
    for (const FontSource& source : kSources) Library::Locate(source);
}

int Fonts::Primary(FontWeight weight) {
    return weight == FontWeight::Black ? kBlack : kBold;
}

int Fonts::Chinese() {
    return kChinese;
}

int Fonts::Devanagari() {
    return kDevanagari;
}

std::string_view Fonts::Load(int font) {
    Library::Get(font);
    return kSources[font].family;
}

bool Fonts::Has(int font, char32_t character) {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(Library::Get(font).shaper, character, &glyph);
}

bool Fonts::CanDraw(char32_t character) {
    if (u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) return true;
    for (int font = 0; font < kFontCount; ++font)
        if (Has(font, character)) return true;
    return false;
}

int Fonts::For(char32_t character, FontWeight weight) {
    for (int font : {Primary(weight), int{kDevanagari}, int{kWorld}, int{kThai}, int{kArabic}, int{kHebrew},
                     int{kChinese}, int{kSymbols}, int{kEmoji}})
        if (Has(font, character)) return font;
    return Primary(weight);
}

std::vector<ShapedGlyph> Fonts::Shape(int fontId, std::u32string_view run, bool rightToLeft) {
    gShapedCharacters += static_cast<int64_t>(run.size());
    const Font& font = Library::Get(fontId);
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(run.data()), static_cast<int>(run.size()), 0, -1);
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font.shaper, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<ShapedGlyph> shaped;
    for (unsigned i = 0; i < count; ++i)
        shaped.push_back({glyphs[i].codepoint, glyphs[i].cluster,
                          Vec2(places[i].x_offset, places[i].y_offset) / font.em,
                          static_cast<float>(places[i].x_advance) / font.em});
    hb_buffer_destroy(buffer);
    if (rightToLeft) std::ranges::reverse(shaped);
    return shaped;
}

int64_t Fonts::ShapedCharacters() {
    return gShapedCharacters;
}

GlyphField Fonts::Field(int font, uint32_t index, int level) {
    const int rasterEm = (GlyphField::kFullEm >> level) * kOversampling;
    const int spread = static_cast<int>(rasterEm * GlyphField::kSpread);
    FT_Face face = Library::Get(font).outlines;
    if (face->size->metrics.y_ppem != rasterEm) FT_Set_Pixel_Sizes(face, 0, rasterEm);
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_Outline_Embolden(&face->glyph->outline, static_cast<FT_Pos>(kSources[font].embolden * rasterEm * 64));
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0 || face->glyph->bitmap.rows == 0) return {};

    const FT_Bitmap& ink = face->glyph->bitmap;
    const auto padded = [&](unsigned size) { return (static_cast<int>(size) + 1) / 2 * 2 + 2 * spread; };
    const int width = padded(ink.width), height = padded(ink.rows);
    std::vector<float> coverage(width * height);
    for (unsigned y = 0; y < ink.rows; ++y)
        for (unsigned x = 0; x < ink.width; ++x)
            coverage[(y + spread) * width + x + spread] = ink.buffer[y * ink.pitch + x] / 255.0f;

    const std::vector<float> outside = Distances(coverage, width, height, true);
    const std::vector<float> inside = Distances(coverage, width, height, false);
    Bitmap field(width, height);
    for (size_t i = 0; i < coverage.size(); ++i)
        field.pixels[i] = Bitmap::Pixel(RoundToInt(Clamp01(0.5f + (inside[i] - outside[i]) / (2 * spread)) * 255));

    const Vec2 corner(face->glyph->bitmap_left - spread, face->glyph->bitmap_top + spread - height);
    return {field.Halved(), {corner / Vec2(rasterEm), (corner + Vec2(width, height)) / Vec2(rasterEm)}};
}
