// The components that the UI looks at as it walks a canvas, and what they hand down the tree.
#pragma once

#include <optional>

#include "engine/scene/Component.h"

// What a node inherits from the groups and clips at and above it.
struct UiState {
    float alpha = 1;
    bool blocksRaycasts = true;
    // In canvas units.
    std::optional<Rect> clip;
};

class UiElement : public Component {
public:
    // Changes the state for this node and everything below it.
    virtual void Affect(UiState&) const {}
};

// Fades, disables or lets taps through a whole subtree.
class CanvasGroup : public UiElement {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    void Affect(UiState& state) const override;

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

// Cuts the drawing and the taps of a subtree to this node's rectangle.
class RectClip : public UiElement {
public:
    void Affect(UiState& state) const override;
};

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
};

// Makes the node fill its parent, less the insets.
Node& Stretch(Node& node, Insets insets = {});
// The upright box round a node's rectangle, or round a part of it given in its own space, in canvas units.
Rect CanvasRect(const Node& node);
Rect CanvasRect(const Node& node, const Rect& local);
