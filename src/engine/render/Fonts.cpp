/*
 * Chooses fonts for characters, shapes text with HarfBuzz and turns glyph outlines from FreeType
 * into distance fields. Fonts go by integer ids: the listed ones come first, and those that
 * fontconfig finds on the machine follow as characters call for them. For picks an id, Shape turns
 * a run into glyph indices of that font, and Field draws one such index. All of them go through
 * one Library, which opens fonts when first asked and guards its tables with a mutex.
 */
#include "engine/render/Fonts.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>
#include <unordered_map>

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include "platform/Refusal.h"

namespace {

// Total over all calls of Shape, atomic so that calls on several threads lose no counts.
std::atomic<int64_t> gShapedCharacters;

struct FontSource {
    const char* family;
    int weight;
    // Ems added to the strokes, so that a fallback looks as heavy as the typeface beside it.
    float embolden;
};

// A font that fontconfig found for a character that none of the listed ones has.
struct FoundFont {
    std::string family;
    std::string file;
    int index = 0;
    int weight = 0;
    // Owned by the entries of `candidates_`. Entries of `found_` hold null here, so the destructor
    // releases each set once.
    FcCharSet* characters = nullptr;
};

// The order must match `kSources`, which is indexed by these values. `kFontCount` is also the id
// of the first found font.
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

// Glyphs are rasterized at this multiple of the size wanted, and Field halves the result once, so
// the two must agree.
constexpr int kOversampling = 2;
// Squared distance for a cell with nothing to measure from. It is finite because SpreadAlongLine
// subtracts such values, and infinity minus infinity is not a number.
constexpr float kFar = 1e9f;

// One face opened twice, for shaping and for outlines, so a glyph index from the one fits the
// other. `em` is the number of font units per em, by which Shape divides.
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
        // Fonts that were never used still hold null, which HarfBuzz ignores. The FreeType faces
        // need no closing of their own, as FT_Done_FreeType frees them with the library.
        for (const Font& font : fonts_) hb_font_destroy(font.shaper);
        for (const FoundFont& found : candidates_) FcCharSetDestroy(found.characters);
        FT_Done_FreeType(freetype_);
        FcFini();
    }

    static Library& Instance() {
        // Built at the first call; the language makes sure that threads arriving together build it
        // once.
        static Library library;
        return library;
    }

    const Font& Get(int id) {
        const std::scoped_lock lock(mutex_);
        if (id < 0 || static_cast<size_t>(id) >= fonts_.size())
            throw std::out_of_range(fmt::format("There is no font {}", id));
        Font& font = fonts_[id];
        // If opening throws, the slot stays empty and the next call tries again. An opened slot is
        // not written again, so the returned reference can be used after the lock is released.
        if (!font.shaper)
            font = id < kFontCount ? Open(Locate(kSources[id]))
                                   : Open({found_[id - kFontCount].file, found_[id - kFontCount].index});
        return font;
    }

    std::string_view Family(int id) {
        const std::scoped_lock lock(mutex_);
        // The view points at a literal or into `found_`, a deque that only grows at its end, so it
        // stays valid while the library lives.
        return id < kFontCount ? std::string_view(kSources[id].family)
                               : std::string_view(found_.at(id - kFontCount).family);
    }

    float Embolden(int id) {
        const std::scoped_lock lock(mutex_);
        if (id < kFontCount) return kSources[id].embolden;
        // Heavier strokes for a font that has no bold face, so that it stands as heavy as Noto's bold beside it.
        return found_.at(id - kFontCount).weight >= FC_WEIGHT_BOLD ? kFoundEmbolden : kFoundEmbolden * 2;
    }

    // The font on the machine that is best made for the character, or -1. Asked once for each character.
    int Found(char32_t character) {
        const std::scoped_lock lock(mutex_);
        // A result of -1 is remembered as well, so a character that no font has is searched for
        // once.
        if (const auto known = foundFor_.find(character); known != foundFor_.end()) return known->second;
        // Listing every font is slow, so it waits until the listed fonts have failed for some
        // character. This function and Choose run with the mutex held and must not call Get or
        // Family, which would lock it again.
        if (!listed_) ListCandidates();
        const int found = Choose(character);
        foundFor_.emplace(character, found);
        return found;
    }

    // The file, and the face's index in it.
    static std::pair<std::string, int> Locate(const FontSource& source) {
        FcPattern* wanted = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, source.family, FC_WEIGHT, FcTypeInteger,
                                           source.weight, FC_SLANT, FcTypeInteger, FC_SLANT_ROMAN, nullptr);
        FcObjectSet* fields = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
        // FcFontList returns only fonts that fit the pattern, whereas a match would quietly put
        // another family in place of a missing one.
        FcFontSet* found = FcFontList(nullptr, wanted, fields);
        std::pair<std::string, int> place;
        FcChar8* file = nullptr;
        if (found && found->nfont > 0 && FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) == FcResultMatch) {
            // The text belongs to the font set, so it is copied before the set is destroyed.
            place.first = reinterpret_cast<const char*>(file);
            FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &place.second);
        }
        if (found) FcFontSetDestroy(found);
        FcObjectSetDestroy(fields);
        FcPatternDestroy(wanted);
        // Thrown only after the fontconfig objects are released, so a missing font leaks nothing.
        if (place.first.empty())
            throw platform::RefusedStart(platform::Refusal::FontMissing,
                                         fmt::format("the font \"{}\" is not installed", source.family));
        return place;
    }

private:
    static constexpr float kFoundEmbolden = 0.025f;

    // Every outline font on the machine with an upright face, the best kinds first: sans serif, and the weight nearest
    // to bold.
    void ListCandidates() {
        listed_ = true;
        FcPattern* wanted = FcPatternBuild(nullptr, FC_OUTLINE, FcTypeBool, FcTrue, nullptr);
        FcObjectSet* fields = FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT, FC_CHARSET, FC_COLOR,
                                               FC_VARIABLE, nullptr);
        FcFontSet* listed = FcFontList(nullptr, wanted, fields);
        for (int i = 0; listed && i < listed->nfont; ++i) {
            FcPattern* pattern = listed->fonts[i];
            FcChar8 *family = nullptr, *file = nullptr;
            FcCharSet* characters = nullptr;
            FoundFont found;
            // Stays upright when the pattern has no slant, so such a font is kept.
            int slant = FC_SLANT_ROMAN;
            FcBool colour = FcFalse, variable = FcFalse;
            FcPatternGetBool(pattern, FC_COLOR, 0, &colour);
            FcPatternGetBool(pattern, FC_VARIABLE, 0, &variable);
            FcPatternGetInteger(pattern, FC_SLANT, 0, &slant);
            // A colour font has no outlines to draw a field from, and a variable one is listed by its instances.
            if (colour || variable || slant != FC_SLANT_ROMAN ||
                FcPatternGetString(pattern, FC_FAMILY, 0, &family) != FcResultMatch ||
                FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch ||
                FcPatternGetCharSet(pattern, FC_CHARSET, 0, &characters) != FcResultMatch ||
                FcPatternGetInteger(pattern, FC_INDEX, 0, &found.index) != FcResultMatch || found.index > 0xffff)
                continue;
            FcPatternGetInteger(pattern, FC_WEIGHT, 0, &found.weight);
            // Names are copied and the character set gets a reference of its own, because the list
            // they come from is destroyed below.
            found.family = reinterpret_cast<const char*>(family);
            found.file = reinterpret_cast<const char*>(file);
            found.characters = FcCharSetCopy(characters);
            candidates_.push_back(std::move(found));
        }
        if (listed) FcFontSetDestroy(listed);
        FcObjectSetDestroy(fields);
        FcPatternDestroy(wanted);
        // False sorts before true, so plain sans serif fonts lead. Weight is measured by distance
        // from bold: black (210) is 10 away and comes before demibold (180), which is 20 away.
        // Name, file and index settle ties, so the choice does not hang on the order in which
        // fontconfig lists the fonts.
        const auto rank = [](const FoundFont& font) {
            const bool serif = font.family.find("Serif") != std::string::npos;
            const bool other = font.family.find("Mono") != std::string::npos ||
                               font.family.find("Looped") != std::string::npos ||
                               font.family.find("Display") != std::string::npos;
            return std::tuple(serif, other, std::abs(font.weight - FC_WEIGHT_BOLD), font.family.size(), font.family,
                              font.file, font.index);
        };
        std::ranges::sort(candidates_, {}, rank);
    }

    // Of the fonts that have the character, the first made for its script, whose family names it (as "Noto Sans Tamil"
    // does), or else the first.
    int Choose(char32_t character) {
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(static_cast<UChar32>(character), &status);
        // Common and inherited characters, such as punctuation and combining marks, have the
        // lowest script codes and get no name. For them the first font in rank wins.
        const std::string scriptName =
            U_SUCCESS(status) && script > USCRIPT_INHERITED ? uscript_getName(script) : std::string();
        const FoundFont* chosen = nullptr;
        for (const FoundFont& candidate : candidates_) {
            if (!FcCharSetHasChar(candidate.characters, character)) continue;
            // Keeps the best ranked font as a fallback while the search goes on for one named
            // after the script.
            if (!chosen) chosen = &candidate;
            if (!scriptName.empty() && candidate.family.find(scriptName) != std::string::npos) {
                chosen = &candidate;
                break;
            }
        }
        if (!chosen) return -1;
        // Several characters can lead to the same face, which must keep one id, or it would be
        // opened again under another.
        for (size_t i = 0; i < found_.size(); ++i)
            if (found_[i].file == chosen->file && found_[i].index == chosen->index)
                return kFontCount + static_cast<int>(i);
        // `found_` and `fonts_` grow together: entry i of the first belongs to entry kFontCount +
        // i of the second. The new slot stays empty until Get opens it.
        found_.push_back({chosen->family, chosen->file, chosen->index, chosen->weight, nullptr});
        fonts_.emplace_back();
        return kFontCount + static_cast<int>(found_.size() - 1);
    }

    Font Open(const std::pair<std::string, int>& place) const {
        const auto& [file, index] = place;
        Font font;
        if (FT_New_Face(freetype_, file.c_str(), index, &font.outlines) != 0)
            throw std::runtime_error(fmt::format("Cannot read the font {}", file));
        hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
        hb_face_t* face = hb_face_create(blob, index);
        font.shaper = hb_font_create(face);
        font.em = static_cast<float>(hb_face_get_upem(face));
        // Drops only the references held here. The font keeps its face, and the face its blob.
        hb_face_destroy(face);
        hb_blob_destroy(blob);
        return font;
    }

    // Guards all the members below, though not the use of a font after Get has returned it.
    std::mutex mutex_;
    FT_Library freetype_ = nullptr;
    // The listed fonts, then the found ones in the order in which they were first needed: an id never changes, and a
    // font stays where it is as others are added.
    std::deque<Font> fonts_ = std::deque<Font>(kFontCount);
    std::deque<FoundFont> found_;
    std::vector<FoundFont> candidates_;
    // Tells a machine without candidates from one not yet searched.
    bool listed_ = false;
    std::unordered_map<char32_t, int> foundFor_;
};

// Squared distances along one row or column, as the lower envelope of a parabola for each cell.
void SpreadAlongLine(float* cells, int count, int stride) {
    // `from[k]` is where the parabola with its lowest point at cell `apex[k]` starts to be the
    // lowest, and `from[k + 1]` where it stops. The input is copied to `seed` because the results
    // overwrite the cells. The line needs at least one cell.
    std::vector<float> seed(count), from(count + 1);
    std::vector<int> apex(count);
    for (int i = 0; i < count; ++i) seed[i] = cells[i * stride];
    const auto height = [&](int i) { return seed[i] + static_cast<float>(i * i); };
    // No crossing lies at or before minus infinity, so the first parabola is not dropped and
    // `last` does not fall below 0.
    from[0] = -INFINITY;
    from[1] = INFINITY;
    for (int i = 1, last = 0; i < count; ++i) {
        const auto crossing = [&] {
            return (height(i) - height(apex[last])) / static_cast<float>(2 * (i - apex[last]));
        };
        while (crossing() <= from[last]) --last;
        // For cells 0, far, far, 0 the last parabola drives out both far ones and crosses the
        // first at 9 / 6 = 1.5. Cells 0 and 1 then measure from the left end and cells 2 and 3
        // from the right: 0 1 1 0.
        from[last + 1] = crossing();
        apex[++last] = i;
        from[last + 1] = INFINITY;
    }
    // Both the cells and the ranges run upwards, so `nearest` only moves forward and the pass
    // takes linear time.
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
        // The edge is taken to lie where half a pixel is covered. A share of 0.25 is thus a
        // quarter of a pixel away, and one of 0.5 or more is at distance 0.
        const float gap = std::max(0.5f - share, 0.0f);
        cells[i] = share <= 0 ? kFar : gap * gap;
    }
    // The columns leave squared vertical distances, to which the rows add the horizontal ones: 3
    // across and 4 down give 9 + 16 = 25. The root must wait until both passes are done.
    for (int x = 0; x < width; ++x) SpreadAlongLine(&cells[x], height, width);
    for (int y = 0; y < height; ++y) SpreadAlongLine(&cells[y * width], width, 1);
    for (float& cell : cells) cell = std::sqrt(cell);
    return cells;
}

}  // namespace

void Fonts::CheckInstalled() {
    // Only looks the fonts up without opening them, and throws at the first one missing.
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
    // Opens the font ahead of its first use, and throws if the id is unknown or the file cannot be
    // read.
    Library::Instance().Get(font);
    return Library::Instance().Family(font);
}

bool Fonts::Has(int font, char32_t character) {
    hb_codepoint_t glyph = 0;
    // Asks the font's character map alone, without shaping. The first question about a font opens
    // it.
    return hb_font_get_nominal_glyph(Library::Instance().Get(font).shaper, character, &glyph);
}

bool Fonts::CanDraw(char32_t character) {
    // Characters such as joiners and variation selectors are not meant to show, so they need no
    // glyph.
    if (u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) return true;
    for (int font = 0; font < kFontCount; ++font)
        if (Has(font, character)) return true;
    return Library::Instance().Found(character) >= 0;
}

int Fonts::For(char32_t character, FontWeight weight) {
    // The order decides between fonts that share a character. The typeface of the wanted weight
    // goes first, and the Chinese font is asked last of these.
    for (int font :
         {Primary(weight), int{kDevanagari}, int{kWorld}, int{kThai}, int{kArabic}, int{kHebrew}, int{kChinese}})
        if (Has(font, character)) return font;
    // A letter of another script is drawn by a font made for it, before the symbols' fonts that may have a few of its
    // letters, so that a word is shaped by one font.
    UErrorCode status = U_ZERO_ERROR;
    const bool inScript = uscript_getScript(static_cast<UChar32>(character), &status) > USCRIPT_INHERITED;
    if (const int found = inScript ? Library::Instance().Found(character) : -1; found >= 0) return found;
    for (int font : {int{kSymbols}, int{kEmoji}})
        if (Has(font, character)) return font;
    // A character with a script was already looked up above, so it is not asked for twice. If
    // nothing has it, the primary font draws its mark for a missing glyph.
    const int found = inScript ? -1 : Library::Instance().Found(character);
    return found >= 0 ? found : Primary(weight);
}

std::string_view Fonts::Family(int font) {
    return Library::Instance().Family(font);
}

std::vector<ShapedGlyph> Fonts::Shape(int fontId, std::u32string_view run, bool rightToLeft) {
    gShapedCharacters += static_cast<int64_t>(run.size());
    const Font& font = Library::Instance().Get(fontId);
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(run.data()), static_cast<int>(run.size()), 0, -1);
    // Set before the guess, which fills in only what is still unset: script and language come from
    // the text, and the caller's direction stands.
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font.shaper, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<ShapedGlyph> shaped;
    // Offsets and advances are in font units, because a HarfBuzz font is scaled to its units per
    // em by default. Dividing makes them ems, valid at any size. The cluster is the index in `run`
    // of the character that a glyph comes from.
    for (unsigned i = 0; i < count; ++i)
        shaped.push_back({glyphs[i].codepoint, glyphs[i].cluster,
                          Vec2(places[i].x_offset, places[i].y_offset) / font.em,
                          static_cast<float>(places[i].x_advance) / font.em});
    // The glyph arrays belong to the buffer, so it is destroyed only once they are copied.
    hb_buffer_destroy(buffer);
    // HarfBuzz returns right-to-left glyphs from left to right as they appear. Reversed, they
    // follow the order of the text.
    if (rightToLeft) std::ranges::reverse(shaped);
    return shaped;
}

int64_t Fonts::ShapedCharacters() {
    return gShapedCharacters;
}

GlyphField Fonts::Field(int font, uint32_t index, int level) {
    // Each level halves the size. If kFullEm were 64, level 1 would ask for 32 pixels per em and
    // rasterize at 64.
    const int rasterEm = (GlyphField::kFullEm >> level) * kOversampling;
    const int spread = static_cast<int>(rasterEm * GlyphField::kSpread);
    FT_Face face = Library::Instance().Get(font).outlines;
    if (face->size->metrics.y_ppem != rasterEm) FT_Set_Pixel_Sizes(face, 0, rasterEm);
    // Without hinting the outline keeps its true shape at every level, and skipping embedded
    // bitmaps makes sure that there is an outline to thicken.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    // Outlines are measured in 64ths of a pixel: 0.025 em at 128 pixels per em is 3.2 pixels, or
    // 204 units. This must come before rendering, which turns the outline into pixels.
    FT_Outline_Embolden(&face->glyph->outline, static_cast<FT_Pos>(Library::Instance().Embolden(font) * rasterEm * 64));
    // A glyph without ink, such as a space, gives an empty field, as does one that cannot be
    // rendered.
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0 || face->glyph->bitmap.rows == 0) return {};

    const FT_Bitmap& ink = face->glyph->bitmap;
    // Rounds up to an even size, so that Halved has no odd edge to repeat, and leaves the spread
    // free on both sides: 13 pixels with a spread of 8 become 14 + 16 = 30.
    const auto padded = [&](unsigned size) { return (static_cast<int>(size) + 1) / 2 * 2 + 2 * spread; };
    const int width = padded(ink.width), height = padded(ink.rows);
    std::vector<float> coverage(width * height);
    for (unsigned y = 0; y < ink.rows; ++y)
        for (unsigned x = 0; x < ink.width; ++x)
            coverage[(y + spread) * width + x + spread] = ink.buffer[y * ink.pitch + x] / 255.0f;

    // One of the two is 0 at any pixel: outside the shape only the distance to the ink counts,
    // inside it only the distance to the bare ground.
    const std::vector<float> outside = Distances(coverage, width, height, true);
    const std::vector<float> inside = Distances(coverage, width, height, false);
    Bitmap field(width, height);
    // The edge lies at 0.5, and the value reaches 1 or 0 a full spread inside or outside. With a
    // spread of 8, a pixel 4 outside has 0.5 - 4 / 16 = 0.25, stored as 64 in all four channels.
    for (size_t i = 0; i < coverage.size(); ++i)
        field.pixels[i] = Bitmap::Pixel(RoundToInt(Clamp01(0.5f + (inside[i] - outside[i]) / (2 * spread)) * 255));

    // The lower left corner relative to the pen, with y up. If the ink's top is at 20, the spread
    // 8 and the height 40, the field runs from -12 to 28. Dividing by the raster size gives ems,
    // so halving the bitmap does not change the bounds.
    const Vec2 corner(face->glyph->bitmap_left - spread, face->glyph->bitmap_top + spread - height);
    return {field.Halved(), {corner / Vec2(rasterEm), (corner + Vec2(width, height)) / Vec2(rasterEm)}};
}
