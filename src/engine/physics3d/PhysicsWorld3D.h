// The Bullet world behind the 3D physics components. Private to this folder.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    // Bullet's quaternion takes w last, while Quat's constructor, used in MoveNodes, takes it
    // first.
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

// Bullet only solves contacts and hinges. Queries and triggers test the shapes directly, so they never lag a step.
class PhysicsWorld3D {
public:
    PhysicsWorld3D();
    ~PhysicsWorld3D();
    static PhysicsWorld3D& Get();

    void Add(Rigidbody& body);
    void Add(Collider& collider) { colliders_.push_back(&collider); }
    // Only registers the hinge; its joint has to wait for Connect, when both bodies have their
    // solids.
    void Add(HingeJoint& hinge) { hinges_.push_back({&hinge}); }
    void Remove(Rigidbody& body);
    void Remove(Collider& collider);
    void Remove(HingeJoint& hinge);

    std::optional<RaycastHit> Raycast(const Ray& ray, float distance, LayerMask mask, Triggers triggers);
    std::vector<Collider*> Overlapping(const btConvexShape& shape, const btTransform& pose, LayerMask mask);

private:
    // The order of the members matters: they are destroyed from the last to the first, so the
    // solid goes before the shape it points to, and the shape before its parts.
    struct Body {
        Rigidbody* component;
        std::vector<std::shared_ptr<btConvexShape>> parts;
        std::unique_ptr<btCompoundShape> shape;
        std::unique_ptr<btRigidBody> solid;
        // What `solid` was made for. Its origin is the centre of mass, this far from the node's.
        Vec3 scale;
        int layer = 0;
        Vec3 centre;
    };
    // The entry lasts while the hinge is enabled; the joint is dropped and made again whenever one
    // of its solids is rebuilt.
    struct Hinge {
        HingeJoint* component;
        std::unique_ptr<btHingeConstraint> joint;
    };
    using Touch = std::pair<Ref<Collider>, Ref<Collider>>;

    static bool IsFound(const Collider& collider, LayerMask mask);
    static const std::shared_ptr<btConvexShape>& ShapeOf(Collider& collider);
    static btTransform PoseOf(const Collider& collider);

    void Step();
    void Prepare(Body& body);
    void Rebuild(Body& body);
    void Release(Body& body);
    void Connect(Hinge& hinge);
    void Release(Hinge& hinge);
    void MoveNodes();
    void ReportTriggers();
    Body* Find(const Rigidbody* component);

    // The world uses the four objects declared before it, so it has to be made last and destroyed
    // first.
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};

    // Destroyed before `world_`, which is why the destructor first takes the solids and joints out
    // of it.
    std::vector<Body> bodies_;
    // In the order of enabling, which overlap results and trigger reports follow.
    std::vector<Collider*> colliders_;
    std::vector<Hinge> hinges_;
    // The pairs found by the last trigger test, the trigger first, kept to tell a new touch from a
    // lasting one.
    std::vector<Touch> touches_;
};
