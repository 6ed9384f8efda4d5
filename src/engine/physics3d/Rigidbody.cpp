/*
 * Keeps bodies and hinges registered with the world while they are enabled, and marks a body stale
 * when a change calls for a new Bullet body.
 */
#include "engine/physics3d/Rigidbody.h"

#include "engine/physics3d/PhysicsWorld3D.h"

void Rigidbody::SetKinematic(bool kinematic) {
    if (std::exchange(kinematic_, kinematic) != kinematic) stale_ = true;
    if (kinematic) velocity = angularVelocity = {};
}

void Rigidbody::SetDetectCollisions(bool detect) {
    if (std::exchange(detectCollisions_, detect) != detect) stale_ = true;
}

void Rigidbody::OnEnable() {
    PhysicsWorld3D::Get().Add(*this);
}

void Rigidbody::OnDisable() {
    velocity = angularVelocity = {};
    PhysicsWorld3D::Get().Remove(*this);
}

Vec3 HingeJoint::Across(Vec3 axis) {
    // LookRotation needs a second direction that is not along the axis, so a vertical axis takes
    // Right.
    return std::abs(Normalized(axis).y) < 0.9f ? Axis::Up : Axis::Right;
}

void HingeJoint::Build() {
    const Node& node = GetNode();
    const Node& other = connected_->GetNode();
    body_ = node.Get<Rigidbody>();
    // The same mount seen from the other node, so the present pose becomes the hinge's zero angle.
    other_ = {other.InverseTransformPoint(node.TransformPoint(own_.position)),
              glm::inverse(other.Rotation()) * node.Rotation() * own_.rotation};
}

void HingeJoint::OnEnable() {
    PhysicsWorld3D::Get().Add(*this);
}

void HingeJoint::OnDisable() {
    PhysicsWorld3D::Get().Remove(*this);
}
