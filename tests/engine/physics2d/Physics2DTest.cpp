/*
 * Drops capsules and casts rays in a 2D physics world to check drawing, contacts, ignored pairs
 * and queries. Falling bodies come from Plank, and Floor has its top at y 0, so expected heights
 * can be read off directly. The falling tests let time pass first; the ray test asks at once,
 * without a frame in between.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "support/WorldTest.h"

namespace {

class Physics2DTest : public WorldTest {
protected:
    Node& At(Vec3 position) {
        Node& node = root.AddChild("Body");
        node.SetPosition(position);
        return node;
    }
    Collider2D& Plank(float y) {
        Node& node = At({0, y, 0});
        node.Add<Rigidbody2D>();
        return node.Add<CapsuleCollider2D>(1, 0.25f);
    }
    Collider2D& Floor() { return At({0, -0.5f, 0}).Add<BoxCollider2D>(Vec2(10, 1)); }
};

TEST_F(Physics2DTest, AFallIsDrawnSmoothlyAlthoughFramesAndStepsDiffer) {
    const Node& node = Plank(0).GetNode();
    RunFor(1);
    float lastDrop = 0;
    for (int frame = 0; frame < 12; ++frame) {
        const float before = node.Position().y;
        Frames(1);
        const float drop = before - node.Position().y;
        // The first drop has nothing to be compared with.
        if (frame > 0) {
            EXPECT_NEAR(drop, lastDrop, 0.005f);
        }
        lastDrop = drop;
    }
    // A node that stands still would pass the comparisons above, so the speed is checked too.
    EXPECT_GT(lastDrop, 0.15f);
}

TEST_F(Physics2DTest, APairIsReportedOnceAndASleeperFallsWhenItsSupportGoes) {
    Collider2D& floor = Floor();
    Collider2D& plank = Plank(1);
    int hits = 0;
    // The comparison adds 0 or 1, so slow touches are not counted.
    floor.OnCollisionEnter.Add(floor, [&](const Contact2D& contact) { hits += contact.relativeVelocity.y < -3; });
    RunFor(3);
    EXPECT_EQ(hits, 1);
    EXPECT_NEAR(plank.Body().Position().y, 0.25f, 0.02f);

    floor.SetEnabled(false);
    RunFor(0.5f);
    EXPECT_LT(plank.Body().Position().y, -0.5f);
}

TEST_F(Physics2DTest, IgnoringLastsUntilAColliderIsSwitchedOff) {
    Collider2D& floor = Floor();
    Collider2D& passing = Plank(1);
    Collider2D& landing = Plank(3);
    Physics2D::IgnoreCollision(floor, passing);
    Physics2D::IgnoreCollision(floor, landing);
    // Switching a collider off drops its ignored pairs; passing keeps its own and falls through.
    landing.SetEnabled(false);
    landing.SetEnabled(true);
    RunFor(2);
    EXPECT_LT(passing.Body().Position().y, -5);
    EXPECT_GT(landing.Body().Position().y, 0);
}

TEST_F(Physics2DTest, ARayFindsTheNearestColliderWhereItsNodeIsNow) {
    Collider2D& back = At({0, 0, 2}).Add<CircleCollider2D>(1).SetTrigger(true);
    Collider2D& front = At({0, 0, 1}).Add<CircleCollider2D>(0.2f);
    const Ray ray{{0, 0, -5}, Axis::Forward};
    EXPECT_EQ(Physics2D::GetRayIntersection(ray, 10, ~0u), &front);
    front.GetNode().SetPosition({1, 0, 1});
    EXPECT_EQ(Physics2D::GetRayIntersection(ray, 10, ~0u), &back);
    // Six units from z -5 reach z 1, and the remaining circle lies at z 2.
    EXPECT_EQ(Physics2D::GetRayIntersection(ray, 6, ~0u), nullptr);
}

}  // namespace
