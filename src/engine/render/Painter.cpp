/*
 * Turns each drawing call into textured fans in clip space and passes them to the draw list. A
 * call builds a Pen, which combines the projection with the current state, asks the atlas for a
 * region fine enough for the size on screen, and makes the vertices. Quads, slices, sectors and
 * glyphs all end in Pen::Emit, which drops what can't be seen and decides on blending. The list
 * and the atlas are held by reference and must outlive the painter.
 */
#include "engine/render/Painter.h"

#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"
#include "engine/render/Screen.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextureAtlas.h"

namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};
constexpr float kWidestOutline = 0.21f;  // ems
constexpr int kMostTiles = 4096;
// An opaque quad this large, as a share of clip space's area of 4, is worth a batch of its own without blending.
constexpr float kLargeArea = 1;

// Lower left, lower right, upper right, upper left. DrawGradient's colours, the texture shares and
// IsUpright depend on this order.
std::array<Vec2, 4> Corners(Rect rect) {
    return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

Vec2 PointIn(Rect rect, Vec2 share) {
    return rect.min + rect.Size() * share;
}

// Rectangles that lie apart give an inverted result: 0 to 2 and 5 to 8 make 5 to 2. Test it with
// IsEmpty before taking its size.
Rect Intersection(Rect a, Rect b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool IsEmpty(Rect rect) {
    return rect.max.x <= rect.min.x || rect.max.y <= rect.min.y;
}

Rect Inset(Rect rect, float by) {
    return {rect.min + by, rect.max - by};
}

// With a width of 200 and an amount of 0.25, 150 is hidden: the left 50 stay, or the right 50 in
// reverse.
Rect FilledPart(Rect rect, const Fill& fill) {
    const int axis = fill.method == FillMethod::Horizontal ? 0 : 1;
    const float hidden = rect.Size()[axis] * (1 - Clamp01(fill.amount));
    if (fill.reverse) {
        rect.min[axis] += hidden;
    } else {
        rect.max[axis] -= hidden;
    }
    return rect;
}

// Where a ray from the middle of the unit square, `degrees` clockwise from the top, leaves it.
Vec2 OnUnitSquare(float degrees) {
    // Dividing by the longer component stretches the ray until it meets an edge: 90 degrees gives
    // (1, 0.5), and 45 gives the corner (1, 1).
    const Vec2 ray(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
    return 0.5f + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
}

}  // namespace

// The painter's state, worked out for one call.
struct Painter::Pen {
    // The matrix, scissor and visible area are fixed here, so a later change to the transform or
    // clip needs a new Pen. Tint, grayscale and additive are read through the reference for each
    // vertex.
    explicit Pen(Painter& painter)
        : painter(painter), state(painter.state), toClip(painter.projection_ * state.transform) {
        draw.depthTest = painter.depthTested_;
        if (!state.clip) return;
        const Vec2 screen = Screen::Size();
        const Rect clip = Intersection(*state.clip, {{}, screen});
        // The outer max turns an inverted intersection into an empty scissor instead of one with a
        // negative size.
        draw.scissor = glm::ivec4(glm::round(Vec4(clip.min, glm::max(clip.min, clip.max))));
        visible = {clip.min / screen * 2.0f - 1.0f, clip.max / screen * 2.0f - 1.0f};
    }

    // Colours leave here premultiplied. An additive one gets alpha 0, so that blending keeps all
    // of what lies behind; Emit therefore doesn't count it as opaque.
    FlatVertex Vertex(Vec3 position, Vec2 uv, Color colour) const {
        const Color tinted = colour * state.tint;
        const float alpha = Clamp01(tinted.a);
        return {toClip * Vec4(position, 1),
                uv,
                {Vec3(tinted.r, tinted.g, tinted.b) * alpha, state.additive ? 0 : alpha},
                {field, state.grayscale ? 1 : 0}};
    }

    // The sprite, as fine as it must be with these as its lower left, lower right and upper left corners.
    TextureRegion Find(Sprite sprite, Vec3 origin, Vec3 right, Vec3 top) const {
        if (!sprite) return painter.atlas_.White();
        // Clip space is 2 units across, so half the screen size converts it to pixels. An edge
        // from -0.5 to 0.5 on a screen 1920 wide measures 960.
        const Vec2 toPixels = Screen::Size() / 2.0f;
        const auto pixel = [&](Vec3 point) {
            const Vec4 clip = toClip * Vec4(point, 1);
            return Vec2(clip) / clip.w * toPixels;
        };
        const Vec2 from = pixel(origin);
        return painter.atlas_.Find(sprite, {glm::distance(from, pixel(right)), glm::distance(from, pixel(top))});
    }

    TextureRegion Find(Sprite sprite, Vec2 corner, Vec2 size) const {
        return Find(sprite, {corner, 0}, {corner.x + size.x, corner.y, 0}, {corner.x, corner.y + size.y, 0});
    }

    // Drops the whole fan if one corner is level with or behind the viewer, where dividing by w
    // has no meaning, if all corners are colourless, or if its bounds miss the visible area.
    void Emit(const TextureRegion& region, std::span<const FlatVertex> corners) {
        Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
        bool opaque = region.opaque, inked = false;
        for (const FlatVertex& corner : corners) {
            if (corner.position.w <= 0) return;
            const Vec2 point = Vec2(corner.position) / corner.position.w;
            bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
            opaque = opaque && corner.colour.a >= 1;
            inked = inked || corner.colour != Vec4(0);
        }
        const Rect shown = Intersection(bounds, visible);
        if (!inked || IsEmpty(shown)) return;
        draw.texture = region.texture;
        draw.blend = !(opaque && shown.Size().x * shown.Size().y > kLargeArea);
        // An area of 4 is the full screen, less a little for rounding. Bounds alone don't prove
        // that it is covered, since a rotated quad can have bounds that large and still leave
        // gaps; hence the upright test. Cover has to come before the quad itself is added.
        if (!draw.blend && !draw.depthTest && IsUpright(corners) && shown.Size().x * shown.Size().y > 3.999f)
            painter.list_.Cover();
        painter.list_.AddFan(draw, corners);
    }

    // Exact comparison is enough: a quad that fails it is still drawn, only without the call to
    // Cover.
    static bool IsUpright(std::span<const FlatVertex> corners) {
        return corners.size() == 4 && corners[0].position.x == corners[3].position.x &&
               corners[1].position.x == corners[2].position.x && corners[0].position.y == corners[1].position.y &&
               corners[2].position.y == corners[3].position.y;
    }

    // `part` is the share of the region that fills the rectangle.
    void Quad(const TextureRegion& region, Rect rect, Rect part, Color colour) {
        const auto places = Corners(rect), shares = Corners(part);
        std::array<FlatVertex, 4> corners;
        for (int i = 0; i < 4; ++i) corners[i] = Vertex({places[i], 0}, region.Uv(shares[i]), colour);
        Emit(region, corners);
    }

    // Cuts the texture share along with the rectangle, so the picture is trimmed and not squeezed.
    // A rectangle from 0 to 100 cropped to start at 25 starts at share 0.25. The empty test also
    // keeps a rectangle without width or height from dividing by zero.
    void Cropped(const TextureRegion& region, Rect rect, Rect part, Rect crop, Color colour) {
        const Rect shown = Intersection(rect, crop);
        if (IsEmpty(shown)) return;
        const auto share = [&](Vec2 point) { return PointIn(part, (point - rect.min) / rect.Size()); };
        Quad(region, shown, {share(shown.min), share(shown.max)}, colour);
    }

    void Sliced(Sprite sprite, Rect rect, Rect crop, Color colour, float borderScale) {
        const SpriteBorders borders = sprite.Borders();
        if (!borders.Any()) return Cropped(Find(sprite, rect.min, rect.Size()), rect, kWhole, crop, colour);

        // Both axes shrink alike, so that round corners stay round.
        const Vec2 low(borders.left, borders.bottom), high(borders.right, borders.top);
        // Borders of 20 and 20 in a rectangle 20 wide halve the scale. The middle then has no
        // width, and Cropped skips it.
        for (int axis : {0, 1})
            if (low[axis] + high[axis] > 0)
                borderScale = std::min(borderScale, rect.Size()[axis] / (low[axis] + high[axis]));
        // Sized by the scaled sprite and not by the rectangle, because the corners are drawn at
        // that scale however far the middle stretches.
        const TextureRegion region = Find(sprite, rect.min, sprite.Size() * borderScale);
        // The cuts between the nine parts, on screen and in the texture. A sprite 100 wide with
        // borders of 20, in a rectangle 300 wide at scale 1, has places 0, 20, 280, 300 and shares
        // 0, 0.2, 0.8, 1.
        const Vec2 places[] = {rect.min, rect.min + low * borderScale, rect.max - high * borderScale, rect.max};
        const Vec2 shares[] = {Vec2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2(1)};
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                Cropped(region, {{places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y}},
                        {{shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}}, crop, colour);
    }

    // Draws triangles from the middle to the edge, clockwise. They are split at the corners of the
    // square, since a straight line from one side to the next would cut the corner off. From 0 to
    // 100 degrees gives 0 to 45 and 45 to 100.
    void Sector(const TextureRegion& region, Rect rect, float from, float to, Color colour) {
        const auto at = [&](Vec2 share) { return Vertex({PointIn(rect, share), 0}, region.Uv(share), colour); };
        while (from < to) {
            // Corners lie at 45, 135, 225 and 315 degrees. The small addition makes a start that
            // rounding left just short of a corner go on to the next one.
            const float nextCorner = (std::floor((from - 45) / 90 + 1e-4f) + 1) * 90 + 45;
            const float next = std::min(nextCorner, to);
            Emit(region, std::array{at(Vec2(0.5f)), at(OnUnitSquare(from)), at(OnUnitSquare(next))});
            from = next;
        }
    }

    // Measured at the transform's origin and along the longer axis, so one scale serves a whole
    // text, even in perspective. The lower limit on w keeps the division finite.
    float PixelsPerUnit() const {
        const Vec2 toPixels = Screen::Size() / (2 * std::max(toClip[3].w, 1e-4f));
        return std::max(glm::length(Vec2(toClip[0]) * toPixels), glm::length(Vec2(toClip[1]) * toPixels));
    }

    // Every glyph, thickened by `grow`; tags colour only the pass that has `tagged` set.
    void Glyphs(const TextLayout& layout, Vec2 origin, float grow, Color colour, bool tagged) {
        const float pixelsPerUnit = PixelsPerUnit();
        for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
            if (glyph.sprite) continue;
            // The size in pixels lets the atlas choose a glyph fine enough for the screen.
            const auto& [region, area] = painter.atlas_.FindGlyph(glyph.font, glyph.index, glyph.size * pixelsPerUnit);
            if (!region.texture) continue;
            const float spread = GlyphField::kSpread * glyph.size;
            const float reach = std::min(grow, kWidestOutline * glyph.size);
            // The field runs from 0 to 1 over twice the spread, with the glyph's edge at 0.5. With
            // a spread of 10, a reach of 4 and 2 pixels per unit, the edge moves to 0.3 and the
            // gain is 40, so one pixel spans 1/40 of the field.
            const float gain = 2 * spread * pixelsPerUnit;
            // However small the text, the field's zero must stay transparent.
            field = {std::max(0.5f - reach / (2 * spread), 0.5f / gain), gain};
            const Vec2 pen = origin + glyph.origin;
            const Rect rect{pen + area.min * glyph.size, pen + area.max * glyph.size};
            const Color ink = tagged && glyph.colour ? glyph.colour->WithAlpha(glyph.colour->a * colour.a) : colour;
            // Trims the border that stays transparent at this reach, leaving one pixel for the
            // soft edge. In the example above, 5.5 units go from each side.
            Cropped(region, rect, kWhole, Inset(rect, spread - reach - 1 / pixelsPerUnit), ink);
        }
        // Vertex copies the field into every vertex, so it must be cleared before this pen draws a
        // plain sprite.
        field = {};
    }

    Painter& painter;
    const State& state;
    // Must stay declared after `state`, which its initialiser reads.
    Mat4 toClip;
    DrawState draw;
    // In clip space after the division by w; the whole screen unless there is a clip.
    Rect visible{Vec2(-1), Vec2(1)};
    // The edge's threshold and the gain while glyphs are drawn, otherwise zero.
    Vec2 field;
};

Painter::Painter(DrawList& list, TextureAtlas& atlas, const Mat4& projection, bool depthTested)
    : list_(list), atlas_(atlas), projection_(projection), depthTested_(depthTested) {}

// A rotated rectangle clips to the upright box around it. The result is kept in pixels, so later
// changes to the transform don't move it.
void Painter::ClipTo(Rect rect) {
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (Vec2 corner : Corners(rect)) {
        const Vec4 clip = projection_ * state.transform * Vec4(corner, 0, 1);
        const Vec2 pixel = (Vec2(clip) / clip.w + 1.0f) * 0.5f * Screen::Size();
        bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
    }
    state.clip = state.clip ? Intersection(*state.clip, bounds) : bounds;
}

void Painter::DrawSprite(Sprite sprite, Rect rect, Color colour) {
    Pen pen(*this);
    pen.Quad(pen.Find(sprite, rect.min, rect.Size()), rect, kWhole, colour);
}

void Painter::DrawSliced(Sprite sprite, Rect rect, Color colour, float borderScale) {
    Pen(*this).Sliced(sprite, rect, rect, colour, borderScale);
}

void Painter::DrawTiled(Sprite sprite, Rect rect, Color colour, float tileScale, Vec2 offset) {
    const Vec2 tile = sprite.Size() * tileScale;
    if (tile.x <= 0 || tile.y <= 0) return DrawSprite(sprite, rect, colour);
    // Only the fraction of the offset counts, so the first tile starts less than one tile before
    // the rectangle. With tiles of 50, an offset of 0.25 and a width of 100, the start is -12.5
    // and three columns are needed; cropping trims the outer ones.
    const Vec2 start = rect.min - glm::fract(offset) * tile;
    const Vec2 count = glm::ceil((rect.max - start) / tile);
    if (count.x * count.y > kMostTiles) return DrawSprite(sprite, rect, colour);

    Pen pen(*this);
    const TextureRegion region = pen.Find(sprite, rect.min, tile);
    for (Vec2 cell; cell.y < count.y; ++cell.y)
        for (cell.x = 0; cell.x < count.x; ++cell.x)
            pen.Cropped(region, {start + cell * tile, start + (cell + 1.0f) * tile}, kWhole, rect, colour);
}

void Painter::DrawFilled(Sprite sprite, Rect rect, const Fill& fill, Color colour) {
    // The slices are laid out for the full rectangle and then cropped, so borders stay in place as
    // the amount changes.
    if (fill.method != FillMethod::Radial) return Pen(*this).Sliced(sprite, rect, FilledPart(rect, fill), colour, 1);
    const float sweep = Clamp01(fill.amount) * 360;
    // Sector only runs clockwise, so a reversed fill begins a sweep earlier and ends at the start
    // angle. A quarter reversed from 0 runs from 270 to 360.
    const float from = Repeat(fill.reverse ? fill.startAngle - sweep : fill.startAngle, 360);
    Pen pen(*this);
    pen.Sector(pen.Find(sprite, rect.min, rect.Size()), rect, from, from + sweep, colour);
}

void Painter::DrawRect(Rect rect, Color colour) {
    DrawSprite({}, rect, colour);
}

void Painter::DrawGradient(Rect rect, Color top, Color bottom) {
    const auto flat = Corners(rect);
    const Vec3 corners[] = {{flat[0], 0}, {flat[1], 0}, {flat[2], 0}, {flat[3], 0}};
    DrawQuad({}, corners, std::array{bottom, bottom, top, top});
}

void Painter::DrawQuad(Sprite sprite, std::span<const Vec3, 4> corners, std::span<const Color, 4> colours) {
    Pen pen(*this);
    const TextureRegion region = pen.Find(sprite, corners[0], corners[1], corners[3]);
    const auto shares = Corners(kWhole);
    std::array<FlatVertex, 4> vertices;
    for (int i = 0; i < 4; ++i) vertices[i] = pen.Vertex(corners[i], region.Uv(shares[i]), colours[i]);
    pen.Emit(region, vertices);
}

// Draws shadow, outline and fill as separate passes over the whole text, so that one letter's
// outline can't cover its neighbour's fill. Sprites and strikes come last, on top.
void Painter::DrawText(const TextLayout& layout, Vec2 origin, const TextPaint& paint) {
    Pen pen(*this);
    // Glyphs divides by this scale.
    if (pen.PixelsPerUnit() <= 0) return;
    const auto faded = [&](Color colour) { return colour.WithAlpha(colour.a * paint.colour.a); };
    const float outline = paint.outline * layout.Shrink();
    // The shadow is as thick as the outline, so it matches the outlined shape. Both shrink with
    // the layout.
    if (paint.shadowOffset != Vec2(0))
        pen.Glyphs(layout, origin + paint.shadowOffset * layout.Shrink(), outline, faded(paint.shadowColour), false);
    if (outline > 0) pen.Glyphs(layout, origin, outline, faded(paint.outlineColour), false);
    pen.Glyphs(layout, origin, 0, paint.colour, true);

    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        if (glyph.sprite) {
            const Rect rect = glyph.SpriteRect();
            DrawSprite(glyph.sprite, {rect.min + origin, rect.max + origin}, faded(Color::White()));
        } else if (glyph.struck) {
            constexpr Color kStrike = Color::Hex(0xe8322c);
            // The bar spans the glyph's full advance, so the bars of neighbouring struck glyphs
            // join into one line.
            const Vec2 start = origin + glyph.origin + Vec2(0, glyph.size * 0.3f);
            DrawRect({start, start + Vec2(glyph.advance, glyph.size * 0.11f)}, faded(kStrike));
        }
    }
}
