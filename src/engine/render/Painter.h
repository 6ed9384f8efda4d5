// Draws flat things in batches. Y is up. On a ScreenLayer the transform leads to screen pixels.
#pragma once

#include <optional>
#include <span>

#include "engine/assets/Sprite.h"

class DrawList;
class TextLayout;
class TextureAtlas;
struct TextPaint;

enum class FillMethod { Horizontal, Vertical, Radial };

// The shown part of a sprite: from the left, from the bottom, or clockwise from `startAngle`.
struct Fill {
    FillMethod method = FillMethod::Horizontal;
    float amount = 1;
    // From the right, from the top, or counter-clockwise.
    bool reverse = false;
    // Degrees clockwise from the top.
    float startAngle = 0;
};

class Painter {
public:
    // Applies to whatever is drawn next: copy it to save it, assign to restore it.
    struct State {
        Mat4 transform{1};
        // Multiplies every colour.
        Color tint;
        bool grayscale = false;
        bool additive = false;
        // In screen pixels.
        std::optional<Rect> clip;
    };
    State state;

    Painter(DrawList& list, TextureAtlas& atlas, const Mat4& projection, bool depthTested);

    // Narrows the clip to the bounds of a rectangle under the current transform.
    void ClipTo(Rect rect);

    // In all of these the empty sprite is plain white.
    void DrawSprite(Sprite sprite, Rect rect, Color colour = {});
    // The borders are drawn at `borderScale`, and smaller where the rectangle has no room for them.
    void DrawSliced(Sprite sprite, Rect rect, Color colour = {}, float borderScale = 1);
    // `offset` scrolls the pattern, in tiles.
    void DrawTiled(Sprite sprite, Rect rect, Color colour = {}, float tileScale = 1, Vec2 offset = {});
    // A linear fill keeps the sprite's nine-slice borders.
    void DrawFilled(Sprite sprite, Rect rect, const Fill& fill, Color colour = {});
    void DrawRect(Rect rect, Color colour);
    void DrawGradient(Rect rect, Color top, Color bottom);
    // Corners and their colours in the order lower left, lower right, upper right, upper left.
    void DrawQuad(Sprite sprite, std::span<const Vec3, 4> corners, std::span<const Color, 4> colours);
    // `origin` is the lower left corner of the layout's box.
    void DrawText(const TextLayout& layout, Vec2 origin, const TextPaint& paint);

private:
    struct Pen;

    DrawList& list_;
    TextureAtlas& atlas_;
    Mat4 projection_;
    bool depthTested_;
};
