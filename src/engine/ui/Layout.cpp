/*
 * Lays out a node's active children by measuring first and moving second. ApplyIfChanged compares
 * a fingerprint of the node and its children with the last one kept, and calls Apply when they
 * differ. Apply collects the children, has the subclass's Arrange turn them into rectangles with y
 * pointing down, may resize the node to fit, then hands each rectangle's middle to Place, which
 * converts it to anchors and a y-up position.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <bit>

#include "engine/ui/UiSystem.h"

namespace {

// The part of the spare room that goes before the content.
float Share(Align align) {
    return align == Align::Start ? 0 : (align == Align::Centre ? 0.5f : 1);
}

// Puts the children one after another along an axis, each aligned across it.
std::vector<Rect> Line(const std::vector<Node*>& children, int axis, float spacing, Align across) {
    const int other = 1 - axis;
    float thickness = 0;
    for (const Node* child : children) thickness = std::max(thickness, child->Size()[other]);

    std::vector<Rect> rects;
    float cursor = 0;
    for (const Node* child : children) {
        const Vec2 size = child->Size();
        Vec2 corner;
        corner[axis] = cursor;
        // With a thickness of 100, a centred child of 40 starts at 30.
        corner[other] = (thickness - size[other]) * Share(across);
        rects.push_back({corner, corner + size});
        cursor += size[axis] + spacing;
    }
    return rects;
}

// Anchors the child to its parent's top left corner and puts its middle at a point measured right and down from there.
void Place(Node& child, Vec2 middle) {
    // Read before the anchors change, so that a child stretched by its old anchors keeps the size
    // it had.
    const Vec2 size = child.Size();
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    child.SetAnchoredPosition(Vec2(middle.x, -middle.y) + (child.Pivot() - 0.5f) * size);
}

}  // namespace

void LayoutGroup::SetOptions(LayoutOptions options) {
    options_ = options;
    // The fingerprint does not cover the options, so the stored one is dropped to make the next
    // check lay out again.
    fingerprint_ = 0;
}

void LayoutGroup::Rebuild(Node& node) {
    const auto groups = node.GetAllInChildren<LayoutGroup>(true);
    // Goes backwards, counting on the list to have a node before its descendants: an inner group
    // may resize its node, and the group around it needs that size.
    for (auto group = groups.rbegin(); group != groups.rend(); ++group)
        if ((*group)->Enabled()) (*group)->ApplyIfChanged();
}

void LayoutGroup::OnEnable() {
    UiSystem::Get().Add(*this);
}

std::vector<Node*> LayoutGroup::LaidChildren() const {
    std::vector<Node*> children = GetNode().Children();
    std::erase_if(children, [](const Node* child) { return !child->ActiveSelf() || child->Get<IgnoreLayout>(); });
    if (options_.reverse) std::ranges::reverse(children);
    return children;
}

// Multiplying after each word makes the order count. The generation tells a new node from an old
// one in the same slot. Positions are left out, so moving a child by hand does not trigger a
// layout.
size_t LayoutGroup::Fingerprint() const {
    size_t hash = 1;
    const auto mix = [&hash](const Node& node) {
        const Vec2 size = node.Size();
        for (uint32_t word :
             {node.Id().slot, node.Id().generation, std::bit_cast<uint32_t>(size.x), std::bit_cast<uint32_t>(size.y)})
            hash = (hash ^ word) * 0x100000001b3;
    };
    const Node& node = GetNode();
    mix(node);
    for (int i = 0; i < node.ChildCount(); ++i)
        if (node.Child(i).ActiveSelf()) mix(node.Child(i));
    return hash;
}

bool LayoutGroup::ApplyIfChanged() {
    if (Fingerprint() == fingerprint_) return false;
    Apply();
    // Taken afresh, because Apply may have resized the node; the earlier hash would cause a
    // needless second pass.
    fingerprint_ = Fingerprint();
    return true;
}

void LayoutGroup::Apply() {
    const std::vector<Node*> children = LaidChildren();
    const std::vector<Rect> rects = Arrange(children);
    Vec2 extent;
    for (const Rect& rect : rects) extent = glm::max(extent, rect.max);

    const Insets& padding = options_.padding;
    const Vec2 needed = extent + Vec2(padding.left + padding.right, padding.top + padding.bottom);
    Node& node = GetNode();
    if (options_.fitWidth || options_.fitHeight)
        node.SetSize({options_.fitWidth ? needed.x : node.Size().x, options_.fitHeight ? needed.y : node.Size().y});

    // Room is measured after fitting, so a fitted side has none to share. A node 300 wide that
    // needs 200, with 10 of left padding, starts centred content at 10 + 100 * 0.5 = 60. Content
    // too large gives negative room and, centred, sticks out equally on both sides.
    const Vec2 origin = Vec2(padding.left, padding.top) +
                        (node.Size() - needed) * Vec2(Share(options_.horizontal), Share(options_.vertical));
    for (size_t i = 0; i < children.size(); ++i) Place(*children[i], origin + rects[i].Centre());
}

std::vector<Rect> RowLayout::Arrange(const std::vector<Node*>& children) const {
    return Line(children, 0, Options().spacing, Options().vertical);
}

std::vector<Rect> ColumnLayout::Arrange(const std::vector<Node*>& children) const {
    return Line(children, 1, Options().spacing, Options().horizontal);
}

std::vector<Rect> GridLayout::Arrange(const std::vector<Node*>& children) const {
    const int count = static_cast<int>(children.size());
    // Fewer children than columns narrow the grid to the cells in use. The minimum of 1 prevents a
    // division by zero.
    const int columns = std::max(1, std::min(columns_, count));
    const Vec2 step = cellSize_ + Options().spacing;
    std::vector<Rect> rects;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // Five children in three columns leave row 1 one cell short, so centring shifts that row
        // by half a step.
        const int missing = std::max(0, (row + 1) * columns - count);
        const Vec2 corner = step * Vec2(i % columns + missing * Share(Options().horizontal), row);
        rects.push_back({corner, corner + cellSize_});
    }
    return rects;
}
