// What the kit's parts can be told. Fill them by name, in the order declared. `label` and `title` are locale keys,
// `text` is shown as it stands, and a `field` names a control for scripted play.
#pragma once

#include <optional>
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "ui/kit/Palette.h"

namespace kit {

// The smallest that fitting makes a text, on the 1080 x 1920 canvas: 12 pixels on a 540 x 960 screen. A text that
// does not fit there takes a second line where its box has the height, and is otherwise shortened.
inline constexpr float kSmallestText = 24;

// By default text suits what it lies on: brown on cream, and elsewhere white, outlined in the surface's dark.
struct TextStyle {
    float size = 48;
    // Text shrinks to fit. 0 takes the parent's width; inside a Row, the text's own.
    float width = 0;
    int lines = 1;
    HAlign align = HAlign::Centre;
    std::optional<Color> colour;
    std::optional<Hue> outline;
    // No outline, whatever the surface.
    bool plain = false;
};

struct ButtonStyle {
    std::string label;
    std::string text;
    Hue colour = Green;
    Vec2 size{560, 160};
    // Left of the label.
    Sprite icon;
    bool video = false;
    // Right of the label, after the currency's icon if it has one.
    std::string price;
    Sprite currency;
};

struct FeatureStyle {
    Sprite icon;
    std::string label;
    std::string text;
    Hue colour = Teal;
};

struct BarStyle {
    Vec2 size{600, 56};
    Hue colour = Green;
    float value = 0;
    // Behind the fill. By default the counters' pill colour, or dark wood on cream.
    std::optional<Color> track;
};

struct PopupStyle {
    std::string title;
    std::string text;
    // Of the frame. The room inside is 130 narrower and 190 lower.
    float height = 900;
    float width = 900;
    Hue ribbon = Red;
    Hue frame = Wood;
    // The fields of the close button and of the dim. Without one there is no such button.
    std::string close;
    std::string dim;
    // Moves the frame up.
    float y = 0;
};

struct PageStyle {
    std::string title;
    std::string text;
    Hue colour = Navy;
    Hue header = Wood;
    // In place of the hue's backdrop.
    Sprite backdrop;
    std::string close;
    // Room kept free for a bar above the title, and for one along the bottom.
    float top = 0;
    float bottom = 0;
};

struct OverlayStyle {
    float darkness = 0.86f;
    std::string dim;
    // Covers the screen in place of the veil.
    Sprite backdrop;
    // What the content needs, half above the middle and half below: a screen with less room shrinks it.
    float height = Canvas::kReferenceHeight;
};

}  // namespace kit
