// Something that is drawn in a node's rectangle and can catch the pointer there.
#pragma once

#include "engine/ui/UiElement.h"

class Painter;

class Graphic : public UiElement {
public:
    Color Colour() const { return colour_; }
    void SetColour(Color colour) { colour_ = colour; }
    float Alpha() const { return colour_.a; }
    void SetAlpha(float alpha) { colour_.a = alpha; }
    // Drawn without saturation.
    bool Grey() const { return grey_; }
    void SetGrey(bool grey) { grey_ = grey; }

    // Off by default: a control catches the pointer by itself. Turn it on for what must only block, such as a dim.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // The painter is set to the node's transform, clip and inherited alpha.
    virtual void Draw(Painter& painter) const = 0;

private:
    Color colour_;
    bool grey_ = false;
    bool raycastTarget_ = false;
};
