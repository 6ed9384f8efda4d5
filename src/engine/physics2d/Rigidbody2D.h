// A body of the 2D physics, in the x-y plane, and the hinge that joins two of them.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class b2Body;
class b2Joint;
class Collider2D;

enum class BodyType { Static, Kinematic, Dynamic };

// The node shows the body between its last two steps, for smooth drawing; moving the node places the body.
// The node's scale is ignored. A body loses its velocity when it is deactivated.
class Rigidbody2D : public Component {
public:
    explicit Rigidbody2D(BodyType type = BodyType::Dynamic, float mass = 1) : type_(type), mass_(mass) {}

    bool IsKinematic() const { return type_ != BodyType::Dynamic; }
    // Becoming kinematic also stops the body.
    void SetKinematic(bool kinematic);
    float Mass() const { return mass_; }
    void SetDamping(float linear, float angular);
    // A body that is not simulated stands still and touches nothing, but queries still find it.
    void SetSimulated(bool simulated);
    bool Simulated() const { return simulated_; }

    // As of the last step. The angle is in degrees.
    Vec2 Position();
    float Angle();
    void Place(Vec2 position, float angle);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    // In degrees a second.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // Acts during the next step.
    void AddForce(Vec2 force);
    void AddImpulse(Vec2 impulse);
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider2D;
    friend class HingeJoint2D;
    friend class PhysicsWorld2D;

    // The Box2D body, made at first need and brought up to date with the node. Null while inactive.
    b2Body* Synced();
    void CreateBody();
    void FollowNode();
    void RebuildFixtures();
    void ApplyMass();
    void RememberPose();
    void ShowPose(float fraction);

    BodyType type_;
    float mass_;
    float linearDamping_ = 0;
    float angularDamping_ = 0.05f;
    bool simulated_ = true;
    bool inWorld_ = false;
    bool fixturesStale_ = true;
    b2Body* body_ = nullptr;
    std::vector<Collider2D*> colliders_;

    // Poses are x, y and the angle in radians.
    Vec3 previousPose_;
    Vec3 shownPose_;
    uint32_t nodeVersion_ = 0;
    Vec2 nodePosition_;
    Vec2 nodeRight_;
};

// Lets its node's body turn about a point of another body. The two do not collide.
class HingeJoint2D : public Component {
public:
    // The anchor is a world point, with both bodies where they stand now. It takes a torque above `friction` to turn.
    HingeJoint2D(Rigidbody2D& connected, Vec2 anchor, float friction = 0)
        : connected_(connected), anchor_(anchor), friction_(friction) {}

    // Hangs it on the same local point of another body; null lets it go.
    void SetConnectedBody(Rigidbody2D* connected);

protected:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;

    void Connect();

    Ref<Rigidbody2D> own_;
    Ref<Rigidbody2D> connected_;
    Vec2 anchor_;
    Vec2 connectedAnchor_;
    float friction_;
    b2Joint* joint_ = nullptr;
};
