/*
 * Keeps the tree of nodes, in which each parent owns its children and each node its components.
 * Activation is stored on every node as activeInHierarchy_, so changes to a flag or a parent go
 * through RefreshActivation, which corrects the subtree and then lets its components react.
 * Destruction runs the components' hooks first, then retires the tree and hands it to the World,
 * which also adopts new components.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // Children go before the node's own components, and those go from last to first, each already
    // off the list when it is destroyed.
    children_.clear();
    while (!components_.empty()) {
        const auto last = std::move(components_.back());
        components_.pop_back();
    }
}

std::string Node::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void Node::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActivation();
}

// Every flag in the subtree is right before the first hook runs.
void Node::RefreshActivation() {
    std::vector<Component*> affected;
    SpreadActivation(affected);
    for (Component* component : affected) component->SyncWithNode();
}

void Node::SpreadActivation(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // The flags below depend on this one, so if it stays the same the subtree needs no visit.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->SpreadActivation(affected);
}

void Node::Destroy() {
    World::Current().Doom(*this);
}

void Node::DestroyNow() {
    if (std::exchange(dying_, true)) return;
    // A hook may add to the subtree that is going: repeat until nothing new turns up.
    for (size_t known = 0;;) {
        const std::vector<Component*> components = GetAllInChildren<Component>(true);
        // Ends when a pass finds as many components as the one before. If a hook adds one to
        // three, the counts run 3, 4, 4; TearDown returns at once for those already done.
        if (std::exchange(known, components.size()) == components.size()) break;
        for (Component* component : components) component->TearDown();
    }
    // Only now do the activity flags go off, so the hooks above still saw the tree as it was.
    RetireTree();
    World::Current().Bury(*this);
}

void Node::RetireTree() {
    dying_ = true;
    activeInHierarchy_ = false;
    Retire();
    for (const auto& component : components_) component->Retire();
    for (const auto& child : children_) child->RetireTree();
}

void Node::DestroyChildren() {
    // Walks a copy, because hooks may change the list of children.
    for (Node* child : Children()) child->DestroyNow();
}

Node& Node::AddChild(std::string name, bool active) {
    Node& child = *children_.emplace_back(new Node(std::move(name)));
    child.parent_ = this;
    child.layer_ = layer_;
    child.activeSelf_ = active;
    // Set directly, as a new node has no components to tell.
    child.activeInHierarchy_ = active && activeInHierarchy_;
    return child;
}

Node& Node::Instantiate(const Prefab& prefab) {
    if (!prefab) throw std::invalid_argument("the prefab \"" + prefab.name + "\" has no recipe");
    Node& instance = AddChild(prefab.name);
    World::Current().Assemble([&] { prefab.build(instance); });
    return instance;
}

void Node::SetParent(Node& parent, bool keepWorldPose) {
    if (&parent == parent_ || dying_) return;
    // A root cannot be moved, and a node cannot go under itself or its own descendants, which
    // would close a loop.
    if (!parent_ || parent.IsInside(*this))
        throw std::invalid_argument(Path() + " cannot become a child of " + parent.Path());
    // Read before the move, while the old parent still determines them.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    // Ownership passes from the old parent's list to the new one; parent_ is null in between.
    parent.children_.push_back(Detach());
    parent_ = &parent;
    Invalidate();
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = parent.WorldScale();
        // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. If the parent is
        // flattened on an axis there is nothing to divide by, and the local scale stays.
        if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
    }
    RefreshActivation();
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    return self;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    // Follows the first child whose name matches and does not go back: for "a/b" with two children
    // named a, only the first is searched for b.
    for (const auto& child : children_)
        if (child->name_ == path.substr(0, slash))
            return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    return nullptr;
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    Node* parent = parent_;
    std::unique_ptr<Node> self = Detach();
    // The node is already out of the list, so the count is one less: of three siblings two remain,
    // and index 3 is clamped to 2, the end.
    parent->children_.insert(parent->children_.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
    parent_ = parent;
}

void Node::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->ChildCount());
}

void Node::Attach(Component* component) {
    components_.emplace_back(component);
    // Set before the world adopts the component, which until then has no node to return.
    component->node_ = this;
    World::Current().Adopt(*component);
}

void* Node::FindComponent(Caster cast) const {
    for (const auto& component : components_)
        if (void* found = cast(component.get())) return found;
    return nullptr;
}

std::vector<void*> Node::CollectComponents(Caster cast, bool includeInactive, size_t most) const {
    std::vector<void*> found;
    // The starting node is searched even if it is inactive; below it, a child switched off hides
    // its whole subtree unless includeInactive is set. `most` is checked before going into a
    // child, so with 1 a node that has two matches still yields both.
    const auto visit = [&](const auto& self, const Node& node) -> void {
        for (const auto& component : node.components_)
            if (void* match = cast(component.get())) found.push_back(match);
        for (const auto& child : node.children_)
            if (found.size() < most && (includeInactive || child->activeSelf_)) self(self, *child);
    };
    visit(visit, *this);
    return found;
}
