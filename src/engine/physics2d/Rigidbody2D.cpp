/*
 * Keeps a Box2D body and its scene node in agreement, in both directions. Most calls that change
 * the body go through Synced, which creates it when needed, takes over moves made to the node, and
 * rebuilds stale fixtures. After a step, ShowPose writes a blend of the last two poses to the node
 * and records what it wrote, so that its own change is not taken for a move from outside. Hinges
 * keep their anchors in the local coordinates of both bodies and are joined at the start of a
 * step.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <cmath>

#include "engine/math/Polygon.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace {

// Box2D's default of 1 would let only the hardest knocks bounce.
constexpr float kLeastBouncingSpeed = 0.6f;

b2BodyType KindOf(BodyType type) {
    if (type == BodyType::Static) return b2_staticBody;
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}

// Packs the position into x and y and the angle, in radians, into z, so that a pose can be blended
// and compared as one vector.
Vec3 PoseOf(const b2Body& body) {
    return {FromBox2D(body.GetPosition()), body.GetAngle()};
}

// Undoes the body's position, then its rotation. For a body at (2, 1) turned by 90 degrees, the
// point (2, 3) becomes (2, 0).
Vec2 ToLocal(Rigidbody2D& body, Vec2 point) {
    return Polygon::Rotated(point - body.Position(), -body.Angle());
}

}  // namespace

void Rigidbody2D::OnEnable() {
    inWorld_ = true;
    PhysicsWorld2D::Get().Add(*this);
}

void Rigidbody2D::OnDisable() {
    inWorld_ = false;
    PhysicsWorld2D::Get().Remove(*this);
}

// Gives null while the component is not enabled. The order matters: following and rebuilding both
// need the body, and a new body arrives with its fixtures marked stale.
b2Body* Rigidbody2D::Synced() {
    if (!inWorld_) return nullptr;
    if (!body_) CreateBody();
    FollowNode();
    if (fixturesStale_) RebuildFixtures();
    return body_;
}

void Rigidbody2D::CreateBody() {
    const Node& node = GetNode();
    nodeVersion_ = node.PoseVersion();
    nodePosition_ = node.Position();
    nodeRight_ = node.WorldMatrix()[0];

    b2BodyDef definition;
    definition.type = KindOf(type_);
    definition.position = ToBox2D(nodePosition_);
    definition.angle = std::atan2(nodeRight_.y, nodeRight_.x);
    definition.linearDamping = linearDamping_;
    definition.angularDamping = angularDamping_;
    definition.enabled = simulated_;
    body_ = PhysicsWorld2D::Get().Box2D().CreateBody(&definition);
    previousPose_ = shownPose_ = PoseOf(*body_);
    fixturesStale_ = true;
}

void Rigidbody2D::FollowNode() {
    const Node& node = GetNode();
    if (nodeVersion_ == node.PoseVersion()) return;
    nodeVersion_ = node.PoseVersion();
    const Vec2 position = node.Position(), right = node.WorldMatrix()[0];
    // A new version need not mean a move in the plane: a shift along z changes neither value, and
    // must not disturb the body.
    if (position == nodePosition_ && right == nodeRight_) return;
    nodePosition_ = position;
    nodeRight_ = right;
    body_->SetTransform(ToBox2D(position), std::atan2(right.y, right.x));
    // Both poses jump along, so no frame blends across the distance the node was moved.
    previousPose_ = shownPose_ = PoseOf(*body_);
    WakeUp();
}

void Rigidbody2D::RebuildFixtures() {
    fixturesStale_ = false;
    while (b2Fixture* fixture = body_->GetFixtureList()) body_->DestroyFixture(fixture);
    for (Collider2D* collider : colliders_) {
        // An empty mask means no fixtures. Queries still find the collider, as they read its
        // shapes directly.
        if (!collider->contactMask_) continue;
        b2FixtureDef definition;
        definition.isSensor = collider->trigger_;
        definition.friction = collider->friction_;
        definition.restitution = collider->bounciness_;
        definition.restitutionThreshold = kLeastBouncingSpeed;
        // Contact callbacks get from a fixture back to its collider through this pointer, so the
        // fixture must not outlive the collider's time on the body.
        definition.userData.pointer = reinterpret_cast<uintptr_t>(collider);
        for (const auto& shape : collider->shapes_) {
            definition.shape = shape.get();
            body_->CreateFixture(&definition);
        }
    }
    // The fixtures carry no density, so Box2D has no mass to derive from them.
    ApplyMass();
}

// Spreads the mass evenly over the solid colliders.
void Rigidbody2D::ApplyMass() {
    if (type_ != BodyType::Dynamic) return;
    float area = 0, inertia = 0;
    b2Vec2 moment = b2Vec2_zero;
    for (const Collider2D* collider : colliders_) {
        if (collider->trigger_) continue;
        for (const auto& shape : collider->shapes_) {
            b2MassData part;
            // At a density of 1 the mass of a part equals its area.
            shape->ComputeMass(&part, 1);
            area += part.mass;
            inertia += part.I;
            moment += part.mass * part.center;
        }
    }
    // Without any solid area the centre stays at the origin, and the inertia just takes the number
    // of the mass, so the body can still turn.
    b2MassData total{mass_, b2Vec2_zero, mass_};
    // Parts of area 1 at x 0 and area 3 at x 4 put the centre at x 3. With a mass of 8 the summed
    // inertia is scaled by 8 / 4 = 2. Box2D measures inertia about the body's origin, so the parts
    // add up directly.
    if (area > 0) total = {mass_, (1 / area) * moment, inertia * mass_ / area};
    body_->SetMassData(&total);
}

void Rigidbody2D::RememberPose() {
    previousPose_ = PoseOf(*body_);
}

void Rigidbody2D::ShowPose(float fraction) {
    if (!body_ || type_ == BodyType::Static) return;
    // Takes over a move made to the node since the step, which the writes below would otherwise
    // undo.
    FollowNode();
    // Box2D's angles do not wrap at a full turn, so blending them as plain numbers makes no jump.
    const Vec3 pose = Lerp(previousPose_, PoseOf(*body_), fraction);
    if (pose == shownPose_) return;
    shownPose_ = pose;
    Node& node = GetNode();
    node.SetPosition({pose.x, pose.y, node.Position().z});
    node.SetRotation(glm::angleAxis(pose.z, Axis::Forward));
    // Read back after the write, so that FollowNode finds nothing new and does not reset the body
    // to a blended pose.
    nodePosition_ = node.Position();
    nodeRight_ = node.WorldMatrix()[0];
    nodeVersion_ = node.PoseVersion();
}

void Rigidbody2D::SetKinematic(bool kinematic) {
    type_ = kinematic ? BodyType::Kinematic : BodyType::Dynamic;
    // Without a body the type is merely kept, and CreateBody applies it later.
    if (!Synced()) return;
    body_->SetType(KindOf(type_));
    // Box2D works out the mass anew from the fixtures when the type changes, so it has to be set
    // again.
    ApplyMass();
    if (kinematic) {
        body_->SetLinearVelocity(b2Vec2_zero);
        body_->SetAngularVelocity(0);
    }
    WakeUp();
}

void Rigidbody2D::SetDamping(float linear, float angular) {
    linearDamping_ = linear;
    angularDamping_ = angular;
    if (!body_) return;
    body_->SetLinearDamping(linear);
    body_->SetAngularDamping(angular);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (!Synced()) return;
    body_->SetLinearVelocity(b2Vec2_zero);
    body_->SetAngularVelocity(0);
    body_->SetEnabled(simulated);
    WakeUp();
}

Vec2 Rigidbody2D::Position() {
    return Synced() ? FromBox2D(body_->GetPosition()) : Vec2(GetNode().Position());
}

float Rigidbody2D::Angle() {
    const Vec3 right = GetNode().Right();
    return glm::degrees(Synced() ? body_->GetAngle() : std::atan2(right.y, right.x));
}

void Rigidbody2D::Place(Vec2 position, float angle) {
    if (!Synced()) {
        GetNode().SetPosition({position, GetNode().Position().z});
        GetNode().SetEulerAngles({0, 0, angle});
        return;
    }
    body_->SetTransform(ToBox2D(position), glm::radians(angle));
    // With the previous pose equal to the current one, later frames do not glide from the old
    // place.
    RememberPose();
    ShowPose(1);
    WakeUp();
}

Vec2 Rigidbody2D::Velocity() const {
    // Reads the body as it stands, without syncing; before it exists the velocity is zero.
    return body_ ? FromBox2D(body_->GetLinearVelocity()) : Vec2(0);
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    if (Synced()) body_->SetLinearVelocity(ToBox2D(velocity));
}

float Rigidbody2D::AngularVelocity() const {
    return body_ ? glm::degrees(body_->GetAngularVelocity()) : 0;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (Synced()) body_->SetAngularVelocity(glm::radians(degreesPerSecond));
}

void Rigidbody2D::AddForce(Vec2 force) {
    if (Synced()) body_->ApplyForceToCenter(ToBox2D(force), true);
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
    if (Synced()) body_->ApplyLinearImpulseToCenter(ToBox2D(impulse), true);
}

void Rigidbody2D::WakeUp() {
    if (!body_) return;
    body_->SetAwake(true);
    // Waking the body alone could leave its neighbours asleep, such as a box resting on one that
    // has just been moved away.
    for (b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    for (b2JointEdge* edge = body_->GetJointList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

void HingeJoint2D::Build() {
    own_ = GetNode().Get<Rigidbody2D>();
    // Has to come before the next line, which overwrites the world position in `anchor_` that both
    // conversions start from.
    connectedAnchor_ = ToLocal(*connected_, anchor_);
    anchor_ = ToLocal(*own_, anchor_);
}

void HingeJoint2D::SetConnectedBody(Rigidbody2D* connected) {
    connected_ = connected;
    if (!joint_) return;
    // Done while the joint still links the two, so that the old partner is woken as well.
    own_->WakeUp();
    PhysicsWorld2D::Get().Box2D().DestroyJoint(std::exchange(joint_, nullptr));
}

void HingeJoint2D::OnEnable() {
    PhysicsWorld2D::Get().Add(*this);
}

void HingeJoint2D::OnDisable() {
    PhysicsWorld2D::Get().Remove(*this);
}

void HingeJoint2D::Connect() {
    // Runs before each step and does nothing once joined. If either body is missing the hinge
    // waits, and tries again at the next step.
    if (joint_ || !connected_ || !connected_->body_ || !own_->body_) return;
    b2RevoluteJointDef definition;
    definition.bodyA = connected_->body_;
    definition.bodyB = own_->body_;
    definition.localAnchorA = ToBox2D(connectedAnchor_);
    definition.localAnchorB = ToBox2D(anchor_);
    // The motor's target speed stays at Box2D's default of 0, so it acts as a brake that resists
    // turning with at most this torque.
    definition.enableMotor = friction_ > 0;
    definition.maxMotorTorque = friction_;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    joint_ = PhysicsWorld2D::Get().Box2D().CreateJoint(&definition);
}
