// The kit's structure, placement, surfaces and effects.
#include "engine/render/ParticleSystem.h"
#include "ui/kit/Fitting.h"
#include "ui/kit/Kit.h"

namespace kit {
namespace {

// Room at a list's two ends, for the shadows and badges of its first and last items.
constexpr float kListPadding = 20;
// The smallest side at which a card's or a frame's corners are drawn at their full size.
constexpr float kFullCardSide = 150;
constexpr float kFullFrameSide = 600;

// The size delta of a stretched node is relative to its parent, so it can't be read or set as a
// plain size.
bool IsStretched(const Node& node) {
    return node.AnchorMin() != node.AnchorMax();
}

// Accepts null, since a node at the top has no parent.
LayoutGroup* LayoutOf(const Node* node) {
    return node ? node->Get<LayoutGroup>() : nullptr;
}

// A layout group would overwrite a position set by hand, so a node placed by hand opts out of its
// parent's layout. The marker is added once, however often the node is placed.
void LeaveLayout(Node& node) {
    if (LayoutOf(node.Parent()) && !node.Get<IgnoreLayout>()) node.Add<IgnoreLayout>();
}

// Shrinks the corners along with the shorter side and never enlarges them: a card of 75 by 300
// gets 75 / 150 = 0.5, and anything from 150 up gets 1.
float CornerScale(Vec2 size, float fullSide) {
    return std::min(1.f, std::min(size.x, size.y) / fullSide);
}

}  // namespace

Item<Node> Box::Self() const {
    return {*this, *node_};
}

// The child goes under `inner_`, which differs from `node_` once Into was used. It inherits the
// owner and the surface.
Box Box::Child(std::string name, Vec2 size) const {
    Node& child = inner_->AddChild(std::move(name));
    child.SetSizeDelta(size);
    return Box(*owner_, child, surface_);
}

// Works on a copy, so the box it is called on keeps its own surface.
Box Box::On(Hue surface) const {
    Box box = *this;
    box.surface_ = surface;
    return box;
}

// New children go to `inner`, while placing and resizing still act on `node_`. List relies on this
// split.
Box Box::Into(Node& inner) const {
    Box box = *this;
    box.inner_ = &inner;
    return box;
}

void Box::Place(Vec2 anchor, Vec2 offset) const {
    LeaveLayout(*node_);
    // Read before the anchors change and written back after, because the same size delta means
    // another size under other anchors. This way a stretched node keeps the size it had.
    const Vec2 size = node_->Size();
    node_->SetAnchors(anchor, anchor);
    node_->SetSizeDelta(size);
    node_->SetAnchoredPosition(offset);
}

void Box::Resize(Vec2 size) const {
    // An explicit size means nothing to a stretched node, so it is first anchored to its parent's
    // middle.
    if (IsStretched(*node_)) node_->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    node_->SetSizeDelta(size);
    if (LayoutGroup* layout = LayoutOf(node_)) {
        // A layout that fits itself to its content would undo the new size, so fitting is turned
        // off in both directions.
        LayoutOptions options = layout->Options();
        options.fitWidth = options.fitHeight = false;
        layout->SetOptions(options);
    }
}

void Box::Cover(Insets insets) const {
    LeaveLayout(*node_);
    Stretch(*node_, insets);
}

void Box::Animate(Idle idle, float amount) const {
    node_->Add<IdleMotion>(idle, amount);
}

void Box::Spring(float delay) const {
    node_->Add<PopInMotion>(delay, 0.f);
}

Item<Node> Box::Group(std::string name, Vec2 size) const {
    const Item<Node> group = Child(std::move(name), size).Self();
    // No size given means filling the parent.
    return size == Vec2() ? group.Fill() : group;
}

Item<Node> Box::Column(float spacing, Align vertical) const {
    // Inside another layout the column takes its height from its items, so that the parent can
    // stack it. Elsewhere it fills its parent and `vertical` places the items in it. It fits its
    // width only in a row, where the width is shared with neighbours.
    const bool nested = LayoutOf(inner_);
    const bool inRow = inner_->Get<RowLayout>();
    const Item<Node> column = Child("Column", {inner_->Size().x, 0}).Self();
    if (!nested) column.Fill();
    column->Add<ColumnLayout>(
        LayoutOptions{.spacing = spacing, .vertical = vertical, .fitWidth = inRow, .fitHeight = nested});
    return column;
}

Item<Node> Box::Row(float spacing) const {
    const Item<Node> row = Child("Row", {inner_->Size().x, 0}).Self();
    row->Add<RowLayout>(LayoutOptions{.spacing = spacing, .fitWidth = true, .fitHeight = true});
    // A row grows with its items and could become wider than the column that holds it.
    if (inner_->Get<ColumnLayout>()) row->Add<ShrinkToParent>(0.f);
    return row;
}

Item<Node> Box::Grid(int columns, Vec2 cell, float spacing) const {
    const Item<Node> grid = Child("Grid", cell).Self();
    grid->Add<GridLayout>(columns, cell, LayoutOptions{.spacing = spacing, .fitWidth = true, .fitHeight = true});
    return grid;
}

// Square, so the same gap works in a row and in a column.
Item<Node> Box::Space(float length) const {
    return Child("Space", Vec2(length)).Self();
}

// Returns a box whose node is the view and whose inner node is the scrolled content. Items added
// to it scroll, while At or Resize moves the view itself.
Item<ScrollView> Box::List(float spacing, ScrollAxis axis) const {
    const Item<Node> list = Child("List", inner_->Size()).Self();
    if (!LayoutOf(inner_)) list.Fill();
    ScrollView& view = list->Add<ScrollView>(axis);
    // The content is padded and fitted along the scrolling axis only.
    if (axis == ScrollAxis::Vertical) {
        view.Content().Add<ColumnLayout>(
            LayoutOptions{.spacing = spacing, .padding = {0, kListPadding, 0, kListPadding}, .fitHeight = true});
    } else {
        view.Content().Add<RowLayout>(
            LayoutOptions{.spacing = spacing, .padding = {kListPadding, 0, kListPadding, 0}, .fitWidth = true});
    }
    return {list.Into(view.Content()), view};
}

Item<Image> Box::Image(Sprite sprite, Vec2 size) const {
    // Without a size the image takes its sprite's own.
    const Box box = Child("Image", size == Vec2() ? sprite.Size() : size);
    return {box, box.GetNode().Add<::Image>(sprite)};
}

Item<Image> Box::Icon(Sprite sprite, float side) const {
    // The sprite keeps its proportions within the square, so a wide or tall one doesn't fill it.
    const Item<::Image> icon = Image(sprite, Vec2(side)).Named("Icon");
    icon->SetPreserveAspect(true);
    return icon;
}

Item<Image> Box::Card(Vec2 size, Hue colour) const {
    const Item<::Image> card = Image(Piece("card", colour), size).Named("Card").Surface(colour);
    // Asks the node for its size and not the argument, which may be zero when the sprite's size
    // was used.
    card->SetSliceScale(CornerScale(card.GetNode().Size(), kFullCardSide));
    return card;
}

Item<Image> Box::Well(Vec2 size) const {
    return Image("kit/well", size).Named("Well").Surface(Cream);
}

Item<Image> Box::Frame(Vec2 size, Hue colour) const {
    const Item<::Image> frame = Image(Piece("frame", colour), size).Named("Frame").Surface(Cream);
    // The corners never go below half size: a side of 200 would give 0.33 and is raised to 0.5.
    frame->SetSliceScale(std::max(0.5f, CornerScale(size, kFullFrameSide)));
    frame->SetRaycastTarget(true);
    return frame;
}

Item<Image> Box::Pill(Vec2 size, Color colour) const {
    const Item<::Image> pill = Image("kit/pill", size).Named("Pill").Tint(colour).Surface(Navy);
    // Ties the round ends to the shorter side. A pill as high as its sprite gets 1, and one of
    // half that height gets 0.5.
    pill->SetSliceScale(std::min(size.x, size.y) / pill->GetSprite().Size().y);
    return pill;
}

Item<Image> Box::Rounded(Vec2 size, Color colour) const {
    return Image("kit/rounded", size).Tint(colour);
}

Item<Image> Box::Rays(float side, Color colour) const {
    return Image("kit/rays", Vec2(side)).Named("Rays").Tint(colour).At(0, 0).Spin();
}

Item<Image> Box::Glow(float side, Color colour) const {
    return Image("kit/glow", Vec2(side)).Named("Glow").Tint(colour).At(0, 0);
}

Item<ParticleSystem> Box::Sparkles(Vec2 area) const {
    // Six sparkles a second that live 0.7 to 1.2 seconds keep roughly four to seven in view.
    // Unscaled time lets them go on while the game's time is stopped.
    return Add<ParticleSystem>("Sparkles", area,
                               ParticleSettings{.sprites = {"kit/sparkle"},
                                                .colours = {Color::White(), Light(Gold)},
                                                .rate = 6,
                                                .loop = true,
                                                .life = {0.7f, 1.2f},
                                                .area = area,
                                                .speed = {0, 14},
                                                .size = {34, 76},
                                                .endScale = 0.4f,
                                                .spin = {-50, 50},
                                                .fadeIn = 0.3f,
                                                .fadeOut = 0.5f,
                                                .unscaledTime = true})
        .At(0, 0);
}

Item<ParticleSystem> Box::Confetti() const {
    // Stays still until its Play is called. The pieces shoot upwards in a wide fan, then drag
    // slows them and gravity pulls them down.
    return Add<ParticleSystem>(
               "Confetti", Vec2(1),
               ParticleSettings{.colours = {Mid(Red), Mid(Gold), Mid(Green), Light(Blue), Mid(Purple), Mid(Pink)},
                                .burst = 110,
                                .life = {1.8f, 3},
                                .area = {300, 40},
                                .direction = {15, 165},
                                .speed = {500, 2100},
                                .gravity = {0, -1100},
                                .drag = 2.2f,
                                .size = {16, 30},
                                .angle = {0, 360},
                                .spin = {-300, 300},
                                .flutter = 2.5f,
                                .unscaledTime = true,
                                .playOnEnable = false})
        .At(0, 0);
}

Item<ParticleSystem> Box::Burst(Sprite sprite) const {
    // Like the confetti it waits for Play, as Adlib does with its stars. Sixteen pieces fly
    // outwards from a ring of 20 to 60 around the centre, slowing and shrinking, and nothing is
    // emitted after that.
    return Add<ParticleSystem>("Burst", Vec2(1),
                               ParticleSettings{.sprites = {sprite},
                                                .burst = 16,
                                                .life = {0.5f, 0.9f},
                                                .radius = {20, 60},
                                                .speed = {500, 1300},
                                                .drag = 3.5f,
                                                .size = {40, 90},
                                                .endScale = 0.3f,
                                                .spin = {-200, 200},
                                                .unscaledTime = true,
                                                .playOnEnable = false})
        .At(0, 0);
}

}  // namespace kit
