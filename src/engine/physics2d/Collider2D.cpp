/*
 * Turns circles, capsules, boxes and polygons into lists of Box2D shapes and keeps them with their
 * settings. Nothing here creates a fixture: a change marks the body's fixtures as stale, and the
 * body builds them again when it is next synced. Disabling is the exception and rebuilds at once.
 * Outlines that may be concave are first cut into convex parts, as a Box2D polygon must be convex.
 */
#include "engine/physics2d/Collider2D.h"

#include <algorithm>

#include "engine/math/Polygon.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace {

// Box2D rejects slivers, and its skin around the neighbouring parts covers them.
constexpr float kLeastPartArea = 1e-4f;

std::shared_ptr<b2Shape> Disc(Vec2 centre, float radius) {
    auto disc = std::make_shared<b2CircleShape>();
    disc->m_p = ToBox2D(centre);
    disc->m_radius = radius;
    return disc;
}

std::shared_ptr<b2Shape> Box(Vec2 halfSize) {
    auto box = std::make_shared<b2PolygonShape>();
    box->SetAsBox(halfSize.x, halfSize.y);
    return box;
}

}  // namespace

Collider2D::Collider2D() = default;
Collider2D::~Collider2D() = default;

void Collider2D::Build() {
    body_ = GetNode().Get<Rigidbody2D>();
    if (!body_) body_ = GetNode().Add<Rigidbody2D>(BodyType::Static);
}

void Collider2D::OnEnable() {
    PhysicsWorld2D::Get().Add(*this);
    body_->colliders_.push_back(this);
    MarkStale();
}

void Collider2D::OnDisable() {
    PhysicsWorld2D::Get().Remove(*this);
    // The body may be gone by now, and then there is nothing to rebuild.
    if (!body_) return;
    std::erase(body_->colliders_, this);
    // At once: the fixtures point at this collider.
    if (body_->body_) body_->RebuildFixtures();
}

Collider2D& Collider2D::SetTrigger(bool trigger) {
    // Setting the same value again costs no rebuild.
    if (std::exchange(trigger_, trigger) != trigger) MarkStale();
    return *this;
}

Collider2D& Collider2D::SetContactMask(LayerMask mask) {
    contactMask_ = mask;
    MarkStale();
    return *this;
}

Collider2D& Collider2D::SetMaterial(float friction, float bounciness) {
    friction_ = friction;
    bounciness_ = bounciness;
    MarkStale();
    return *this;
}

void Collider2D::SetShapes(Shapes shapes) {
    shapes_ = std::move(shapes);
    reach_ = 0;
    for (const auto& shape : shapes_) {
        b2AABB bounds;
        shape->ComputeAABB(&bounds, b2Transform(b2Vec2_zero, b2Rot(0)), 0);
        // Takes the corner of the bounds furthest from the origin: bounds from (-1, -2) to (3, 1)
        // give (3, 2), so about 3.6. Overlap queries use it to skip colliders that are too far
        // away.
        reach_ = std::max(reach_, b2Max(b2Abs(bounds.lowerBound), b2Abs(bounds.upperBound)).Length());
    }
    MarkStale();
}

void Collider2D::MarkStale() {
    // Constructors set shapes before Build has found a body; OnEnable marks the fixtures later.
    if (body_) body_->fixturesStale_ = true;
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    SetShapes({Disc({0, 0}, radius)});
}

CapsuleCollider2D::CapsuleCollider2D(float length, float radius) {
    // The box's skin makes up its full width, so nothing catches where it meets the discs.
    SetShapes(
        {Box({length / 2, radius - b2_polygonRadius}), Disc({-length / 2, 0}, radius), Disc({length / 2, 0}, radius)});
}

BoxCollider2D::BoxCollider2D(Vec2 size) {
    SetShapes({Box(size / 2.0f)});
}

PolygonCollider2D::PolygonCollider2D(const std::vector<Vec2>& outline, const std::vector<Vec2>& cutout) {
    Shapes shapes;
    // A Box2D polygon holds a limited number of corners, so the parts are cut to that limit.
    for (const Polygon::Loop& part : Polygon::ConvexParts(outline, cutout, b2_maxPolygonVertices)) {
        if (Polygon::Area(part) < kLeastPartArea) continue;
        std::vector<b2Vec2> corners;
        for (Vec2 corner : part) corners.push_back(ToBox2D(corner));
        auto polygon = std::make_shared<b2PolygonShape>();
        polygon->Set(corners.data(), static_cast<int>(corners.size()));
        shapes.push_back(polygon);
    }
    SetShapes(std::move(shapes));
}
