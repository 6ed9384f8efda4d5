/*
 * Holds a string with its format and lays it out only when needed. Setters that affect the layout
 * call Changed, which drops the cached layout and, if asked to fit, resizes the node. Draw gets
 * the layout from Laid, which builds a new one when the box or the fitted scale differs from the
 * cached one. Outline and shadow are only paint, so they leave the cache alone.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.h"

void Text::SetText(std::string value) {
    if (value == value_ && !plain_) return;
    value_ = std::move(value);
    plain_ = false;
    Changed();
}

void Text::SetPlainText(std::string value) {
    if (value == value_ && plain_) return;
    value_ = std::move(value);
    plain_ = true;
    Changed();
}

std::string Text::PlainValue() const {
    return EffectiveFormat().markup ? TextLayout::StripMarkup(value_) : value_;
}

void Text::SetFormat(const TextFormat& format) {
    if (format == format_) return;
    format_ = format;
    Changed();
}

void Text::SetFontSize(float size) {
    TextFormat format = format_;
    format.size = size;
    SetFormat(format);
}

void Text::SetOutline(float width, Color colour) {
    paint_.outline = width;
    paint_.outlineColour = colour;
}

void Text::SetShadow(Vec2 offset, Color colour) {
    paint_.shadowOffset = offset;
    paint_.shadowColour = colour;
}

const TextLayout& Text::Laid() const {
    const Vec2 box = GetNode().Size();
    const float scale = FittedScale();
    if (laidBox_ != box || laidScale_ != scale) {
        layout_ = TextLayout(value_, EffectiveFormat(scale), box);
        laidBox_ = box;
        laidScale_ = scale;
    }
    return layout_;
}

Vec2 Text::PreferredSize(float width) const {
    TextFormat format = EffectiveFormat();
    // A zero minimum turns shrinking off.
    format.minSize = 0;
    return TextLayout(value_, format, {width, 0}).Size();
}

void Text::FitNode(bool width, bool height) {
    fitWidth_ = width;
    fitHeight_ = height;
    Changed();
}

void Text::Draw(Painter& painter) const {
    TextPaint paint = paint_;
    paint.colour = Colour().WithAlpha(1);
    // The outline and the shadow fade with the letters.
    painter.state.tint.a *= Alpha();
    painter.DrawText(Laid(), GetNode().LocalRect().min, paint);
}

float Text::FittedScale() const {
    float scale = 1;
    for (const Node* node = &GetNode(); node; node = node->Parent())
        if (node->Get<FittingScale>()) scale *= node->LocalScale().y;
    return scale;
}

TextFormat Text::EffectiveFormat(float fittedScale) const {
    TextFormat format = format_;
    format.markup = format.markup && !plain_;
    if (format.minSize > 0 && fittedScale > 0 && fittedScale < 1) {
        // The smallest size is meant as seen after scaling. At a scale of 0.5 a minimum of 12
        // becomes 24, and a size of 20 is raised to 24 as well.
        format.minSize /= fittedScale;
        format.size = std::max(format.size, format.minSize);
    }
    return format;
}

void Text::Changed() {
    // An empty box differs from every size, so the next Laid builds afresh.
    laidBox_.reset();
    if (!fitWidth_ && !fitHeight_) return;
    const Vec2 size = GetNode().Size();
    // Rounded up, so that the text does not wrap in a box of its own width.
    const Vec2 wanted = glm::ceil(PreferredSize(fitWidth_ ? 0 : size.x)) + 1.0f;
    GetNode().SetSize({fitWidth_ ? wanted.x : size.x, fitHeight_ ? wanted.y : size.y});
}
