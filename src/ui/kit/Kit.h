// The shared look: every screen's layout is composed from these parts. docs/ui-kit.md shows how.
#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/kit/Motion.h"
#include "ui/kit/Options.h"
#include "ui/kit/Widgets.h"

class Dropdown;
class InputField;
class ParticleSystem;

namespace kit {

template <class T>
class Item;

// A node under construction. It makes children, and turns into a Ref<Node>. Keep it no longer than the building.
class Box {
public:
    // The owner's own node, as it is; or any node whose controls belong to that owner.
    explicit Box(Component& owner, Hue surface = Navy) : Box(owner, owner.GetNode(), surface) {}
    Box(Component& owner, Node& node, Hue surface = Navy)
        : owner_(&owner), node_(&node), inner_(&node), surface_(surface) {}

    Node& GetNode() const { return *node_; }
    // Where the children go: a list's content, a button's face, or else the node itself.
    Node& Inner() const { return *inner_; }
    operator Ref<Node>() const { return node_; }
    // To place or move this node itself.
    Item<Node> Self() const;

    // Structure. Without a size, a group fills its parent.
    Item<Node> Group(std::string name, Vec2 size = {}) const;
    // Fills its parent; inside another layout or a list it is as tall as its content.
    Item<Node> Column(float spacing, Align vertical = Align::Centre) const;
    // Both are as large as their content.
    Item<Node> Row(float spacing) const;
    Item<Node> Grid(int columns, Vec2 cell, float spacing) const;
    Item<Node> Space(float length) const;
    // A scrolling column or row that fills its parent, unless given a Size.
    Item<ScrollView> List(float spacing, ScrollAxis axis = ScrollAxis::Vertical) const;
    // A child with a component of the game's own, which builds itself at that size.
    template <class T, class... Args>
    Item<T> Add(std::string name, Vec2 size = {}, Args&&... args) const;

    // Surfaces and pictures
    Item<::Image> Card(Vec2 size, Hue colour = Cream) const;
    // A hollow in a cream surface.
    Item<::Image> Well(Vec2 size) const;
    // A popup's frame, cream inside.
    Item<::Image> Frame(Vec2 size, Hue colour = Wood) const;
    Item<::Image> Pill(Vec2 size, Color colour = kPillColour) const;
    Item<::Image> Rounded(Vec2 size, Color colour) const;
    // Stretched or nine-sliced; without a size, at its own.
    Item<::Image> Image(Sprite sprite, Vec2 size = {}) const;
    // Fitted into a square.
    Item<::Image> Icon(Sprite sprite, float side) const;

    // Text
    Item<::Text> Label(std::string key, const TextStyle& style = {}) const;
    Item<::Text> Text(std::string text, const TextStyle& style = {}) const;
    Item<::Text> Ribbon(std::string key, float width = 1000, Hue colour = Red) const;
    // An icon and a number side by side.
    Item<::Text> Amount(Sprite icon, std::string text, float height = 100) const;
    // A dark pill with an icon over its left end, which widens to hold its amount whole.
    Item<::Text> Counter(Sprite icon, std::string text = {}, Vec2 size = {260, 76}) const;
    Item<::Text> Timer(Vec2 size = {280, 68}) const;
    // A white-rimmed disc, or with a width a tag.
    Item<::Text> Badge(std::string text, Hue colour = Red, Vec2 size = {72, 72}) const;
    // The pulsing red mark of something to collect.
    Item<::Image> Dot() const;
    Item<ProgressBar> Bar(const BarStyle& style = {}) const;

    // Controls. `field` is the owner's member that will hold the control.
    Item<KitButton> Button(std::string field, const ButtonStyle& style) const;
    Item<KitButton> IconButton(std::string field, Sprite icon, Hue colour = Blue, float side = 130) const;
    Item<KitButton> RoundButton(std::string field, Sprite icon, Hue colour = Green, float side = 90) const;
    Item<KitButton> CloseButton(std::string field) const;
    // Words alone, for "No thanks".
    Item<KitButton> TextButton(std::string field, std::string key, Vec2 size = {560, 110}) const;
    // Nothing but the press: what is added to it is its look. Without a size it fills its parent.
    Item<KitButton> BareButton(std::string field, Vec2 size = {}) const;
    // The lobby's 170 x 200 button: an icon on a slab, a caption below, a red dot.
    Item<KitButton> FeatureButton(std::string field, const FeatureStyle& style) const;
    Item<Toggle> Switch(std::string field) const;
    Item<TabBar> Tabs(std::string field, const std::vector<std::string>& keys, float width = 760) const;
    Item<::Dropdown> Dropdown(std::string field, Vec2 size = {420, 110}) const;
    Item<::InputField> InputField(std::string field, Vec2 size = {600, 110}) const;

    // Light and celebration. They stay out of any layout.
    Item<::Image> Rays(float side, Color colour = Color::Hex(0xfff0b0, 0.4f)) const;
    Item<::Image> Glow(float side, Color colour = Color::Hex(0xffe27a, 0.8f)) const;
    Item<ParticleSystem> Sparkles(Vec2 area) const;
    // Both burst at each Play().
    Item<ParticleSystem> Confetti() const;
    Item<ParticleSystem> Burst(Sprite sprite = "kit/sparkle") const;

protected:
    Box Child(std::string name, Vec2 size) const;
    Box On(Hue surface) const;
    Box Into(Node& inner) const;
    Item<KitButton> SlabButton(std::string field, std::string piece, Hue colour, Vec2 size) const;
    Item<::Text> IconPill(Sprite icon, std::string text, Vec2 size) const;

    void Place(Vec2 anchor, Vec2 offset) const;
    void Resize(Vec2 size) const;
    void Cover(Insets insets) const;
    void Animate(Idle idle, float amount) const;
    void Spring(float delay) const;

    Component* owner_;
    Node* node_;
    Node* inner_;
    Hue surface_;
};

// A box with the component that it was made for. It turns into a Ref of that component, or of the whole node.
template <class T>
class Item : public Box {
public:
    Item(const Box& box, T& part) : Box(box), part_(&part) {}

    T* operator->() const { return part_; }
    T& operator*() const { return *part_; }
    template <class U>
    requires(std::is_base_of_v<Component, U>&& std::is_base_of_v<U, T>) operator Ref<U>() const { return part_; }

    // Each puts the item's centre that far from the parent's centre (y up), or in from an edge or a corner, and
    // takes it out of the parent's layout.
    Item At(float x, float y) const { return Placed({0.5f, 0.5f}, {x, y}); }
    Item Top(float down, float x = 0) const { return Placed({0.5f, 1}, {x, -down}); }
    Item Bottom(float up, float x = 0) const { return Placed({0.5f, 0}, {x, up}); }
    Item Left(float in, float y = 0) const { return Placed({0, 0.5f}, {in, y}); }
    Item Right(float in, float y = 0) const { return Placed({1, 0.5f}, {-in, y}); }
    Item TopLeft(float in, float down) const { return Placed({0, 1}, {in, -down}); }
    Item TopRight(float in, float down) const { return Placed({1, 1}, {-in, -down}); }
    Item BottomLeft(float in, float up) const { return Placed({0, 0}, {in, up}); }
    Item BottomRight(float in, float up) const { return Placed({1, 0}, {-in, up}); }

    Item Size(float width, float height) const { return Resize({width, height}), *this; }
    // Insets are left, top, right, bottom.
    Item Fill(Insets insets = {}) const { return Cover(insets), *this; }
    Item Scale(float scale) const { return node_->SetLocalScale(scale), *this; }
    Item Rotate(float degrees) const { return node_->SetLocalEuler({0, 0, degrees}), *this; }
    Item Named(std::string name) const { return node_->SetName(std::move(name)), *this; }
    Item Hidden() const { return node_->SetActive(false), *this; }
    Item Tint(Color colour) const { return part_->SetColour(colour), *this; }
    // What its texts should suit, where the kit cannot know.
    Item Surface(Hue surface) const { return {On(surface), *part_}; }

    Item PopIn(float delay = 0) const { return Spring(delay), *this; }
    Item Pulse(float share = 0.05f) const { return Animate(Idle::Pulse, share), *this; }
    Item Bob(float height = 12) const { return Animate(Idle::Bob, height), *this; }
    Item Spin(float degreesPerSecond = -20) const { return Animate(Idle::Spin, degreesPerSecond), *this; }
    Item Wiggle(float degrees = 8) const { return Animate(Idle::Wiggle, degrees), *this; }

private:
    Item Placed(Vec2 anchor, Vec2 offset) const { return Place(anchor, offset), *this; }

    T* part_;
};

template <class T, class... Args>
Item<T> Box::Add(std::string name, Vec2 size, Args&&... args) const {
    const Item<Node> group = Group(std::move(name), size);
    return {group, group.GetNode().template Add<T>(std::forward<Args>(args)...)};
}

// A whole screen. As a box it is the room for the content.
struct Sheet : Box {
    // All of the screen, and the popup's frame or the page's header: for what lies outside the content.
    Box screen;
    Box frame;
    // Those that were asked for. The screen binds the two buttons itself.
    Ref<::Text> title;
    Ref<::Button> close;
    Ref<::Button> dim;
};

// Each stretches the owner's node over the canvas, and keeps taps from what is beneath.
// A framed popup with a ribbon, over a dim.
Sheet Popup(Component& owner, const PopupStyle& style);
// An opaque page with a header.
Sheet Page(Component& owner, const PageStyle& style);
// A dark veil, with a 1080 x 1920 stage in its middle.
Sheet Overlay(Component& owner, const OverlayStyle& style = {});
// Only stretches the owner's node: for bars and HUDs, which let taps through.
Box Layer(Component& owner);

// Tells every sheet how much of the screen's bottom an ad covers. They keep their content above it.
void SetCoveredHeight(float height);
float CoveredHeight();

}  // namespace kit
