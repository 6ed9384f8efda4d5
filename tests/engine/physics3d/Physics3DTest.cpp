/*
 * Checks ray and overlap queries, triggers, resting bodies and hinges in the 3D physics world.
 * Things are placed by At under the root. Queries run straight after a change, without a frame
 * between, while the body tests let seconds pass first.
 */
#include <gmock/gmock.h>

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "support/WorldTest.h"

namespace {

struct Physics3DTest : WorldTest {
    Node& At(Vec3 position, int layer = 0) {
        Node& node = root.AddChild("Thing");
        node.SetPosition(position);
        node.SetLayer(layer);
        return node;
    }
};

TEST_F(Physics3DTest, QueriesSeeTheNearestColliderWhereItsNodeStandsNow) {
    Collider& far = At({0, 0, 9}, 3).Add<BoxCollider>(Vec3(2));
    Collider& near = At({0, 0, 5}).Add<CapsuleCollider>(0.5f, 2);
    Collider& trigger = At({0, 0, 2}).Add<SphereCollider>(0.5f).SetTrigger(true);
    const Ray ray{{}, Axis::Forward};

    EXPECT_EQ(Physics::Raycast(ray, 20)->collider, &trigger);
    EXPECT_NEAR(Physics::Raycast(ray, 20, Physics::kAllLayers, Triggers::Ignore)->distance, 4.5f, 0.02f);
    // The far box is 2 deep around z 9, so its face at z 8 is out of reach. Scaled by 3 it comes
    // to z 6.
    EXPECT_FALSE(Physics::Raycast(ray, 7, MaskOf(3)));
    far.GetNode().SetLocalScale(3);
    EXPECT_NEAR(Physics::Raycast(ray, 7, MaskOf(3))->point.z, 6, 0.02f);

    EXPECT_THAT(Physics::OverlapSphere({0, 0, 5}, 0.5f), testing::ElementsAre(&near));
    // The capsule reaches z 4.6, just into near, which starts at 4.5. Near is listed first
    // although the trigger is closer, so the order is not by distance.
    EXPECT_THAT(Physics::OverlapCapsule({}, {0, 0, 4.2f}, 0.4f), testing::ElementsAre(&near, &trigger));
    near.SetEnabled(false);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 5}, 0.5f).empty());
}

TEST_F(Physics3DTest, ABodyFallsThroughATriggerOnceAndRestsOnTheGround) {
    At({0, -0.5f, 0}).Add<BoxCollider>(Vec3(10, 1, 10));
    int entries = 0;
    At({0, 3, 0}).Add<BoxCollider>(Vec3(1)).SetTrigger(true).OnTriggerEnter.Add(root, [&](Collider&) { ++entries; });
    Node& ball = At({0, 5, 0});
    ball.Add<Rigidbody>();
    ball.Add<SphereCollider>(0.5f, Vec3(0, 0.25f, 0));
    RunFor(3);
    EXPECT_EQ(entries, 1);
    // The sphere sits 0.25 off the node and the ball may turn, so its centre is worked out through
    // the node.
    EXPECT_NEAR(ball.TransformPoint({0, 0.25f, 0}).y, 0.5f, 0.05f);
}

TEST_F(Physics3DTest, AHingeHoldsItsAnchorAndItsLimits) {
    Node& post = At({0, 5, 0});
    Rigidbody& fixed = post.Add<Rigidbody>(1, true);
    Node& arm = post.AddChild("Arm");
    arm.Add<Rigidbody>();
    arm.Add<BoxCollider>(Vec3(2, 0.2f, 0.2f), Vec3(1, 0, 0));
    arm.Add<HingeJoint>(fixed, Vec3(), Axis::Forward, HingeLimits{-30, 30});
    RunFor(3);
    EXPECT_LT(glm::distance(arm.Position(), post.Position()), 0.02f);
    // The arm's weight lies to one side and turns it down to the limit; -30 degrees read as 330.
    EXPECT_NEAR(arm.EulerAngles().z, 330, 2);

    fixed.DestroyComponent();
    RunFor(1);
    EXPECT_LT(arm.Position().y, 2);
}

}  // namespace
