// The root of a tree of UI nodes, and the conversions between its units and the screen's.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/ui/UiElement.h"

// A root canvas sizes its node to Size() and centres it on the origin, so Node::Position() of any UI node is in
// canvas units from the middle of the screen, y up. A canvas inside another keeps its place in the tree, but is
// drawn and hit at its own sorting order, outside its ancestors' clips; disabling it hides its subtree.
class Canvas : public ScreenLayer {
public:
    static constexpr float kReferenceWidth = 1080;
    static constexpr float kReferenceHeight = 1920;

    explicit Canvas(int sortingOrder = 0) : sortingOrder_(sortingOrder) {}

    // Higher is in front; equals keep the order of the tree.
    int SortingOrder() const override { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Nested only: when false, the subtree is drawn in its turn like any other.
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool overrides) { overrideSorting_ = overrides; }
    // A background canvas is drawn behind the world.
    bool IsBackground() const override { return background_; }
    void SetBackground(bool background) { background_ = background; }
    bool IsRoot() const;
    // Whether it is drawn by itself, and not as a part of the canvas around it.
    bool IsLayer() const { return overrideSorting_ || IsRoot(); }
    void PaintLayer(Painter& painter) override;

    // The reference size, grown along one axis to the screen's shape.
    static Vec2 Size();
    // Screen points are those of Screen, Input::Position and the cameras.
    static Vec2 ToScreen(Vec2 canvasPoint);
    static Vec2 FromScreen(Vec2 screenPoint);

protected:
    void Build() override;
    void OnEnable() override;

private:
    friend class UiSystem;
    void FitToScreen();

    int sortingOrder_;
    bool overrideSorting_ = true;
    bool background_ = false;
};
