/*
 * Gives a bar, shape or chain its Box2D bodies and keeps them in step with the state of the board.
 * A bar or shape is one link, a chain is a row of hinged links, and rings mark where screws can
 * hold them. Fasten turns the pins of a state into hinges or a static body. Around each step of
 * the world, BeforeStep sets damping and lift, and AfterStep updates the rest time and the bounds
 * on which Touches and HasLeft rely.
 */
#include "levels/PieceBody.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "board/level/BoardMetrics.h"
#include "board/physics/PieceTuning.h"
#include "engine/math/Polygon.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/Time.h"

namespace levels {
namespace {

using namespace BoardMetrics;
using namespace PieceTuning;

// Cutting up a shape can leave slivers, and Box2D cannot build a sound polygon from corners that
// enclose hardly any area.
constexpr float kLeastPartArea = 1e-4f;
constexpr float kLeastBouncingSpeed = 0.6f;

}  // namespace

// Ground and data are kept as pointers, so both must outlive the body.
PieceBody::PieceBody(b2Body& ground, const PieceData& data, int index, const Wobble& wobble)
    : ground_(&ground), data_(&data), index_(index), wobble_(wobble) {
    if (data.IsChain()) {
        BuildChain();
    } else {
        BuildBar();
    }
    // Touches may be asked before the first step, so the bounds must be right from the start.
    MeasureBounds();
}

void PieceBody::BuildBar() {
    const BarShape& shape = data_->shape;
    b2Body& link = AddLink(data_->position, glm::radians(data_->angle));
    if (shape.id == BarID::BAR) {
        // The outline's furthest x includes the round end. A half length of 2 with a half width of
        // 0.3 leaves a straight part of 3.4 between the centres of the end discs.
        const float halfLength = std::ranges::max(shape.outline, {}, [](Vec2 corner) { return corner.x; }).x;
        AddCapsule(link, 2 * (halfLength - kBarHalfWidth), kBarHalfWidth);
    } else {
        // Box2D takes only convex polygons with a limited number of corners, so other outlines are
        // built from several fixtures on one body.
        for (const Polygon::Loop& part : Polygon::ConvexParts(shape.outline, shape.cutout, b2_maxPolygonVertices)) {
            if (Polygon::Area(part) < kLeastPartArea) continue;
            std::vector<b2Vec2> corners;
            for (Vec2 corner : part) corners.push_back(ToBox2D(corner));
            b2PolygonShape polygon;
            polygon.Set(corners.data(), static_cast<int>(corners.size()));
            AddShape(link, polygon);
        }
    }
    for (Vec2 hole : shape.holes) rings_.push_back({&link, ToBox2D(hole)});
    // Comes after the shapes, because Weigh starts from the mass that Box2D has worked out for
    // them.
    Weigh(0, BarMass(data_->antiGravity, data_->weight));
}

void PieceBody::BuildChain() {
    const std::vector<Vec2>& joints = data_->joints;
    const auto on = [](const b2Body* link, Vec2 point) { return link->GetLocalPoint(ToBox2D(point)); };
    for (size_t i = 0; i + 1 < joints.size(); ++i) {
        const Vec2 along = joints[i + 1] - joints[i];
        b2Body& link = AddLink(joints[i] + along / 2.0f, std::atan2(along.y, along.x));
        AddCapsule(link, glm::length(along), kChainHalfWidth);
        // Both links meet in joint i, so the hinge is at the end of one and the start of the
        // other.
        if (i > 0) Hinge(*links_[i - 1], on(links_[i - 1], joints[i]), link, on(&link, joints[i]));
    }
    // Only the two ends of a chain can take a screw; the joints between them are plain hinges.
    rings_ = {{links_.front(), on(links_.front(), joints.front())}, {links_.back(), on(links_.back(), joints.back())}};
    for (size_t i = 0; i < links_.size(); ++i) Weigh(i, kChainLinkMass);
}

b2Body& PieceBody::AddLink(Vec2 position, float radians) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = ToBox2D(position);
    definition.angle = radians;
    return *links_.emplace_back(ground_->GetWorld()->CreateBody(&definition));
}

void PieceBody::AddShape(b2Body& link, const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    // A placeholder that only sets the proportions; Weigh scales the result to the real mass.
    definition.density = 1;
    definition.friction = kWoodFriction * wobble_.friction;
    definition.restitution = kWoodBounciness;
    definition.restitutionThreshold = kLeastBouncingSpeed;
    definition.userData.pointer = index_;
    link.CreateFixture(&definition);
}

void PieceBody::AddCapsule(b2Body& link, float length, float radius) {
    b2PolygonShape box;
    // Box2D puts a thin skin around polygons. Taking it off here makes the sides flush with the
    // end discs.
    box.SetAsBox(length / 2, radius - b2_polygonRadius);
    AddShape(link, box);
    for (const float end : {-length / 2, length / 2}) {
        b2CircleShape disc;
        disc.m_p = {end, 0};
        disc.m_radius = radius;
        AddShape(link, disc);
    }
}

void PieceBody::Weigh(size_t link, float mass) {
    b2MassData total;
    links_[link]->GetMassData(&total);
    // Inertia grows in proportion to mass: a body of mass 2 and inertia 3 that should weigh 1 gets
    // 1.5. Must be called in the order of the links, since Fasten looks the entries up by link
    // index.
    masses_.push_back({mass, total.center, total.I * mass / total.mass});
}

b2Joint* PieceBody::Hinge(b2Body& first, b2Vec2 onFirst, b2Body& second, b2Vec2 onSecond, float friction) {
    b2RevoluteJointDef definition;
    definition.bodyA = &first;
    definition.bodyB = &second;
    definition.localAnchorA = onFirst;
    definition.localAnchorB = onSecond;
    // A motor whose target speed is left at zero works as a brake, which resists turning up to the
    // given torque.
    definition.enableMotor = friction > 0;
    definition.maxMotorTorque = friction;
    return ground_->GetWorld()->CreateJoint(&definition);
}

Vec2 PieceBody::RingPosition(int ring) const {
    const b2Vec2 position = rings_[ring].link->GetWorldPoint(rings_[ring].local);
    return {position.x, position.y};
}

int PieceBody::RingAt(Vec2 point, float tolerance) const {
    for (int ring = 0; ring < RingCount(); ++ring)
        if (glm::distance(RingPosition(ring), point) < tolerance) return ring;
    return -1;
}

bool PieceBody::Touches(Vec2 point, float radius) const {
    const b2AABB probeBounds{ToBox2D(point - radius), ToBox2D(point + radius)};
    // A cheap test that spares most pieces the check of every fixture.
    if (!b2TestOverlap(bounds_, probeBounds)) return false;
    b2CircleShape probe;
    probe.m_radius = radius;
    const b2Transform probePose(ToBox2D(point), b2Rot(0));
    for (const b2Body* link : links_)
        for (const b2Fixture* part = link->GetFixtureList(); part; part = part->GetNext())
            if (b2TestOverlap(part->GetShape(), 0, &probe, 0, link->GetTransform(), probePose)) return true;
    return false;
}

Vec2 PieceBody::Momentum() const {
    const b2Vec2 velocity = links_.front()->GetLinearVelocity();
    return masses_.front().mass * Vec2(velocity.x, velocity.y);
}

bool PieceBody::HasLeft(float zoom) const {
    // Takes the larger distance below or above the centre, because pieces with lift leave at the
    // top. Bounds from -12 to -9 give 12.
    const float reach = std::max(-bounds_.lowerBound.y, bounds_.upperBound.y);
    const bool isOffThePanel = std::abs(links_.front()->GetPosition().y) > zoom * kPanelSize.y / 2;
    return reach > zoom * kPlaneDistance && (data_->IsChain() || isOffThePanel);
}

bool PieceBody::IsAwake() const {
    return links_.front()->IsAwake() && links_.front()->IsEnabled();
}

bool PieceBody::IsAtRest() const {
    return !IsAwake() || stillSeconds_ >= kRestSeconds;
}

float PieceBody::Speed() const {
    float squared = 0;
    for (const b2Body* link : links_) squared = std::max(squared, link->GetLinearVelocity().LengthSquared());
    // A piece that swings about its centre has little speed there, so the rings are measured too.
    // Squares are compared, and only the largest needs a root.
    for (const Ring& ring : rings_)
        squared = std::max(squared, ring.link->GetLinearVelocityFromLocalPoint(ring.local).LengthSquared());
    return std::sqrt(squared);
}

std::vector<Vec3> PieceBody::Poses() const {
    std::vector<Vec3> poses;
    poses.reserve(links_.size());
    for (const b2Body* link : links_)
        poses.emplace_back(link->GetPosition().x, link->GetPosition().y, link->GetAngle());
    return poses;
}

// Expects one pose per link, in the order that Poses returns them. The piece counts as at rest at
// once.
void PieceBody::Place(const std::vector<Vec3>& poses) {
    for (size_t i = 0; i < links_.size(); ++i) {
        links_[i]->SetTransform({poses[i].x, poses[i].y}, poses[i].z);
        // Putting a body to sleep also clears its velocity in Box2D, so no earlier motion is
        // carried into the new pose.
        links_[i]->SetAwake(false);
    }
    stillSeconds_ = kRestSeconds;
    MeasureBounds();
}

void PieceBody::Fasten(const PieceState& state, const std::vector<HoleData>& holes) {
    for (b2Joint* hinge : std::exchange(hinges_, {})) ground_->GetWorld()->DestroyJoint(hinge);
    // Two pins hold a piece still, and stiff counts towards that number, so a stiff piece needs
    // only one pin. Without pins it is 0 + 1 and still falls. Chains stay dynamic even with both
    // ends pinned.
    const bool isFast = !data_->IsChain() && state.PinCount() + data_->stiff > 1;
    pinned_ = state.PinCount() > 0;
    for (size_t i = 0; i < links_.size(); ++i) {
        links_[i]->SetEnabled(!state.fallen);
        links_[i]->SetType(isFast ? b2_staticBody : b2_dynamicBody);
        // Must follow SetType, which makes Box2D work out the mass from the fixtures again.
        links_[i]->SetMassData(&masses_[i]);
        // Neither a screw's going nor its coming counts as a collision.
        for (b2Fixture* part = links_[i]->GetFixtureList(); part; part = part->GetNext()) part->Refilter();
    }
    // Pins and rings share their index, and a negative hole means that the ring is free. A piece
    // that is held fast is static and needs no hinges.
    for (int ring = 0; ring < RingCount() && !isFast; ++ring)
        if (const int hole = state.pins[ring]; hole >= 0)
            hinges_.push_back(
                Hinge(*ground_, ToBox2D(holes[hole].position), *rings_[ring].link, rings_[ring].local, kPinFriction));
    Wake();
}

void PieceBody::Push(int ring) {
    const Vec2 position = RingPosition(ring);
    // Left of the centre the push is reversed; chains are always pushed the same way.
    const float side = !data_->IsChain() && position.x < kLeftOfCentre ? -1 : 1;
    // A force times the length of one step gives the impulse. It acts at the ring, so it can turn
    // the piece as well as shift it.
    const Vec2 impulse = kReleaseForce * side * wobble_.push * Time::kFixedStep;
    rings_[ring].link->ApplyLinearImpulse(ToBox2D(impulse), ToBox2D(position), true);
    // Otherwise a piece that had been still for long would count as at rest until the next step.
    stillSeconds_ = 0;
}

void PieceBody::Wake() {
    for (b2Body* link : links_) link->SetAwake(true);
}

void PieceBody::BeforeStep() {
    const float damping = DampingAt(Speed(), pinned_) * wobble_.damping;
    for (b2Body* link : links_) {
        link->SetLinearDamping(damping);
        link->SetAngularDamping(damping);
    }
    // Applied anew before each step, as Box2D clears forces after stepping. The false keeps the
    // lift from waking a sleeping piece.
    if (data_->antiGravity) links_.front()->ApplyForceToCenter(ToBox2D(kLift * Physics2D::kGravity), false);
}

void PieceBody::AfterStep() {
    // Only uninterrupted stillness counts: a single faster step starts the time again from zero.
    stillSeconds_ = Speed() < kRestSpeed ? stillSeconds_ + Time::kFixedStep : 0;
    MeasureBounds();
}

void PieceBody::MeasureBounds() {
    // An inside-out box, so that the first fixture combined with it replaces it entirely.
    bounds_ = {{b2_maxFloat, b2_maxFloat}, {-b2_maxFloat, -b2_maxFloat}};
    for (const b2Body* link : links_) {
        for (const b2Fixture* part = link->GetFixtureList(); part; part = part->GetNext()) {
            b2AABB box;
            part->GetShape()->ComputeAABB(&box, link->GetTransform(), 0);
            bounds_.Combine(box);
        }
    }
}

}  // namespace levels
