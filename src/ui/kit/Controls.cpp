// The kit's buttons and other controls.
#include "engine/tween/Tween.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "ui/kit/Fitting.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/ButtonClickSound.h"

namespace kit {
namespace {

// A slab's top lies above its middle, because of the lip and the shadow; in pixels of the sprite.
constexpr float kSlabLift = 9;
constexpr float kFullSlabSide = 150;
// The cap is reached when the shorter side is 187.5, so larger slabs keep the same corners and
// lip.
constexpr float kMostSlabScale = 1.25f;
// Small controls catch taps in a square at least this large.
constexpr float kFingerSide = 110;
constexpr Vec2 kSwitchSize{190, 92};
// How far the knob stands from the centre on either side, so a full slide is 96.
constexpr float kKnobTravel = 48;
constexpr float kKnobSeconds = 0.14f;

// The shorter side sets the scale, so that corners and lip shrink along with a small control: 75
// gives 0.5 and 150 gives 1. Whatever is centred on a slab multiplies kSlabLift by this same
// scale.
float SlabScale(Vec2 size) {
    return std::min(kMostSlabScale, std::min(size.x, size.y) / kFullSlabSide);
}

}  // namespace

// The result stands for the whole button when it is placed or sized, but its children go into the
// button's face.
Item<KitButton> Box::BareButton(std::string field, Vec2 size) const {
    const Item<KitButton> button = Add<KitButton>(field, size);
    button->Identify(*owner_, field);
    // The longer side is compared: 90 by 94.5 gets a padding of 7.75, and 110 or more gets none. A
    // button without a size fills its parent, so there is nothing to measure here.
    if (size != Vec2()) button->SetHitPadding(std::max(0.f, kFingerSide - std::max(size.x, size.y)) / 2);
    return {button.Into(*button->face), *button};
}

// Carries the slab's colour as its surface, so that texts added later take an outline to match.
// The image starts without a sprite, and SetSlab is given the piece and the colour.
Item<KitButton> Box::SlabButton(std::string field, std::string piece, Hue colour, Vec2 size) const {
    const Item<KitButton> button = BareButton(std::move(field), size).Surface(colour);
    button->slab = button.Image({}).Fill();
    button->slab->SetSliceScale(SlabScale(size));
    button->SetSlab(std::move(piece), colour);
    return button;
}

// Lays out icon, words, currency and price from left to right, in shares of the height. Each part
// is stored on the button only if it is made, so an owner that changes one later must have asked
// for it here.
Item<KitButton> Box::Button(std::string field, const ButtonStyle& style) const {
    const Item<KitButton> button = SlabButton(std::move(field), "button", style.colour, style.size);
    // Past a height of 200 the contents stop growing: the type stays at 78.
    const float height = std::min(style.size.y, 200.f);
    const TextStyle type{.size = height * 0.39f};
    // The row is as wide as its content, which ShrinkToParent then scales down to leave a fifth of
    // the height free at each end.
    const Item<Node> row = button.Row(height * 0.09f).At(0, kSlabLift * SlabScale(style.size));
    row->Add<ShrinkToParent>(height * 0.2f);

    if (style.video || style.icon) button->icon = row.Icon(style.video ? "icons/video" : style.icon, height * 0.58f);
    const bool priced = !style.price.empty() || style.currency;
    const bool worded = !style.label.empty() || !style.text.empty();
    // A button with neither words nor price still gets an empty label to fill later. One with just
    // a price or a currency gets none.
    if (worded || !priced)
        button->label = style.label.empty() ? row.Text(style.text, type) : row.Label(style.label, type);
    if (style.currency) button->currency = row.Icon(style.currency, height * 0.54f);
    if (priced) button->price = row.Text(style.price, type);
    return button;
}

Item<KitButton> Box::IconButton(std::string field, Sprite icon, Hue colour, float side) const {
    const Vec2 size{side, side * 1.06f};
    const Item<KitButton> button = SlabButton(std::move(field), "button", colour, size);
    // At the default side of 130 the scale is 0.87, which lifts the icon by 7.8.
    button->icon = button.Icon(icon, side * 0.7f).At(0, kSlabLift * SlabScale(size));
    return button;
}

Item<KitButton> Box::RoundButton(std::string field, Sprite icon, Hue colour, float side) const {
    const Item<KitButton> button = SlabButton(std::move(field), "round", colour, {side, side * 1.05f});
    button->icon = button.Icon(icon, side * 0.66f).At(0, side * 0.04f);
    return button;
}

Item<KitButton> Box::CloseButton(std::string field) const {
    return RoundButton(std::move(field), "icons/close", Red, 112);
}

Item<KitButton> Box::TextButton(std::string field, std::string key, Vec2 size) const {
    const Item<KitButton> button = BareButton(std::move(field), size);
    // The cap of 52 holds from a height of about 87 up; lower buttons use 0.6 of their height.
    button->label = button.Label(std::move(key), {.size = std::min(52.f, size.y * 0.6f)});
    return button;
}

Item<KitButton> Box::FeatureButton(std::string field, const FeatureStyle& style) const {
    const Item<KitButton> button = BareButton(std::move(field), {170, 200});
    // The slab reaches down to 68 below the centre and the caption up to 46 below it, so the
    // caption overlaps the slab's foot by 22.
    button->slab = button.Image({}, {158, 166}).At(0, 15);
    button->icon = button.Icon(style.icon, 128).At(0, 27);
    // Wider than the button, so that a label keeps its size in a crowded column.
    const Box caption = button.Pill({184, 52}, Dark(Navy)).Bottom(28);
    const TextStyle type{.size = 31, .width = 176, .plain = true};
    button->label = style.label.empty() ? caption.Text(style.text, type) : caption.Label(style.label, type);
    // Starts hidden; the owner turns it on through the button's `dot`.
    button->dot = button.Dot().TopRight(16, 12).Hidden();
    button->SetSlab("button", style.colour);
    return button;
}

Item<Toggle> Box::Switch(std::string field) const {
    const Item<Toggle> toggle = Add<Toggle>(field, kSwitchSize);
    toggle->Identify(*owner_, field);
    toggle.Pill(kSwitchSize, Dark(Wood));
    // Leaves a rim of 7 all round.
    const Item<::Image> lit = toggle.Image(Piece("bar", Green), kSwitchSize - 14.f);
    // Scales the slices by height, so that the bar's round ends fit its 78 pixels.
    lit->SetSliceScale(lit.GetNode().Size().y / lit->GetSprite().Size().y);
    const Item<::Image> knob = toggle.Image(Piece("round", Cream), {100, 105}).At(-kKnobTravel, 0);
    toggle->SetFaces(lit, {});
    toggle->Pressed.Add(*toggle, &ButtonClickSound::PlaySound);
    toggle->Shown.Add(knob.GetNode(), [&node = knob.GetNode()](bool on) {
        // A quick second tap must end the slide under way, or two tweens would pull the knob at
        // once.
        Tweens::Kill(node);
        const float x = on ? kKnobTravel : -kKnobTravel;
        // A switch that is set while its screen is hidden jumps to its place, so no slide is seen
        // on opening. Unscaled, it also moves while the game is paused.
        Tweens::AnchorMoveX(node, x, node.ActiveInHierarchy() ? kKnobSeconds : 0).Unscaled();
    });
    return toggle;
}

Item<TabBar> Box::Tabs(std::string field, const std::vector<std::string>& keys, float width) const {
    constexpr float kHeight = 116, kGap = 12;
    const Item<TabBar> bar = Add<TabBar>(field, {width, kHeight});
    const Box row = bar.Row(kGap);
    // The tabs and the gaps between them fill the width exactly: three tabs in 760 are 245.33
    // each, plus two gaps of 12.
    const float tabWidth = (width + kGap) / static_cast<float>(keys.size()) - kGap;
    for (int i = 0; i < std::ssize(keys); ++i) {
        const Item<KitButton> tab = row.Button(field, {.label = keys[i], .size = {tabWidth, kHeight}});
        // Selects before it emits, so that listeners to Chosen find the bar already on the new
        // tab.
        tab->OnClick(&*bar, [&tabs = *bar, i] {
            tabs.Select(i);
            tabs.Chosen.Emit(i);
        });
        bar->tabs.push_back(tab);
    }
    // Comes after the loop, once the tabs are there to select. Chosen is not emitted here, so the
    // owner shows its first page itself.
    bar->Select(0);
    return bar;
}

Item<Dropdown> Box::Dropdown(std::string field, Vec2 size) const {
    // The builders below capture the owner and not this Box, which lasts no longer than the
    // building.
    Component& owner = *owner_;
    const DropdownStyle style{.buildPanel = [&owner](Node& panel) { Box(owner, panel).Card({}).Fill(); },
                              .buildRow =
                                  [&owner](Node& node, const DropdownOption& option, bool selected) {
                                      // The cream surface gives the option's text brown ink
                                      // without an outline, on the selected row too.
                                      const Box row(owner, node, Cream);
                                      if (selected) row.Rounded({}, Light(Orange)).Fill({0, 6, 0, 6});
                                      row.Text(option.text, {.size = 46}).Fill({20, 0, 20, 0});
                                  }};
    const Item<::Dropdown> dropdown = Add<::Dropdown>(field, size, style).Surface(Blue);
    dropdown->Identify(owner, field);
    dropdown->Pressed.Add(*dropdown, &ButtonClickSound::PlaySound);
    dropdown.Image(Piece("button", Blue)).Fill()->SetSliceScale(SlabScale(size));
    const float lift = kSlabLift * SlabScale(size);
    dropdown.Icon("icons/down", size.y * 0.46f).Right(size.y * 0.5f, lift);
    // Narrowed and moved left to clear the arrow: at 420 by 110 the caption ends 121 right of the
    // centre, and the arrow begins at 130.
    dropdown->SetCaption(
        dropdown.Text({}, {.size = size.y * 0.42f, .width = size.x - size.y * 1.1f}).At(-size.y * 0.26f, lift), {});
    return dropdown;
}

Item<InputField> Box::InputField(std::string field, Vec2 size) const {
    const Item<::InputField> input = Add<::InputField>(field, size);
    input->Identify(*owner_, field);
    // Without a width of its own, the text leaves 60 of the default 600 free.
    input->SetParts(input.Well(size).Text({}, {.size = size.y * 0.46f}));
    return input;
}

}  // namespace kit
