// The Box2D world behind the 2D physics components. Private to this folder.
#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

inline b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.x, vector.y};
}
inline Vec2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

// Components register here when enabled and leave when disabled. The lists hold plain pointers and
// own nothing, so a component that stayed in them past its life would be read by the next step or
// query.
class PhysicsWorld2D : b2ContactFilter, b2ContactListener, b2DestructionListener {
public:
    PhysicsWorld2D();
    static PhysicsWorld2D& Get();

    b2World& Box2D();

    void Add(Rigidbody2D& body) { bodies_.push_back(&body); }
    void Add(Collider2D& collider) { colliders_.push_back(&collider); }
    void Add(HingeJoint2D& hinge) { hinges_.push_back(&hinge); }
    void Remove(Rigidbody2D& body);
    void Remove(Collider2D& collider);
    void Remove(HingeJoint2D& hinge);

    void Ignore(Collider2D& a, Collider2D& b, bool ignore);
    std::vector<Collider2D*> Overlapping(Vec2 centre, float radius, LayerMask mask);
    Collider2D* FirstAlong(const Ray& ray, float distance, LayerMask mask);

private:
    // Two colliders in contact, and through how many pairs of their parts.
    struct Touch {
        Collider2D* a;
        Collider2D* b;
        // BeginContact raises this and EndContact lowers it; at 0 the entry goes.
        int parts;
    };
    struct Arrival {
        // References rather than plain pointers, because a listener may destroy a collider before
        // its turn to be reported.
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        Vec2 velocityA;
        Vec2 velocityB;
        // The velocity of b less that of a, at the touching point if there is one.
        Vec2 relativeVelocity;
    };

    void Step();
    void ShowPoses();
    void ReportArrivals();
    void ReportStays();
    static bool Overlaps(Collider2D& collider, Vec2 centre, float radius);
    static void Refilter(Collider2D& collider);
    // Matches the pair in either order, and gives the end of `touches_` if it is not there.
    std::vector<Touch>::iterator FindTouch(const Collider2D* a, const Collider2D* b);

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    // Null until a body is first created, and again once the last one is removed.
    std::unique_ptr<b2World> world_;
    std::vector<Rigidbody2D*> bodies_;
    // The order of enabling, which is also the order of query results.
    std::vector<Collider2D*> colliders_;
    std::vector<HingeJoint2D*> hinges_;
    std::vector<Touch> touches_;
    // Filled during a step and emptied by the reports right after it.
    std::vector<Arrival> arrivals_;
};
