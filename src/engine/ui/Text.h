// A text in a node's rectangle. A side of zero length sets no limit: the text is aligned about the pivot.
#pragma once

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

// On a node that is scaled down to fit its place: the texts below it are drawn no smaller than their smallest size,
// and wrap or shorten sooner instead.
class FittingScale : public Component {};

class Text : public Graphic {
public:
    explicit Text(std::string value = {}, TextFormat format = {}) : value_(std::move(value)), format_(format) {}

    const std::string& Value() const { return value_; }
    // Markup is read if the format says so.
    void SetText(std::string value);
    // Shown as written, whatever the format: for a player's text.
    void SetPlainText(std::string value);
    // What the player reads.
    std::string PlainValue() const;

    const TextFormat& Format() const { return format_; }
    void SetFormat(const TextFormat& format);
    void SetFontSize(float size);
    void SetOutline(float width, Color colour);
    // Y is up.
    void SetShadow(Vec2 offset, Color colour = Color::Black().WithAlpha(0.35f));

    // In the node's present size.
    const TextLayout& Laid() const;
    // Unshrunk, and wrapped at that width unless it is zero.
    Vec2 PreferredSize(float width = 0) const;
    // From now on the node takes the text's width, or height, whenever the text changes: for use in layout groups.
    void FitNode(bool width, bool height);

    void Draw(Painter& painter) const override;

private:
    // Below 1 under a FittingScale.
    float FittedScale() const;
    TextFormat EffectiveFormat(float fittedScale = 1) const;
    void Changed();

    std::string value_;
    TextFormat format_;
    TextPaint paint_;
    bool plain_ = false;
    bool fitWidth_ = false;
    bool fitHeight_ = false;
    mutable TextLayout layout_;
    mutable std::optional<Vec2> laidBox_;
    mutable float laidScale_ = 1;
};
