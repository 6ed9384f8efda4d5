/*
 * Flattens canvases into a list of items, each with the state it inherited, and answers pointer
 * hits from that list. Walker starts at a canvas layer, gathers the state from the groups above it
 * and goes down depth first, so that parents come before their children and later items are drawn
 * in front. HitMap keeps the items that can catch the pointer and searches them from the back of
 * the list. It holds bare node pointers, so it must be rebuilt when the tree changes.
 */
#include "engine/ui/UiWalk.h"

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"

namespace {

// How far an entry's badges and glows may stick out of its own rectangle.
constexpr float kCullMargin = 400;

Rect Grown(const Rect& rect, float margin) {
    return {rect.min - margin, rect.max + margin};
}

class Walker {
public:
    Walker(UiScope scope, std::vector<UiItem>& items) : scope_(scope), items_(items) {}

    // Groups above a nested layer still affect it, but clips above it do not. The order of the
    // groups does not matter, since their effects only multiply or combine with "and".
    void Add(const Canvas& canvas) {
        if (!canvas.IsLayer()) return;
        UiState state;
        for (const Node* above = canvas.GetNode().Parent(); above; above = above->Parent()) {
            if (auto* outer = above->Get<Canvas>(); outer && !outer->Enabled()) return;
            if (auto* group = above->Get<CanvasGroup>(); group && group->Enabled()) group->Affect(state);
        }
        state.blocksRaycasts = state.blocksRaycasts && !canvas.IsBackground();
        canvas_ = &canvas;
        Visit(canvas.GetNode(), state, false);
    }

private:
    // The state is passed by value, so what a node changes reaches its subtree but not its
    // siblings.
    void Visit(const Node& node, UiState state, bool isScrollContent) {
        const size_t first = items_.size();
        const Node* scrollContent = nullptr;
        for (const auto& owned : node.Components()) {
            Component* component = owned.get();
            if (auto* element = dynamic_cast<UiElement*>(component)) {
                if (!element->Enabled()) continue;
                element->Affect(state);
                items_.push_back({element});
                // Culling needs a clip, so a RectClip on the same node must come before the
                // ScrollView among the components.
                if (auto* view = state.clip ? dynamic_cast<ScrollView*>(element) : nullptr)
                    scrollContent = &view->Content();
            } else if (auto* canvas = dynamic_cast<Canvas*>(component)) {
                // A nested layer is collected by its own Add. Whatever this node has already put
                // on the list is taken back, and its children are not visited.
                if (canvas != canvas_ && (!canvas->Enabled() || canvas->OverrideSorting())) return items_.resize(first);
            } else if (component->Enabled() && dynamic_cast<FlatDrawable*>(component)) {
                items_.push_back({component});
            }
        }
        // Done after the loop, so that a graphic listed before a CanvasGroup on the same node
        // still gets that group's alpha.
        for (size_t i = first; i < items_.size(); ++i) items_[i].state = state;

        for (int i = 0; i < node.ChildCount(); ++i) {
            const Node& child = node.Child(i);
            if (child.ActiveSelf() && !(isScrollContent && IsCulled(child, state)))
                Visit(child, state, &child == scrollContent);
        }
    }

    bool IsCulled(const Node& entry, const UiState& state) const {
        // A node without a size only groups others, which may be anywhere.
        if (scope_ == UiScope::Everything || entry.Size().x <= 0 || entry.Size().y <= 0) return false;
        // The clip is set here: content is only marked under a clip, and no element removes one
        // further down. With the clip's bottom at -500, an entry whose top is at -950 grows to
        // -550 and is culled; one at -850 reaches -450 and stays.
        return !Overlap(Grown(CanvasRect(entry), kCullMargin), *state.clip);
    }

    UiScope scope_;
    std::vector<UiItem>& items_;
    const Canvas* canvas_ = nullptr;
};

std::optional<Rect> CatchingRect(const Component& element) {
    const Node& node = element.GetNode();
    // A graphic that is no raycast target ends the search here, with no rectangle.
    if (auto* graphic = dynamic_cast<const Graphic*>(&element))
        return graphic->RaycastTarget() ? std::optional(node.LocalRect()) : std::nullopt;
    if (auto* control = dynamic_cast<const Control*>(&element)) return Grown(node.LocalRect(), control->HitPadding());
    if (dynamic_cast<const ScrollView*>(&element)) return node.LocalRect();
    return std::nullopt;
}

}  // namespace

std::vector<UiItem> CollectUi(const Canvas& canvas, UiScope scope) {
    std::vector<UiItem> items;
    Walker(scope, items).Add(canvas);
    return items;
}

std::vector<UiItem> CollectUi(UiScope scope) {
    std::vector<Canvas*> canvases = Scenes::FindAll<Canvas>();
    // False sorts before true, so backgrounds come first whatever their sorting order. Equal
    // canvases keep the order in which they were found.
    std::ranges::stable_sort(canvases, {},
                             [](const Canvas* c) { return std::pair(!c->IsBackground(), c->SortingOrder()); });
    std::vector<UiItem> items;
    Walker walker(scope, items);
    for (const Canvas* canvas : canvases)
        if (canvas->IsActiveAndEnabled()) walker.Add(*canvas);
    return items;
}

bool Overlap(const Rect& a, const Rect& b) {
    // The strict comparison means that rectangles which only touch do not overlap, and that an
    // empty or inverted one overlaps nothing.
    return std::max(a.min.x, b.min.x) < std::min(a.max.x, b.max.x) &&
           std::max(a.min.y, b.min.y) < std::min(a.max.y, b.max.y);
}

Rect VisibleArea(const UiState& state) {
    // Canvas units have their origin at the middle of the screen.
    const Vec2 half = Canvas::Size() * 0.5f;
    if (!state.clip) return {-half, half};
    return {glm::max(-half, state.clip->min), glm::min(half, state.clip->max)};
}

HitMap::HitMap(const std::vector<UiItem>& items) {
    for (const UiItem& item : items) {
        const auto local = item.state.blocksRaycasts ? CatchingRect(*item.element) : std::nullopt;
        if (!local) continue;
        Node& node = item.element->GetNode();
        const Rect box = CanvasRect(node, *local);
        const Rect area = VisibleArea(item.state);
        if (Overlap(box, area))
            targets_.push_back({&node, *local, {glm::max(box.min, area.min), glm::min(box.max, area.max)}});
    }
}

Node* HitMap::At(Vec2 point) const {
    for (auto target = targets_.rbegin(); target != targets_.rend(); ++target) {
        // The box is already cut to the clip and the screen, so a point outside them is refused
        // here. The local test below then rules out the empty corners of a rotated node's box.
        if (!target->box.Contains(point)) continue;
        // In the plane only, so that a node whose z scale is zero is still hit.
        const Mat4& world = target->node->WorldMatrix();
        const glm::mat2 axes{Vec2(world[0]), Vec2(world[1])};
        if (target->local.Contains(glm::inverse(axes) * (point - Vec2(world[3])))) return target->node;
    }
    return nullptr;
}
