// The kit's components that a screen talks to after it is built.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/kit/Palette.h"

class Text;

namespace kit {

// A button that sinks under the finger, clicks, and turns grey while it is not interactable.
class KitButton : public Button {
public:
    // Everything that is seen hangs on the face. A part that this kind of button lacks is empty.
    Ref<Node> face;
    Ref<Image> slab;
    Ref<Image> icon;
    Ref<Text> label;
    Ref<Image> currency;
    Ref<Text> price;
    // Of a feature button; it starts hidden.
    Ref<Node> dot;

    void SetHue(Hue hue);
    // The kit piece that the slab shows, such as "button".
    void SetSlab(std::string piece, Hue hue);

private:
    void Build() override;
    void Recolour();

    std::string piece_;
    Hue hue_ = Green;
};

// The fill of a bar: SetFillAmount shortens it and keeps its ends round. Its node lies inside the track's.
class ProgressBar : public Image {
public:
    // Across the middle; empty until it is given a text.
    Ref<Text> label;

    // Fills it, and shows "value/total".
    void SetProgress(int value, int total);
    void Draw(Painter& painter) const override;
};

// A row of buttons of which one is chosen.
class TabBar : public Component {
public:
    std::vector<Ref<KitButton>> tabs;
    // By the player only.
    Event<int> Chosen;

    int Selected() const { return selected_; }
    void Select(int index);

private:
    int selected_ = 0;
};

// Keeps its node's lower edge above whatever covers the screen's bottom. Popups, pages and overlays hold their
// content in one.
class SafeArea : public Component {
public:
    explicit SafeArea(Insets insets = {}) : insets_(insets) {}

    // Sets the least room below it, ad or none: for what covers the bottom of only some screens.
    void KeepAbove(float height);
    // Scales a child down when the area is lower than it needs.
    void Fit(Node& child, float height);

private:
    void Build() override;
    void OnEnable() override { Refit(); }
    void Update() override { Refit(); }
    void Refit();

    Insets insets_;
    Ref<Node> fitted_;
    float neededHeight_ = 0;
    float bottom_ = -1;
    float scale_ = 1;
};

// Shows the text of a locale key, also after a change of language, until the screen sets another text.
void SetLabel(Text& text, std::string key);

}  // namespace kit
