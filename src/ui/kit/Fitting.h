// The kit's own helpers for making text and rows suit their place.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/kit/Palette.h"

class Text;

namespace kit {

// Scales a row down when it is wider than its parent, less a margin on each side and the room kept beside it for what
// shares its line, such as a button at the screen's edge.
class ShrinkToParent : public Component {
public:
    explicit ShrinkToParent(float margin, float besides = 0) : margin_(margin), besides_(besides) {}

private:
    void LateUpdate() override;

    float margin_;
    float besides_;
    float scale_ = 1;
};

// Widens a badge or a counter, as narrow as it is made, into a pill that holds all of its text at the text's own size.
// The text keeps its place in the pill: `margin` is the room beside it. A pill `withinParent` grows no further than
// the box that it was made on, and what it stood out of that box on either side: it moves inwards to grow, and past
// that its text shrinks to fit, so that it never covers what lies beside its box. A box narrower than the pill, or one
// that lays out its children, bounds nothing.
class WidenToText : public Component {
public:
    WidenToText(Ref<Text> text, float margin, bool withinParent = false)
        : text_(text), margin_(margin), withinParent_(withinParent) {}

private:
    void LateUpdate() override;

    Ref<Text> text_;
    float margin_;
    bool withinParent_;
    float least_ = 0;
    Vec2 home_;
    std::string shown_;
};

// The heavy edge and lip of the game's type, in the dark of a hue.
void Outline(Text& text, Hue hue);

// A player's name on at most two lines of the label's box, at no less than the label's smallest size, and cut short
// where two lines cannot hold it. `breakBeforeWords` puts a long composed name on a line for each half of its words.
void ShowName(Text& label, const std::string& name, bool breakBeforeWords = false);

}  // namespace kit
