#include "engine/ui/UiWalk.h"

#include <algorithm>
#include <list>

#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"

namespace {

// How far an entry's badges and glows may stick out of its own rectangle.
constexpr float kCullMargin = 400;

Rect Grown(const Rect& rect, float margin) {
    return {rect.min - margin, rect.max + margin};
}

class Walker {
public:
    explicit Walker(UiScope scope) : scope_(scope) {}

    void AddRoot(Canvas& canvas) {
        Visit(canvas.GetNode(), {}, &layers_.emplace_back(Layer{canvas.SortingOrder(), canvas.Background()}));
    }

    std::vector<UiItem> Flatten() {
        layers_.sort([](const Layer& a, const Layer& b) {
            return std::pair(!a.background, a.order) < std::pair(!b.background, b.order);
        });
        std::vector<UiItem> all;
        for (const Layer& layer : layers_) all.insert(all.end(), layer.items.begin(), layer.items.end());
        return all;
    }

private:
    struct Layer {
        int order;
        bool background;
        std::vector<UiItem> items;
    };

    void Visit(Node& node, UiState state, Layer* layer, bool isScrollContent = false) {
        const size_t first = elements_.size();
        const Node* scrollContent = nullptr;
        for (const auto& component : node.Components()) {
            auto* element = dynamic_cast<UiElement*>(component.get());
            if (!element) continue;
            if (typeid(*element) == typeid(Canvas)) {
                const auto& canvas = static_cast<const Canvas&>(*element);
                if (!canvas.Enabled()) return elements_.resize(first);
                if (canvas.OverrideSorting() && !canvas.IsRoot()) {
                    layer = &layers_.emplace_back(Layer{canvas.SortingOrder(), canvas.Background()});
                    state.clip.reset();
                }
            } else if (element->Enabled()) {
                element->Affect(state);
                elements_.push_back(element);
                if (state.clip)
                    if (auto* view = dynamic_cast<ScrollView*>(element)) scrollContent = &view->Content();
            }
        }
        for (size_t i = first; i < elements_.size(); ++i) layer->items.push_back({elements_[i], state, layer->background});
        elements_.resize(first);

        for (int i = 0; i < node.ChildCount(); ++i) {
            Node& child = node.Child(i);
            if (!child.ActiveSelf() || (isScrollContent && IsCulled(child, state))) continue;
            Visit(child, state, layer, &child == scrollContent);
        }
    }

    bool IsCulled(const Node& entry, const UiState& state) const {
        // A node without a size only groups others, which may be anywhere.
        if (scope_ == UiScope::Everything || !state.clip || entry.Size().x <= 0 || entry.Size().y <= 0) return false;
        return !Overlap(Grown(CanvasRect(entry), kCullMargin), *state.clip);
    }

    UiScope scope_;
    std::list<Layer> layers_;
    std::vector<UiElement*> elements_;
};

std::optional<Rect> CatchingRect(const UiElement& element) {
    const Node& node = element.GetNode();
    if (auto* graphic = dynamic_cast<const Graphic*>(&element))
        return graphic->RaycastTarget() ? std::optional(node.LocalRect()) : std::nullopt;
    if (auto* control = dynamic_cast<const Control*>(&element)) return Grown(node.LocalRect(), control->HitPadding());
    if (dynamic_cast<const ScrollView*>(&element)) return node.LocalRect();
    return std::nullopt;
}

}  // namespace

std::vector<UiItem> CollectUi(UiScope scope) {
    Walker walker(scope);
    for (Canvas* canvas : UiSystem::Get().RootCanvases()) walker.AddRoot(*canvas);
    return walker.Flatten();
}

bool Overlap(const Rect& a, const Rect& b) {
    return std::max(a.min.x, b.min.x) < std::min(a.max.x, b.max.x) &&
           std::max(a.min.y, b.min.y) < std::min(a.max.y, b.max.y);
}

Rect VisibleArea(const UiState& state) {
    const Vec2 half = Canvas::Size() * 0.5f;
    if (!state.clip) return {-half, half};
    return {glm::max(-half, state.clip->min), glm::min(half, state.clip->max)};
}

HitMap::HitMap(const std::vector<UiItem>& items) {
    for (const UiItem& item : items) {
        const auto local = item.state.blocksRaycasts && !item.background ? CatchingRect(*item.element) : std::nullopt;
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
        if (!target->box.Contains(point)) continue;
        // In the plane only, so that a node whose z scale is zero is still hit.
        const Mat4& world = target->node->WorldMatrix();
        const glm::mat2 axes{Vec2(world[0]), Vec2(world[1])};
        if (target->local.Contains(glm::inverse(axes) * (point - Vec2(world[3])))) return target->node;
    }
    return nullptr;
}
