// The kit's texts, and the small parts that exist to show one.
#include "engine/ui/Canvas.h"
#include "ui/kit/Fitting.h"
#include "ui/kit/Kit.h"

namespace kit {
namespace {

// Shares of the text's size. A line is tall enough for Devanagari.
constexpr float kLineHeight = 1.4f;
// The most of its parent's width that a text leaves free, and the share of it in a narrow parent.
constexpr float kTextMargin = 60;
// The share rules in parents narrower than 600: a width of 300 leaves 30 free.
constexpr float kTextMarginShare = 0.1f;
// The ribbon's tails, on each side of its plate.
constexpr float kRibbonTail = 110;

}  // namespace

// The surface of the box decides the look: brown ink on cream, white with an outline in the
// surface's dark elsewhere. The style's own colour and outline come before these, and `plain`
// drops the outline whatever else is set.
Item<Text> Box::Text(std::string text, const TextStyle& style) const {
    // In a row, a single line without a set width shrinks to its own words, so that the row's
    // width is that of its content.
    const bool hugs = style.width == 0 && style.lines == 1 && inner_->Get<RowLayout>();
    // A parent that has no width yet is taken to be as wide as the canvas.
    const float room = inner_->Size().x > 0 ? inner_->Size().x : Canvas::kReferenceWidth;
    const float width = style.width > 0 ? style.width : room - std::min(kTextMargin, room * kTextMarginShare);
    const Box box = Child("Text", {width, style.size * kLineHeight * static_cast<float>(style.lines)});

    const bool outlined = !style.plain && (style.outline || surface_ != Cream);
    // Type set below the kit's smallest size keeps its own size as the minimum, so it is never
    // asked to shrink to something larger.
    const TextFormat format{.size = style.size,
                            .align = style.align,
                            .wrap = style.lines > 1,
                            .minSize = std::min(style.size, kSmallestText)};
    ::Text& made = box.GetNode().Add<::Text>(std::move(text), format);
    made.SetColour(style.colour.value_or(outlined || surface_ != Cream ? Color::White() : kBrownInk));
    if (outlined) Outline(made, style.outline.value_or(surface_));
    if (hugs) made.FitNode(true, false);
    return {box, made};
}

Item<Text> Box::Label(std::string key, const TextStyle& style) const {
    const Item<::Text> label = Text({}, style);
    // An empty key leaves the text blank, for the owner to fill.
    if (!key.empty()) SetLabel(*label, std::move(key));
    return label;
}

Item<Text> Box::Ribbon(std::string key, float width, Hue colour) const {
    const Sprite sprite = Piece("ribbon", colour);
    const Box ribbon = Image(sprite, {width, sprite.Size().y}).Named("Ribbon").Surface(colour);
    // Pairs the ribbon's node with the label's text, so placing the result moves the whole ribbon.
    // At a width of 1000 the words have 760 between the tails.
    return {ribbon, *ribbon.Label(std::move(key), {.size = 78, .width = width - 2 * kRibbonTail - 20}).At(0, 21)};
}

Item<Text> Box::Amount(Sprite icon, std::string text, float height) const {
    const Box row = Row(height * 0.14f).Named("Amount");
    row.Icon(icon, height);
    // Naming the surface as the outline gives the number an edge on cream as well, where a text
    // would otherwise have none.
    return {row, *row.Text(std::move(text), {.size = height * 0.7f, .outline = surface_})};
}

Item<Text> Box::Counter(Sprite icon, std::string text, Vec2 size) const {
    const Item<::Text> label = IconPill(icon, std::move(text), size).Named("Counter");
    // An amount always reads whole.
    label.GetNode().Add<WidenToText>(*label, size.y * 1.3f);
    return label;
}

Item<Text> Box::Timer(Vec2 size) const {
    return IconPill("icons/clock", {}, size).Named("Timer");
}

// The icon is larger than the pill is high and juts out by 0.35 of the height on the left. Its
// right edge lies 0.95 of the height inside and the text starts at 0.97, so the two stay apart at
// any width.
Item<Text> Box::IconPill(Sprite icon, std::string text, Vec2 size) const {
    const Box pill = Pill(size);
    pill.Icon(icon, size.y * 1.3f).Left(size.y * 0.3f, 2);
    const TextStyle style{.size = size.y * 0.56f, .width = size.x - size.y * 1.3f, .plain = true};
    return {pill, *pill.Text(std::move(text), style).At(size.y * 0.32f, 0)};
}

Item<Text> Box::Badge(std::string text, Hue colour, Vec2 size) const {
    const Item<::Image> disc = Image(Piece("badge", colour), size).Named("Badge").Surface(colour);
    disc->SetSliceScale(size.y / disc->GetSprite().Size().y);
    const float margin = size.y * 0.3f;
    const Item<::Text> label =
        disc.Text(std::move(text), {.size = size.y * 0.5f, .width = size.x - margin}).At(0, size.y * 0.03f);
    // Given the same margin as the label's width above, 21.6 at the default size. A badge often
    // sits on a corner, so its growth is bounded by its parent.
    disc.GetNode().Add<WidenToText>(*label, margin, true);
    return {disc, *label};
}

Item<Image> Box::Dot() const {
    return Icon(Piece("badge", Red), 52).Named("Dot").Pulse(0.1f);
}

Item<ProgressBar> Box::Bar(const BarStyle& style) const {
    const Box track = Pill(style.size, style.track.value_or(surface_ == Cream ? Dark(Wood) : kPillColour)).Named("Bar");
    // The rim is 0.11 of the height but at least 4, which low bars need: a height of 20 would give
    // just 2.2.
    const Item<ProgressBar> fill =
        track.Add<ProgressBar>("Fill").Fill(Insets::All(std::max(4.f, style.size.y * 0.11f)));
    fill->SetSprite(Piece("bar", style.colour));
    fill->SetFillAmount(style.value);
    fill->label = track.Text({}, {.size = style.size.y * 0.64f});
    // Placing the result moves the track, while `->` reaches the fill and its label.
    return {track, *fill};
}

}  // namespace kit
