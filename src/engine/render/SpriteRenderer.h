// Sprites, texts and lines in the world.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/TextLayout.h"

// Centred on its node.
class SpriteRenderer : public FlatDrawable {
public:
    SpriteRenderer() = default;
    SpriteRenderer(Sprite sprite, Vec2 size, int order = 0);

    // The sprite's own size when `size` is zero.
    Vec2 DrawnSize() const;
    void Paint(Painter& painter) override;

    Sprite sprite;
    Vec2 size;
    Color colour;
    // Scales the sprite's own size and its nine-slice borders.
    float pixelsPerUnit = 100;
    bool additive = false;
    bool grayscale = false;
};

// Aligned about its node.
class TextRenderer : public FlatDrawable {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    // In world units, as are the paint's lengths.
    void SetFontSize(float size);
    void Paint(Painter& painter) override;

    TextPaint paint;

private:
    std::string text_;
    float fontSize_ = 0.5f;
    std::optional<TextLayout> layout_;
};

// A ribbon through points of its node's space, lying across z.
class LineRenderer : public FlatDrawable {
public:
    void Paint(Painter& painter) override;

    std::vector<Vec3> points;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColour;
    Color endColour;
    bool additive = false;
};
