// The two kinds of component that the renderer finds in the active scenes: screen layers, and things in the world.
#pragma once

#include "engine/scene/Component.h"

class Camera;
class Painter;

// Paints over the whole screen. Its node's subtree is its own to paint: no camera looks into it.
class ScreenLayer : public Component {
public:
    // Higher is in front; equals are drawn in tree order.
    virtual int SortingOrder() const = 0;
    // Behind the camera's world, not over it.
    virtual bool IsBackground() const = 0;
    // The painter starts with the identity transform: screen pixels.
    virtual void PaintLayer(Painter& painter) = 0;
};

// Seen by the cameras whose culling mask has its node's layer.
class Drawable : public Component {
public:
    // Solid meshes hide whatever is behind them. All else is drawn by this order, then from far to near.
    int sortingOrder = 0;
};

// A flat thing in its node's xy plane. Under a ScreenLayer, that layer calls Paint.
class FlatDrawable : public Drawable {
public:
    // The painter's transform is the node's.
    virtual void Paint(Painter& painter) = 0;

    // Turns it towards the camera.
    bool billboard = false;
    // Shows even behind solid meshes.
    bool alwaysOnTop = false;
};
