// The shapes of the 3D physics. Add the node's Rigidbody first; without one, a collider gets a kinematic body.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

class btConvexShape;
class Rigidbody;

// Follows its node's pose and scale.
class Collider : public Component {
public:
    // After the step in which a solid collider came into this trigger.
    Event<Collider&> OnTriggerEnter;

    Rigidbody& Body() const { return *body_; }
    bool IsTrigger() const { return trigger_; }
    Collider& SetTrigger(bool trigger);
    // Two solid colliders meet when each has the other's layer in its mask; a trigger asks only its own mask.
    // An empty mask leaves the collider to queries alone. By default the mask holds every layer.
    Collider& SetContactMask(LayerMask mask);
    // In the node's space.
    Vec3 Centre() const { return centre_; }

protected:
    explicit Collider(Vec3 centre) : centre_(centre) {}

    void Build() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld3D;

    virtual std::shared_ptr<btConvexShape> MakeShape(Vec3 scale) const = 0;

    Ref<Rigidbody> body_;
    Vec3 centre_;
    bool trigger_ = false;
    LayerMask contactMask_ = ~LayerMask{0};
    std::shared_ptr<btConvexShape> shape_;
    Vec3 shapeScale_;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size, Vec3 centre = {}) : Collider(centre), size_(size) {}

private:
    std::shared_ptr<btConvexShape> MakeShape(Vec3 scale) const override;

    Vec3 size_;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius, Vec3 centre = {}) : Collider(centre), radius_(radius) {}

private:
    std::shared_ptr<btConvexShape> MakeShape(Vec3 scale) const override;

    float radius_;
};

// Along the node's y axis. The height includes the round ends.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float radius, float height, Vec3 centre = {})
        : Collider(centre), radius_(radius), height_(height) {}

    float Radius() const { return radius_; }
    float Height() const { return height_; }

private:
    std::shared_ptr<btConvexShape> MakeShape(Vec3 scale) const override;

    float radius_;
    float height_;
};
