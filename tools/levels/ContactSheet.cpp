/*
 * Draws boards as small pictures in one SVG grid, each with its caption. Shapes are written in
 * board units, and a scaled group around each board turns them into pixels, so the helpers need
 * not know about pixels or zoom. Each helper returns a piece of markup, and the order in which
 * DrawBoard joins them decides what covers what.
 */
#include "levels/ContactSheet.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/level/BoardMetrics.h"
#include "platform/Json.h"
#include "platform/Strings.h"

namespace levels {
namespace {

using namespace BoardMetrics;

// Of one board with its caption, in pixels.
constexpr int kWidth = 164;
constexpr int kHeight = 206;
constexpr float kPixelsPerUnit = 31;

std::string Disc(Vec2 centre, float radius, std::string_view fill, std::string_view edge = "none") {
    return fmt::format(R"(<circle cx="{:.2f}" cy="{:.2f}" r="{}" fill="{}" stroke="{}"/>)", centre.x, centre.y, radius,
                       fill, edge);
}

// Leaves the path open. DrawPiece closes outlines and cutouts itself, while a chain stays a line.
std::string Trace(const std::vector<Vec2>& points, const PieceData& piece) {
    std::string path;
    for (Vec2 local : points) {
        const Vec2 point = piece.ToBoard(local);
        path += fmt::format("{}{:.2f} {:.2f}", path.empty() ? 'M' : 'L', point.x, point.y);
    }
    return path;
}

std::string DrawPiece(const PieceData& piece, const std::string& colour) {
    if (piece.IsChain())
        return fmt::format(
            R"(<path d="{}" fill="none" stroke="#5d6b82" stroke-width=".16" stroke-dasharray=".26 .07"/>)",
            Trace(piece.joints, {}));
    // The cutout is a second loop in the same path. The even-odd rule makes it a hole whichever
    // way round its points run.
    const std::string cutout = piece.shape.cutout.empty() ? "" : Trace(piece.shape.cutout, piece) + "Z";
    const std::string_view edge = piece.antiGravity ? R"(stroke="#fff" stroke-width=".1")" : R"(stroke="#0007")";
    // Adds the # itself, so the colours in the table must come without one.
    return fmt::format(R"(<path d="{}Z{}" fill="#{}" fill-rule="evenodd" {}/>)", Trace(piece.shape.outline, piece),
                       cutout, colour, edge);
}

std::string DrawHole(const HoleData& hole) {
    switch (hole.kind) {
        case HoleKind::Screwed: return Disc(hole.position, kBoltRadius, "#dfe5ee", "#48536a");
        case HoleKind::Empty: return Disc(hole.position, kBoltRadius, "#4a2a12");
        case HoleKind::Covered: return Disc(hole.position, kBarHalfWidth, "#55bd32", "#2c7a16");
        case HoleKind::Secret: return Disc(hole.position, kHoleRadius, "none", "#c9a36a");
    }
    return {};
}

std::string DrawSpecial(const SpecialData& special, const LevelData& level) {
    const auto over = [&](std::string_view fill) {
        return Disc(level.holes[special.hole].position, kBlockerRadius, fill, "#222");
    };
    switch (special.kind) {
        case SpecialKind::Ice: return over("#c8f4ff");
        case SpecialKind::CountDown: return over("#1c3fa8");
        case SpecialKind::Switch: return over("#7c8594");
        case SpecialKind::Weak: return over("#8a3d12");
        // A lock shows twice: over the hole that it blocks and at the place where a piece has to
        // touch it.
        case SpecialKind::Lock: return over("#ffe600") + Disc(special.position, kBoltRadius, "#ffe600", "#222");
        // Drawn at its own position, without looking up a hole.
        case SpecialKind::Bomb: return Disc(special.position, kSpecialRadius, "#15151c", "#e02020");
    }
    return {};
}

std::string DrawBoard(const LevelData& level, const std::vector<std::string>& colours) {
    std::string svg;
    // Open holes go below the pieces and screws above them, as a screw goes through what it holds.
    for (const HoleData& hole : level.holes)
        if (hole.kind != HoleKind::Screwed) svg += DrawHole(hole);
    std::vector<PieceData> pieces = level.pieces;
    // Sorts a copy, lowest layer first. A stable sort keeps pieces of the same layer in the
    // level's order.
    std::ranges::stable_sort(pieces, {}, &PieceData::layer);
    // Throws for a layer that has no colour in the table.
    for (const PieceData& piece : pieces) svg += DrawPiece(piece, colours.at(piece.layer));
    for (const HoleData& hole : level.holes)
        if (hole.kind == HoleKind::Screwed) svg += DrawHole(hole);
    for (const SpecialData& special : level.specials) svg += DrawSpecial(special, level);

    // The panel grows with the zoom while the scale shrinks by it, so every board takes up the
    // same space: at zoom 2 the panel is twice as large and a unit is 15.5 pixels. The negative y
    // scale is needed because SVG counts downwards and the board upwards.
    const Vec2 panel = kPanelSize * level.zoom;
    return fmt::format(R"svg(<g transform="scale({0} -{0})" stroke-width=".04">)svg"
                       R"(<rect x="{1}" y="{2}" width="{3}" height="{4}" rx=".3" fill="#f6dcab"/>{5}</g>)",
                       kPixelsPerUnit / level.zoom, -panel.x / 2, -panel.y / 2, panel.x, panel.y, svg);
}

// The ampersands have to go first, or the one in a new `&lt;` would be escaped again.
std::string Escaped(const std::string& text) {
    return Strings::Replace(Strings::Replace(text, "&", "&amp;"), "<", "&lt;");
}

}  // namespace

std::string DrawContactSheet(const std::vector<SheetEntry>& entries, int columns) {
    const auto colours = Json::LoadAsset("tables/bar_colours.json")["wood"].As<std::vector<std::string>>();
    // Rounds up, so 10 boards in 4 columns take 3 rows. `columns` must be at least 1.
    const int count = static_cast<int>(entries.size()), rows = (count + columns - 1) / columns;
    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)"
                                  R"(<rect width="100%" height="100%" fill="#17465f"/>)",
                                  columns * kWidth, rows * kHeight);
    // Moves each board's centre into its cell: in 4 columns, entry 5 is in column 1 of row 1, at x
    // = 164 + 82 = 246 and y = 206 + 96 = 302. The caption stands outside the scaled group, or it
    // would be upside down.
    for (int i = 0; i < count; ++i)
        svg += fmt::format(R"svg(<g transform="translate({} {})">{})svg"
                           R"(<text y="105" text-anchor="middle" font-family="sans-serif" font-size="12" fill="#fff">)"
                           "{}</text></g>\n",
                           i % columns * kWidth + kWidth / 2, i / columns * kHeight + 96,
                           DrawBoard(entries[i].level, colours), Escaped(entries[i].caption));
    return svg + "</svg>\n";
}

}  // namespace levels
