/*
 * Builds a small rig with looping, chained and one-shot clips and steps the world to check which
 * clip runs, what pose it gives and which events fire. Completed clips and timed events write to
 * one log, so a single string shows their order. Sampled poses follow from the key times, with
 * moves added to the node's rest position.
 */
#include "engine/animation/Animator.h"

#include "support/WorldTest.h"

namespace {

class AnimatorTest : public WorldTest {
protected:
    AnimatorTest() {
        // The rest position is set before any clip is added. Moves count from it, so an offset of
        // 40 ends at a height of 140.
        lid.SetAnchoredPosition({0, 100});
        animator.Add("Idle", 1).Loop().Scale(lid, {{0, 1}, {0.5f, 2}, {1, 1}});
        animator.Add("Open", 1)
            .Then("Idle")
            .Move(lid, {{0, {0, 0}}, {1, {0, 40}, Ease::Linear}})
            .Active(light, {{0, false}, {0.25f, true}})
            .At(0.25f, [this] { log += "burst "; });
        animator.Add("Drop", 0.5f).Move(lid, {{0, {0, 0}}, {0.5f, {0, -10}}});
        animator.SetDefault("Idle");
        animator.completed.Add(rig, [this](const std::string& name) { log += name + " "; });
    }

    Node& rig = root.AddChild("Rig");
    Node& lid = rig.AddChild("Lid");
    Node& light = rig.AddChild("Light", false);
    Animator& animator = rig.Add<Animator>();
    std::string log;
};

TEST_F(AnimatorTest, ATriggerPlaysItsClipFromTheRestPoseAndMovesOn) {
    RunFor(1.5f);
    // One and a half seconds into a loop of one second is its middle, where the scale peaks at 2.
    EXPECT_NEAR(lid.LocalScale().x, 2, 0.01f);
    animator.SetTrigger("Unknown");
    animator.SetTrigger("Open");
    RunFor(0.5f);
    // Open does not scale the lid, so the scale left by Idle has to return to 1. Halfway through
    // the move the lid stands at 100 + 20.
    EXPECT_EQ(lid.LocalScale().x, 1);
    EXPECT_NEAR(lid.AnchoredPosition().y, 120, 0.01f);
    EXPECT_TRUE(light.ActiveSelf());
    RunFor(0.6f);
    EXPECT_EQ(log, "Idle burst Open ");
    EXPECT_EQ(animator.Current(), "Idle");
    EXPECT_EQ(lid.AnchoredPosition().y, 100);
    EXPECT_FALSE(light.ActiveSelf());
}

TEST_F(AnimatorTest, AQueuedClipWaitsAndItsLastPoseIsHeldUntilDeactivation) {
    Time::SetScale(0);
    animator.Queue("Drop");
    RunFor(2);
    // With time stopped the idle loop never reaches its end, so the queued clip cannot begin until
    // the animator runs unscaled.
    EXPECT_EQ(log, "");
    animator.unscaled = true;
    RunFor(2);
    EXPECT_EQ(log, "Idle Drop ");
    EXPECT_EQ(lid.AnchoredPosition().y, 90);
    // The finished clip holds the lid at 90. Only deactivation restores the rest pose and the
    // default clip.
    rig.SetActive(false);
    rig.SetActive(true);
    EXPECT_EQ(lid.AnchoredPosition().y, 100);
    EXPECT_EQ(animator.Current(), "Idle");
}

TEST_F(AnimatorTest, BoolsAndEventsChangeTheClipAndALostNodeIsSkipped) {
    animator.SetBool("Open", true);
    EXPECT_EQ(animator.Current(), "Open");
    animator.SetBool("Open", false);
    EXPECT_EQ(animator.Current(), "Idle");

    // Both events are due at the same moment, but the first changes the clip, so the second must
    // not fire. Cut is never completed and does not appear in the log.
    animator.Add("Cut", 1).At(0.1f, [this] { animator.Play("Drop"); }).At(0.1f, [this] { log += "late "; });
    animator.Play("Cut");
    // Drop moves the lid, which is now gone. The clip has to run to its end all the same.
    lid.Destroy();
    RunFor(1);
    EXPECT_EQ(log, "Drop ");
}

TEST_F(AnimatorTest, AFloatSetsTheSpeedOfAClipThatFollowsIt) {
    animator.Add("Spin", 1).SpeedFrom("Pace").Rotate(lid, {{0, 0}, {1, 90, Ease::Linear}});
    animator.SetFloat("Pace", 2);
    animator.Play("Spin");
    RunFor(0.25f);
    // At speed 2 a quarter of a second covers half the clip, hence 45 of 90 degrees. Speed 0 then
    // freezes that pose.
    EXPECT_NEAR(lid.LocalEuler().z, 45, 0.5f);
    animator.SetFloat("Pace", 0);
    RunFor(1);
    EXPECT_NEAR(lid.LocalEuler().z, 45, 0.5f);
}

}  // namespace
