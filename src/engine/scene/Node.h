// A named object of a scene: a place in the tree, a transform, and components.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

class Component;
class Node;

// A recipe for a node with its components and children.
struct Prefab {
    std::string name;
    std::function<void(Node&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

// One bit for each of the 32 layers.
using LayerMask = uint32_t;
constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

class Node final : public Object {
public:
    ~Node() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    // A new child starts on its parent's layer.
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    // The names from the scene down, for messages.
    std::string Path() const;

    // Activation and lifetime
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // At the end of the frame.
    void Destroy();
    void DestroyNow();
    void DestroyChildren();

    // The tree. The topmost node of each scene is its root, which has no parent.
    Node& AddChild(std::string name, bool active = true);
    // Builds the whole prefab before any of its creation hooks runs.
    Node& Instantiate(const Prefab& prefab);
    Node* Parent() const { return parent_; }
    void SetParent(Node& parent, bool keepWorldPose = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& Child(int index) const { return *children_.at(index); }
    // A copy: the tree may change while it is walked.
    std::vector<Node*> Children() const;
    // By a path of names such as "Panel/Title".
    Node* Find(std::string_view path) const;
    // True for the node itself too.
    bool IsInside(const Node& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // Components
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    template <class T>
    T* Get() const {
        return static_cast<T*>(FindComponent(&Cast<T>));
    }
    template <class T>
    T* GetInParent() const {
        for (const Node* node = this; node; node = node->parent_)
            if (T* found = node->Get<T>()) return found;
        return nullptr;
    }
    // These two search the node itself first, then depth first.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        const auto found = CollectComponents(&Cast<T>, includeInactive, 1);
        return found.empty() ? nullptr : static_cast<T*>(found.front());
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> all;
        for (void* found : CollectComponents(&Cast<T>, includeInactive, SIZE_MAX))
            all.push_back(static_cast<T*>(found));
        return all;
    }

    // The transform, relative to the parent
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return rotation_; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEuler() const { return ToEuler(rotation_); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    // The transform in the world
    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    void LookAt(Vec3 target) { SetRotation(LookRotation(target - Position())); }
    const Mat4& WorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    // Changes whenever the world transform may have: lets a cache tell that it is stale.
    uint32_t PoseVersion() const;

    // The rectangle, for UI. Anchors are fractions of the parent's rectangle, (0, 0) being its lower left corner.
    // The size is the distance between the anchors plus SizeDelta; AnchoredPosition leads from the anchors to the
    // pivot. By default anchors and pivot are in the middle and the size is zero, so a plain node is unaffected.
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return position_; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const;
    void SetSize(Vec2 size) { SetSizeDelta(sizeDelta_ + size - Size()); }
    // Around the pivot.
    Rect LocalRect() const { return {-pivot_ * Size(), (Vec2(1) - pivot_) * Size()}; }

private:
    friend class Component;
    friend class World;
    using Caster = void* (*)(Component*);

    explicit Node(std::string name);

    template <class T>
    static void* Cast(Component* component) {
        return dynamic_cast<T*>(component);
    }
    void* FindComponent(Caster cast) const;
    std::vector<void*> CollectComponents(Caster cast, bool includeInactive, size_t most) const;
    void Attach(Component* component);
    std::unique_ptr<Node> Detach();
    void RefreshActivation();
    void SpreadActivation(std::vector<Component*>& affected);
    void RetireTree();
    Vec2 AnchorPoint() const;
    void Invalidate();
    void Resolve() const;

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dying_ = false;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 position_;  // x and y count from the anchor point
    Quat rotation_{1, 0, 0, 0};
    Vec3 scale_{1};
    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 sizeDelta_;

    mutable bool stale_ = true;
    mutable uint32_t poseVersion_ = 0;
    mutable Vec2 size_;
    mutable Mat4 world_{1};
};
