/*
 * Marks a collider's body stale when its part in that body changes, so that the world rebuilds the
 * Bullet body in a step, and makes the scaled Bullet shapes on demand.
 */
#include "engine/physics3d/Collider.h"

#include "engine/physics3d/PhysicsWorld3D.h"

Collider& Collider::SetTrigger(bool trigger) {
    trigger_ = trigger;
    body_->stale_ = true;
    return *this;
}

Collider& Collider::SetContactMask(LayerMask mask) {
    contactMask_ = mask;
    body_->stale_ = true;
    return *this;
}

void Collider::Build() {
    body_ = GetNode().Get<Rigidbody>();
    if (!body_) body_ = GetNode().Add<Rigidbody>(1, true);
}

void Collider::OnEnable() {
    body_->stale_ = true;
    PhysicsWorld3D::Get().Add(*this);
}

void Collider::OnDisable() {
    if (body_) body_->stale_ = true;
    PhysicsWorld3D::Get().Remove(*this);
}

std::shared_ptr<btConvexShape> BoxCollider::MakeShape(Vec3 scale) const {
    return std::make_shared<btBoxShape>(ToBullet(size_ * scale / 2.0f));
}

std::shared_ptr<btConvexShape> SphereCollider::MakeShape(Vec3 scale) const {
    // A sphere cannot stretch, so the largest scale counts: radius 1 under (1, 2, 1) gives 2.
    return std::make_shared<btSphereShape>(radius_ * std::max({scale.x, scale.y, scale.z}));
}

std::shared_ptr<btConvexShape> CapsuleCollider::MakeShape(Vec3 scale) const {
    const float radius = radius_ * std::max(scale.x, scale.z);
    // Bullet's height leaves out the round ends: radius 0.5 and height 2 leave 1.
    return std::make_shared<btCapsuleShape>(radius, std::max(height_ * scale.y - 2 * radius, 0.0f));
}
