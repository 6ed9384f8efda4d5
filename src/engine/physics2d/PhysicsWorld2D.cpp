/*
 * Runs the Box2D simulation for the enabled bodies, colliders and hinges, and answers overlap and
 * ray queries. In the physics phase a step brings bodies and joints up to date, lets Box2D solve,
 * and then reports contacts; in the animation phase the poses are shown on the nodes. Box2D's
 * callbacks only record touches and arrivals while the step runs, and the events go out after it,
 * when listeners can change the world. Queries do not use Box2D's own tree but test each
 * collider's shapes directly.
 */
#include "engine/physics2d/PhysicsWorld2D.h"

#include <algorithm>

#include "engine/physics2d/Physics2D.h"
#include "engine/scene/Faults.h"
#include "engine/scene/Frame.h"
#include "engine/scene/PerRun.h"

namespace {

// Above Box2D's usual 8 and 3, so that chains do not stretch.
constexpr int kVelocityIterations = 16;
constexpr int kPositionIterations = 8;

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

bool IsOn(const Collider2D& collider, LayerMask mask) {
    return mask & MaskOf(collider.GetNode().Layer());
}

void Report(Collider2D& to, const Contact2D& contact) {
    // A solid collider hears nothing of a trigger it enters; the trigger alone is told.
    if (contact.other.IsTrigger()) return;
    Faults::Guard("2D contact", [&] { (to.IsTrigger() ? to.OnTriggerEnter : to.OnCollisionEnter).Emit(contact); });
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D() {
    Frame::On(Phase::Physics).Add(Owner::Run(), [this] { Step(); });
    Frame::On(Phase::Animation).Add(Owner::Run(), [this] { ShowPoses(); });
}

PhysicsWorld2D& PhysicsWorld2D::Get() {
    return PerRun<PhysicsWorld2D>();
}

b2World& PhysicsWorld2D::Box2D() {
    // The world is made on demand, and again after the last body has left, so the listeners have
    // to be set here each time.
    if (!world_) {
        world_ = std::make_unique<b2World>(ToBox2D(Physics2D::kGravity));
        world_->SetContactFilter(this);
        world_->SetContactListener(this);
        world_->SetDestructionListener(this);
    }
    return *world_;
}

void PhysicsWorld2D::Remove(Rigidbody2D& body) {
    // The body's pointer is cleared before Box2D destroys the body. Box2D then calls EndContact
    // for its touches and SayGoodbye for its joints, which clears the records kept here.
    if (body.body_) world_->DestroyBody(std::exchange(body.body_, nullptr));
    std::erase(bodies_, &body);
    // Box2D's order of solving depends on its history: a fresh world makes a scene play alike whatever came before.
    if (bodies_.empty()) world_.reset();
}

void PhysicsWorld2D::Remove(Collider2D& collider) {
    // An ignored pair is listed on both sides, so the others must forget this collider too, or
    // they would keep a dangling pointer.
    for (Collider2D* other : std::exchange(collider.ignored_, {})) std::erase(other->ignored_, &collider);
    std::erase(colliders_, &collider);
}

void PhysicsWorld2D::Remove(HingeJoint2D& hinge) {
    if (hinge.joint_) world_->DestroyJoint(std::exchange(hinge.joint_, nullptr));
    std::erase(hinges_, &hinge);
}

void PhysicsWorld2D::Ignore(Collider2D& a, Collider2D& b, bool ignore) {
    // The lists are cleared when a collider is disabled, so a disabled one must not enter them.
    if (&a == &b || !a.IsActiveAndEnabled() || !b.IsActiveAndEnabled()) return;
    // A pair already in the wanted state is left alone, which keeps duplicates out of the lists.
    if (ignore == (std::ranges::find(a.ignored_, &b) != a.ignored_.end())) return;
    if (ignore) {
        a.ignored_.push_back(&b);
        b.ignored_.push_back(&a);
    } else {
        std::erase(a.ignored_, &b);
        std::erase(b.ignored_, &a);
    }
    // Box2D does not ask the filter again about an existing contact unless its fixtures are
    // flagged.
    Refilter(a);
    Refilter(b);
}

void PhysicsWorld2D::Refilter(Collider2D& collider) {
    b2Body* body = collider.Body().body_;
    if (!body) return;
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->Refilter();
    body->SetAwake(true);
}

bool PhysicsWorld2D::Overlaps(Collider2D& collider, Vec2 centre, float radius) {
    const b2Body* body = collider.Body().Synced();
    // Comparing distances first spares the exact test: with a reach of 2 and a radius of 0.5, a
    // body 3 away is out. The body is null while its component is not enabled.
    if (!body || glm::distance(FromBox2D(body->GetPosition()), centre) > collider.reach_ + radius) return false;
    b2CircleShape probe;
    probe.m_radius = radius;
    // A point query arrives here as a circle of radius 0.
    const b2Transform probePose(ToBox2D(centre), b2Rot(0));
    return std::ranges::any_of(collider.shapes_, [&](const auto& shape) {
        return b2TestOverlap(shape.get(), 0, &probe, 0, body->GetTransform(), probePose);
    });
}

std::vector<Collider2D*> PhysicsWorld2D::Overlapping(Vec2 centre, float radius, LayerMask mask) {
    std::vector<Collider2D*> found;
    for (Collider2D* collider : colliders_)
        if (IsOn(*collider, mask) && Overlaps(*collider, centre, radius)) found.push_back(collider);
    return found;
}

Collider2D* PhysicsWorld2D::FirstAlong(const Ray& ray, float distance, LayerMask mask) {
    // A ray parallel to the planes of the colliders has no single crossing with them, and the
    // division below would be by zero.
    if (ray.direction.z == 0) return nullptr;
    Collider2D* first = nullptr;
    for (Collider2D* collider : colliders_) {
        if (!IsOn(*collider, mask)) continue;
        const float along = (collider->GetNode().Position().z - ray.origin.z) / ray.direction.z;
        if (along < 0 || along >= distance || !Overlaps(*collider, ray.At(along), 0)) continue;
        first = collider;
        // Each hit shortens the ray, so a later collider must be strictly nearer to replace it; at
        // equal distance the one enabled first stays.
        distance = along;
    }
    return first;
}

void PhysicsWorld2D::Step() {
    if (bodies_.empty()) return;
    // Syncing has to come first: it creates missing bodies, which RememberPose reads and the
    // hinges need for connecting. The pose is kept before the step so that frames can blend from
    // it to the new one.
    for (Rigidbody2D* body : bodies_) {
        body->Synced();
        body->RememberPose();
    }
    for (HingeJoint2D* hinge : hinges_) hinge->Connect();
    world_->Step(Time::kFixedStep, kVelocityIterations, kPositionIterations);
    ReportArrivals();
    ReportStays();
}

void PhysicsWorld2D::ShowPoses() {
    const float fraction = Time::FixedFraction();
    for (Rigidbody2D* body : bodies_) body->ShowPose(fraction);
}

void PhysicsWorld2D::ReportArrivals() {
    for (const Arrival& arrival : std::exchange(arrivals_, {})) {
        // A listener may switch either collider off.
        const auto live = [&] {
            return arrival.a && arrival.b && arrival.a->IsActiveAndEnabled() && arrival.b->IsActiveAndEnabled();
        };
        // The relative velocity is b's as seen from a, so it is negated for b. If a moves at 2
        // towards a resting b, a is told -2 and b is told 2.
        if (live()) Report(*arrival.a, {*arrival.b, arrival.velocityB, arrival.relativeVelocity});
        if (live()) Report(*arrival.b, {*arrival.a, arrival.velocityA, -arrival.relativeVelocity});
    }
}

void PhysicsWorld2D::ReportStays() {
    // A listener that disables a collider changes `touches_` through EndContact, so the pairs are
    // copied out before any event is emitted.
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> stays;
    for (const Touch& touch : touches_) {
        if (touch.a->trigger_) stays.emplace_back(touch.a, touch.b);
        if (touch.b->trigger_) stays.emplace_back(touch.b, touch.a);
    }
    for (const auto& stay : stays)
        if (stay.first && stay.second)
            Faults::Guard("2D trigger", [&] { stay.first->OnTriggerStay.Emit(*stay.second); });
}

bool PhysicsWorld2D::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const Collider2D& a = *ColliderOf(fixtureA);
    const Collider2D& b = *ColliderOf(fixtureB);
    if (a.trigger_ && b.trigger_) return false;
    // A mask is asked only about a solid partner. For a solid a and a trigger b, just b's mask
    // decides.
    if (!b.trigger_ && !IsOn(b, a.contactMask_)) return false;
    if (!a.trigger_ && !IsOn(a, b.contactMask_)) return false;
    // One list is enough, as Ignore writes to both.
    return std::ranges::find(a.ignored_, &b) == a.ignored_.end();
}

std::vector<PhysicsWorld2D::Touch>::iterator PhysicsWorld2D::FindTouch(const Collider2D* a, const Collider2D* b) {
    return std::ranges::find_if(
        touches_, [&](const Touch& touch) { return (touch.a == a && touch.b == b) || (touch.a == b && touch.b == a); });
}

void PhysicsWorld2D::BeginContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    // Further parts of a known pair only raise the count. A capsule whose three parts all touch
    // one box gives a count of 3 but a single arrival.
    if (const auto touch = FindTouch(a, b); touch != touches_.end()) {
        ++touch->parts;
        return;
    }
    touches_.push_back({a, b, 1});

    const b2Body* bodyA = contact->GetFixtureA()->GetBody();
    const b2Body* bodyB = contact->GetFixtureB()->GetBody();
    b2Vec2 relative = bodyB->GetLinearVelocity() - bodyA->GetLinearVelocity();
    // Contacts with a sensor have no manifold points, so the velocities of the centres have to do.
    // With a point, spin counts as well.
    if (contact->GetManifold()->pointCount > 0) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        relative = bodyB->GetLinearVelocityFromWorldPoint(manifold.points[0]) -
                   bodyA->GetLinearVelocityFromWorldPoint(manifold.points[0]);
    }
    arrivals_.push_back(
        {a, b, FromBox2D(bodyA->GetLinearVelocity()), FromBox2D(bodyB->GetLinearVelocity()), FromBox2D(relative)});
}

void PhysicsWorld2D::EndContact(b2Contact* contact) {
    const auto touch = FindTouch(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
    // The pair ends with its last touching part. The entry must exist: each end follows a begin
    // that counted it.
    if (--touch->parts == 0) touches_.erase(touch);
    // What rested on the other must not sleep on in mid-air.
    contact->GetFixtureA()->GetBody()->SetAwake(true);
    contact->GetFixtureB()->GetBody()->SetAwake(true);
}

void PhysicsWorld2D::SayGoodbye(b2Joint* joint) {
    // Box2D calls this when a joint dies with one of its bodies. Clearing the pointer prevents a
    // second destruction and lets the hinge connect again in a later step.
    reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer)->joint_ = nullptr;
}

namespace Physics2D {

std::vector<Collider2D*> OverlapCircleAll(Vec2 centre, float radius, LayerMask mask) {
    return PhysicsWorld2D::Get().Overlapping(centre, radius, mask);
}

std::vector<Collider2D*> OverlapPointAll(Vec2 point, LayerMask mask) {
    return OverlapCircleAll(point, 0, mask);
}

Collider2D* OverlapCircle(Vec2 centre, float radius, LayerMask mask) {
    const auto found = OverlapCircleAll(centre, radius, mask);
    return found.empty() ? nullptr : found.front();
}

Collider2D* OverlapPoint(Vec2 point, LayerMask mask) {
    return OverlapCircle(point, 0, mask);
}

Collider2D* GetRayIntersection(const Ray& ray, float distance, LayerMask mask) {
    return PhysicsWorld2D::Get().FirstAlong(ray, distance, mask);
}

void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    PhysicsWorld2D::Get().Ignore(a, b, ignore);
}

}  // namespace Physics2D
