// What a player could see and tap at this moment, for scripted play.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Control.h"

class Text;

namespace Inspect {

struct ControlInfo {
    // Repeats end in "#0", "#1", ... A control that was never identified goes by its node's name.
    std::string id;
    Ref<Control> control;
    bool enabled = false;
    // In window pixels from the top left, as Input is fed.
    Rect rect;
};

// The controls that a tap can reach, if need be after scrolling, in drawing order.
std::vector<ControlInfo> Controls();
// Scrolls the control into view and gives the window point at which a tap reaches it: its centre, or else an
// uncovered part (as of a backdrop behind a panel). Nothing when it is hidden or covered.
std::optional<Vec2> Reveal(Control& control);
// What a tap at that window point would hit, or null.
Node* NodeAt(Vec2 windowPoint);
// The visible texts without markup, in drawing order.
std::vector<std::string> Texts();

struct Lettering {
    std::string text;
    // Of its smallest letters as drawn, in canvas units, through every scale above it.
    float size = 0;
    bool overflows = false;
    bool shortened = false;
    // Some of its letters lie beyond the screen's edge.
    bool offScreen = false;
    // Something of another control is drawn over some of its letters, while the middle of them is not covered, as
    // a screen over it would.
    bool covered = false;
    // The name of the node that holds it, such as the kit's "Badge".
    std::string holder;
};

// The visible texts as Texts() lists them, with how they are drawn.
std::vector<Lettering> Letterings();
// Where the text's lines lie, in the canvas.
Rect DrawnRect(const Text& text);

}  // namespace Inspect
