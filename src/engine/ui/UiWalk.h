// The shown UI as a flat list in drawing order, and hit tests on it. Inactive subtrees cost nothing.
#pragma once

#include <vector>

#include "engine/ui/UiElement.h"

class Canvas;

struct UiItem {
    // A UiElement or a FlatDrawable.
    Component* element;
    UiState state;
};

// Culled leaves out the entries of a scroll view that lie well outside it.
enum class UiScope { Culled, Everything };

// Of one canvas without the layers nested in it, or of all canvases. Valid until the tree changes.
std::vector<UiItem> CollectUi(const Canvas& canvas, UiScope scope);
std::vector<UiItem> CollectUi(UiScope scope);

bool Overlap(const Rect& a, const Rect& b);
// The screen's rectangle in canvas units, cut to the state's clip.
Rect VisibleArea(const UiState& state);

// The parts of a list that catch the pointer.
class HitMap {
public:
    explicit HitMap(const std::vector<UiItem>& items);

    // The frontmost node at a point in canvas units.
    Node* At(Vec2 point) const;

private:
    struct Target {
        Node* node;
        Rect local;
        Rect box;
    };

    std::vector<Target> targets_;
};

// The nearest node at or above this one with a running handler that `accepts`.
template <class Handler, class Accepts>
Node* FindHandlerNode(Node* node, Accepts accepts) {
    for (; node; node = node->Parent())
        for (const auto& component : node->Components())
            if (auto* handler = dynamic_cast<Handler*>(component.get()))
                if (component->IsActiveAndEnabled() && accepts(*handler)) return node;
    return nullptr;
}

template <class Handler>
Node* FindHandlerNode(Node* node) {
    return FindHandlerNode<Handler>(node, [](Handler&) { return true; });
}
