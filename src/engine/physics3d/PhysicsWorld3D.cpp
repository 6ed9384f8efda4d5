/*
 * Steps the Bullet world in the physics phase and answers queries from the colliders themselves. A
 * step copies node poses and component velocities into Bullet, connects hinges that have no joint,
 * simulates, and writes the results back; triggers are then tested against the moved nodes.
 * Without a dynamic body, only the trigger test runs. Preparing a body may rebuild it, which drops
 * its joints, so connecting has to come after. Raycasts and overlaps do not look at the Bullet
 * world and need no step before them.
 */
#include "engine/physics3d/PhysicsWorld3D.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include <algorithm>

#include "engine/scene/Faults.h"
#include "engine/scene/Frame.h"
#include "engine/scene/PerRun.h"

namespace {

// Above Bullet's usual 10, so that chains of hinges do not stretch.
constexpr int kSolverIterations = 24;
// Bullet multiplies the frictions of two touching bodies, so a pair gets 0.8 * 0.8 = 0.64.
constexpr float kFriction = 0.8f;

// A turning node's world scale jitters in its last digits.
bool SameScale(Vec3 a, Vec3 b) {
    // Scales (1, 1, 1) and (1.0005, 1, 1) count as the same. An exact test would rebuild bodies,
    // and drop their joints, over mere rounding.
    return glm::distance(a, b) < 0.001f;
}

int DepthOf(const Node& node) {
    return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0;
}

bool Overlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
    btVector3 minA, maxA, minB, maxB;
    a.getAabb(poseA, minA, maxA);
    b.getAabb(poseB, minB, maxB);
    // The boxes are cheap to compare and spare distant pairs the exact test below.
    if (!TestAabbAgainstAabb2(minA, maxA, minB, maxB)) return false;

    // GJK measures the gap between separate shapes; the penetration solver takes over when they
    // intersect and gives a negative distance. Shapes that just touch, at 0, count as overlapping.
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector::ClosestPointInput poses;
    poses.m_transformA = poseA;
    poses.m_transformB = poseB;
    btPointCollector closest;
    btGjkPairDetector(&a, &b, &simplex, &penetration).getClosestPoints(poses, closest, nullptr);
    // There is no closest pair of points when the two share their centre.
    return !closest.m_hasResult || closest.m_distance <= 0;
}

}  // namespace

PhysicsWorld3D::PhysicsWorld3D() {
    world_.setGravity(ToBullet(Physics::kGravity));
    world_.getSolverInfo().m_numIterations = kSolverIterations;
    Frame::On(Phase::Physics).Add(Owner::Run(), [this] { Step(); });
}

// After a kill the components are gone without a word, and must not be touched.
PhysicsWorld3D::~PhysicsWorld3D() {
    // Release reads only solids and joints, never the component pointers, and takes the joints out
    // before the bodies they hold.
    for (Body& body : bodies_) Release(body);
}

PhysicsWorld3D& PhysicsWorld3D::Get() {
    return PerRun<PhysicsWorld3D>();
}

void PhysicsWorld3D::Add(Rigidbody& body) {
    body.stale_ = true;
    // The solid is made later, when Prepare finds the body stale. The vector may move its entries,
    // but solids and shapes live on the heap, so the addresses Bullet keeps stay valid.
    bodies_.push_back({&body});
}

void PhysicsWorld3D::Remove(Rigidbody& body) {
    // Bullet holds a raw pointer to the solid, which must leave the world before the entry is
    // erased.
    if (Body* found = Find(&body)) Release(*found);
    std::erase_if(bodies_, [&](const Body& kept) { return kept.component == &body; });
}

void PhysicsWorld3D::Remove(Collider& collider) {
    std::erase(colliders_, &collider);
}

void PhysicsWorld3D::Remove(HingeJoint& hinge) {
    const auto found = std::ranges::find(hinges_, &hinge, &Hinge::component);
    if (found == hinges_.end()) return;
    Release(*found);
    hinges_.erase(found);
}

PhysicsWorld3D::Body* PhysicsWorld3D::Find(const Rigidbody* component) {
    const auto found = std::ranges::find(bodies_, component, &Body::component);
    return found == bodies_.end() ? nullptr : &*found;
}

bool PhysicsWorld3D::IsFound(const Collider& collider, LayerMask mask) {
    // The query's mask is held against the layer of the collider's node; the collider's own
    // contact mask plays no part.
    return (mask & MaskOf(collider.GetNode().Layer())) && collider.Body().detectCollisions_;
}

const std::shared_ptr<btConvexShape>& PhysicsWorld3D::ShapeOf(Collider& collider) {
    // A mirrored node, with a scale of -1, gets the same shape as one with 1.
    const Vec3 scale = glm::abs(collider.GetNode().WorldScale());
    if (!collider.shape_ || !SameScale(scale, collider.shapeScale_)) {
        collider.shape_ = collider.MakeShape(scale);
        collider.shapeScale_ = scale;
    }
    return collider.shape_;
}

btTransform PhysicsWorld3D::PoseOf(const Collider& collider) {
    return ToBullet(collider.GetNode().TransformPoint(collider.centre_), collider.GetNode().Rotation());
}

std::optional<RaycastHit> PhysicsWorld3D::Raycast(const Ray& ray, float distance, LayerMask mask, Triggers triggers) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    // Without length or direction there is no segment to test, and so no hit.
    if (distance <= 0 || unit.direction == Vec3()) return {};
    const btVector3 from = ToBullet(unit.origin), to = ToBullet(unit.At(distance));
    const btTransform start(btMatrix3x3::getIdentity(), from), end(btMatrix3x3::getIdentity(), to);
    // One callback serves all colliders. Its fraction starts at 1 and shrinks with each nearer
    // hit, so later colliders have to beat the best so far.
    btCollisionWorld::ClosestRayResultCallback nearest(from, to);
    btCollisionObject object;
    std::optional<RaycastHit> hit;
    for (Collider* collider : colliders_) {
        if (!IsFound(*collider, mask) || (collider->trigger_ && triggers == Triggers::Ignore)) continue;
        const btConvexShape& shape = *ShapeOf(*collider);
        const btTransform pose = PoseOf(*collider);
        btVector3 min, max, normal;
        shape.getAabb(pose, min, max);
        const float before = nearest.m_closestHitFraction;
        // btRayAabb overwrites the fraction it is given, hence the copy. Starting from the best so
        // far also rejects boxes that begin beyond the nearest hit.
        if (float reach = before; !btRayAabb(from, to, min, max, reach, normal)) continue;

        btCollisionWorld::rayTestSingle(start, end, &object, &shape, pose, nearest);
        // An unchanged fraction means nothing nearer was found; on a tie the collider enabled
        // earlier stays. A fraction of 0.25 over a distance of 20 gives a hit 5 along the ray.
        if (nearest.m_closestHitFraction >= before) continue;
        const float along = nearest.m_closestHitFraction * distance;
        hit = RaycastHit{collider, unit.At(along), FromBullet(nearest.m_hitNormalWorld), along};
    }
    return hit;
}

std::vector<Collider*> PhysicsWorld3D::Overlapping(const btConvexShape& shape, const btTransform& pose,
                                                   LayerMask mask) {
    std::vector<Collider*> found;
    for (Collider* collider : colliders_)
        if (IsFound(*collider, mask) && Overlap(shape, pose, *ShapeOf(*collider), PoseOf(*collider)))
            found.push_back(collider);
    return found;
}

void PhysicsWorld3D::Step() {
    if (std::ranges::any_of(bodies_, [](const Body& body) { return !body.component->kinematic_; })) {
        for (Body& body : bodies_) Prepare(body);
        for (Hinge& hinge : hinges_) Connect(hinge);
        // With 0 substeps Bullet takes one step of exactly this length, instead of splitting the
        // time by its own clock.
        world_.stepSimulation(Time::kFixedStep, 0);
        MoveNodes();
    }
    ReportTriggers();
}

// The node and the component are the truth: Bullet's body is given their state afresh for each step.
void PhysicsWorld3D::Prepare(Body& body) {
    Rigidbody& component = *body.component;
    const Node& node = component.GetNode();
    // The exchange stands first so that the flag is cleared whichever condition asks for the
    // rebuild; behind a true condition it would be skipped and cause a second one.
    if (std::exchange(component.stale_, false) || body.layer != node.Layer() ||
        !SameScale(body.scale, node.WorldScale()))
        Rebuild(body);
    const Quat rotation = node.Rotation();
    // Bullet places a body by its centre of mass: an unturned node at (5, 0, 0) with a centre of
    // (0, 1, 0) puts the solid at (5, 1, 0).
    body.solid->setCenterOfMassTransform(ToBullet(node.Position() + rotation * body.centre, rotation));
    if (component.kinematic_) return;
    body.solid->setLinearVelocity(ToBullet(component.velocity));
    body.solid->setAngularVelocity(ToBullet(glm::radians(component.angularVelocity)));
    body.solid->setDamping(component.linearDamping, component.angularDamping);
}

void PhysicsWorld3D::Rebuild(Body& body) {
    // The old solid points to the old shape, so it has to go before the shape is replaced. Its
    // joints go too, and Connect makes them again around the new centre.
    Release(body);
    const Rigidbody& component = *body.component;
    const Node& node = component.GetNode();
    body.scale = node.WorldScale();
    body.layer = node.Layer();

    std::vector<Collider*> solids;
    for (Collider* collider : colliders_)
        if (collider->body_ == &component && !collider->trigger_) solids.push_back(collider);
    body.centre = {};
    // The plain average of the solid colliders' centres, whatever their sizes: centres at y 0 and
    // 2 give 1, and the parts then sit at -1 and +1. Without solids it stays at the node.
    for (const Collider* solid : solids) body.centre += solid->centre_ * body.scale / static_cast<float>(solids.size());

    body.shape = std::make_unique<btCompoundShape>(false);
    body.parts.clear();
    LayerMask mask = 0;
    // The compound keeps only raw pointers to its children. The shared pointer in `parts` keeps a
    // shape alive when its collider goes or takes a new one before the next rebuild.
    const auto addPart = [&](std::shared_ptr<btConvexShape> part, Vec3 offset) {
        body.shape->addChildShape(btTransform(btMatrix3x3::getIdentity(), ToBullet(offset)), part.get());
        body.parts.push_back(std::move(part));
    };
    for (Collider* solid : solids) {
        addPart(ShapeOf(*solid), solid->centre_ * body.scale - body.centre);
        // With detection off the mask stays 0, and the body has no contacts.
        if (component.detectCollisions_) mask |= solid->contactMask_;
    }
    // Even a body that touches nothing needs a shape, for its inertia.
    if (solids.empty()) addPart(std::make_shared<btSphereShape>(0.5f), {});

    // Bullet treats a body of mass 0 as immovable.
    const float mass = component.kinematic_ ? 0 : component.mass_;
    btVector3 inertia;
    body.shape->calculateLocalInertia(mass, inertia);
    body.solid = std::make_unique<btRigidBody>(mass, nullptr, body.shape.get(), inertia);
    body.solid->setFriction(kFriction);
    // Setting a velocity does not wake a sleeping Bullet body, so a dynamic one is kept from
    // falling asleep.
    if (!component.kinematic_) body.solid->setActivationState(DISABLE_DEACTIVATION);
    world_.addRigidBody(body.solid.get(), static_cast<int>(MaskOf(body.layer)), static_cast<int>(mask));
}

void PhysicsWorld3D::Release(Body& body) {
    if (!body.solid) return;
    // A joint refers to both of its solids, so it must not outlive either. The hinge's entry
    // stays, ready to be connected again.
    for (Hinge& hinge : hinges_)
        if (hinge.joint &&
            (&hinge.joint->getRigidBodyA() == body.solid.get() || &hinge.joint->getRigidBodyB() == body.solid.get()))
            Release(hinge);
    world_.removeRigidBody(body.solid.get());
    body.solid.reset();
}

void PhysicsWorld3D::Connect(Hinge& hinge) {
    if (hinge.joint) return;
    const HingeJoint& component = *hinge.component;
    const Body* own = Find(component.body_.Get());
    const Body* other = Find(component.connected_.Get());
    // A body that is not enabled has no entry; the hinge then waits and is tried again in each
    // simulated step. Between two kinematic bodies there is nothing to solve.
    if (!own || !other || (own->component->kinematic_ && other->component->kinematic_)) return;
    const auto frame = [](const Body& body, const HingeJoint::Mount& mount) {
        // From the node's space to that of the solid: a mount at y 2 under scale 1, with the
        // centre at y 0.5, lands at 1.5.
        return ToBullet(mount.position * body.scale - body.centre, mount.rotation);
    };
    hinge.joint = std::make_unique<btHingeConstraint>(*own->solid, *other->solid, frame(*own, component.own_),
                                                      frame(*other, component.other_));
    if (component.limits_.min <= component.limits_.max)
        hinge.joint->setLimit(glm::radians(component.limits_.min), glm::radians(component.limits_.max));
    // The flag turns off contacts between the two joined bodies.
    world_.addConstraint(hinge.joint.get(), true);
}

void PhysicsWorld3D::Release(Hinge& hinge) {
    if (hinge.joint) world_.removeConstraint(hinge.joint.get());
    hinge.joint.reset();
}

void PhysicsWorld3D::MoveNodes() {
    std::vector<const Body*> moving;
    for (const Body& body : bodies_)
        if (!body.component->kinematic_) moving.push_back(&body);
    // Parents first, or they would carry off the children that are already in place.
    std::ranges::stable_sort(moving, {}, [](const Body* body) { return DepthOf(body->component->GetNode()); });
    for (const Body* body : moving) {
        const btTransform& pose = body->solid->getCenterOfMassTransform();
        const btQuaternion turn = pose.getRotation();
        const Quat rotation = glm::normalize(Quat(turn.w(), turn.x(), turn.y(), turn.z()));
        Rigidbody& component = *body->component;
        component.GetNode().SetRotation(rotation);
        // Undoes the offset added in Prepare: a solid at (5, 1, 0) with a centre of (0, 1, 0) puts
        // the node back at (5, 0, 0).
        component.GetNode().SetPosition(FromBullet(pose.getOrigin()) - rotation * body->centre);
        // Prepare writes these into Bullet again, so without reading them back the speed gained
        // from gravity and contacts would be lost at each step.
        component.velocity = FromBullet(body->solid->getLinearVelocity());
        component.angularVelocity = glm::degrees(FromBullet(body->solid->getAngularVelocity()));
    }
}

void PhysicsWorld3D::ReportTriggers() {
    // All touches are gathered before any listener runs, since a listener may enable or disable
    // colliders and so change the list being walked.
    std::vector<Touch> touches;
    for (Collider* trigger : colliders_) {
        if (!trigger->trigger_ || !trigger->Body().detectCollisions_) continue;
        for (Collider* other : Overlapping(*ShapeOf(*trigger), PoseOf(*trigger), trigger->contactMask_))
            if (!other->trigger_ && other->body_ != trigger->body_) touches.emplace_back(trigger, other);
    }
    const std::vector<Touch> before = std::exchange(touches_, touches);
    for (const Touch& touch : touches) {
        // A listener may switch either collider off.
        const bool live =
            touch.first && touch.second && touch.first->IsActiveAndEnabled() && touch.second->IsActiveAndEnabled();
        // A pair already in the previous list is still inside and stays silent. One that was apart
        // for a step is reported anew.
        if (live && std::ranges::find(before, touch) == before.end())
            Faults::Guard("3D trigger", [&] { touch.first->OnTriggerEnter.Emit(*touch.second); });
    }
}

namespace Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, float distance, LayerMask mask, Triggers triggers) {
    return PhysicsWorld3D::Get().Raycast(ray, distance, mask, triggers);
}

std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, LayerMask mask) {
    // With both ends in one point, the capsule is a sphere.
    return OverlapCapsule(centre, centre, radius, mask);
}

std::vector<Collider*> OverlapCapsule(Vec3 from, Vec3 to, float radius, LayerMask mask) {
    const btVector3 ends[] = {ToBullet(from), ToBullet(to)};
    const btScalar radii[] = {radius, radius};
    // The ends are already world points, so the shape needs no pose of its own.
    return PhysicsWorld3D::Get().Overlapping(btMultiSphereShape(ends, radii, 2), btTransform::getIdentity(), mask);
}

}  // namespace Physics
