// The shapes of the 2D physics. Add the node's Rigidbody2D first; without one, a collider gets a static body.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class b2Shape;
class Collider2D;
class Rigidbody2D;

// The velocities are those just before the touch.
struct Contact2D {
    Collider2D& other;
    Vec2 otherVelocity;
    Vec2 relativeVelocity;
};

class Collider2D : public Component {
public:
    // Each is emitted after the step, once for a pair of colliders however many of their parts touch.
    Event<const Contact2D&> OnCollisionEnter;
    Event<const Contact2D&> OnTriggerEnter;
    // After every step that the other collider spends inside this trigger.
    Event<Collider2D&> OnTriggerStay;

    Collider2D();
    ~Collider2D() override;

    Rigidbody2D& Body() const { return *body_; }
    bool IsTrigger() const { return trigger_; }
    Collider2D& SetTrigger(bool trigger);
    // Two solid colliders meet when each has the other's layer in its mask; a trigger asks only its own mask.
    // An empty mask leaves the collider to queries alone. By default the mask holds every layer.
    Collider2D& SetContactMask(LayerMask mask);
    Collider2D& SetMaterial(float friction, float bounciness);

protected:
    using Shapes = std::vector<std::shared_ptr<b2Shape>>;

    void Build() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetShapes(Shapes shapes);

private:
    friend class PhysicsWorld2D;
    friend class Rigidbody2D;

    void MarkStale();

    Ref<Rigidbody2D> body_;
    Shapes shapes_;
    // No part lies further from the body's origin.
    float reach_ = 0;
    bool trigger_ = false;
    LayerMask contactMask_ = ~LayerMask{0};
    float friction_ = 0.4f;
    float bounciness_ = 0;
    std::vector<Collider2D*> ignored_;
};

class CircleCollider2D : public Collider2D {
public:
    explicit CircleCollider2D(float radius) { SetRadius(radius); }

    float Radius() const { return radius_; }
    void SetRadius(float radius);

private:
    float radius_ = 0;
};

// Along the node's x axis, with `length` between the centres of the round ends.
class CapsuleCollider2D : public Collider2D {
public:
    CapsuleCollider2D(float length, float radius);
};

class BoxCollider2D : public Collider2D {
public:
    explicit BoxCollider2D(Vec2 size);
};

// A counter-clockwise outline, which may be concave, less a clockwise cutout.
class PolygonCollider2D : public Collider2D {
public:
    explicit PolygonCollider2D(const std::vector<Vec2>& outline, const std::vector<Vec2>& cutout = {});
};
