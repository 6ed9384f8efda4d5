// A body of the 3D physics, made of the colliders of its node, and the hinge that joins two of them.
#pragma once

#include "engine/scene/Component.h"

// A dynamic body moves its node after each step, and moving the node places the body. A kinematic one only follows
// its node. Bodies may hang under one another, as the bones of a ragdoll do.
class Rigidbody : public Component {
public:
    explicit Rigidbody(float mass = 1, bool kinematic = false) : mass_(mass), kinematic_(kinematic) {}

    bool IsKinematic() const { return kinematic_; }
    // Becoming kinematic also stops the body.
    void SetKinematic(bool kinematic);
    // While off, the body touches nothing, trips no trigger, and no query finds it.
    bool DetectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool detect);
    void AddImpulse(Vec3 impulse) { velocity += impulse / mass_; }

    Vec3 velocity;
    // In degrees a second.
    Vec3 angularVelocity;
    // The share of the speed that is lost in a second.
    float linearDamping = 0;
    float angularDamping = 0.05f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider;
    friend class PhysicsWorld3D;

    float mass_;
    bool kinematic_;
    bool detectCollisions_ = true;
    bool stale_ = true;
};

struct HingeLimits {
    // Degrees from the pose in which the hinge was made. With min above max it turns freely.
    float min = 1;
    float max = -1;
};

// Lets its node's body turn about an axis of another body. The two do not collide.
class HingeJoint : public Component {
public:
    // The anchor and the axis are in this node's space, with both bodies where they stand now.
    HingeJoint(Rigidbody& connected, Vec3 anchor, Vec3 axis, HingeLimits limits = {})
        : connected_(connected), own_{anchor, LookRotation(axis, Across(axis))}, limits_(limits) {}

    Rigidbody* ConnectedBody() const { return connected_.Get(); }

protected:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld3D;

    // In a node's space; the hinge turns about its z axis.
    struct Mount {
        Vec3 position;
        Quat rotation;
    };

    static Vec3 Across(Vec3 axis);

    Ref<Rigidbody> body_;
    Ref<Rigidbody> connected_;
    Mount own_;
    Mount other_;
    HingeLimits limits_;
};
