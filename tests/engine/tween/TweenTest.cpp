/*
 * Runs tweens for set times and compares positions, scales and the order of callbacks. Say makes a
 * callback that appends a letter to a shared string, which then shows which callbacks ran and in
 * what order. Slide is linear, so its position at a given time can be worked out by hand. RunFor
 * lets time pass in ordinary frames, while world.Step takes one long step.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Faults.h"
#include "support/WorldTest.h"

namespace {

class TweenTest : public WorldTest {
protected:
    Callback<> Say(char letter) {
        return [this, letter] { said += letter; };
    }
    Tween Slide(float to, float seconds) { return Tweens::LocalMoveX(node, to, seconds).SetEase(Ease::Linear); }
    float X() const { return node.LocalPosition().x; }

    Node& node = root.AddChild("Node");
    std::string said;
};

constexpr float kClose = 1e-3f;

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsOnTime) {
    const Tween tween = Tweens::LocalMoveX(node, 10, 1).Delay(0.5f);
    tween.OnStart(Say('s')).OnComplete(Say('c')).OnKill(Say('k'));
    RunFor(0.25f);
    // Moved during the delay, so the tween starts from 2. Halfway through, the default ease has
    // covered 0.75 of the 8 units: 2 + 6 = 8. Only x is written, so y stays 7.
    node.SetLocalPosition({2, 7, 0});
    RunFor(0.75f);
    EXPECT_NEAR(X(), 8, kClose);
    EXPECT_EQ(said, "s");
    RunFor(0.5f);
    EXPECT_EQ(node.LocalPosition(), Vec3(10, 7, 0));
    EXPECT_EQ(said, "sck");
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, LoopsAndModifiers) {
    struct Case {
        std::function<void(Tween)> set;
        float afterOneAndAQuarter, atLast;
    };
    // Each goes from 1 to 5 in a second and is looked at after 1.25. A plain second loop is at 2,
    // Yoyo is on its way back at 4, and Incremental has gone on from 5 to 6. With From the node
    // waits at the far value and ends at 1. SpeedBased reads the 1 as units per second, so it is
    // at 2.25 and needs 4 seconds.
    const Case cases[] = {
        {[](Tween t) { t.Loops(2); }, 2, 5},
        {[](Tween t) { t.Loops(2, LoopType::Yoyo); }, 4, 1},
        {[](Tween t) { t.Loops(3, LoopType::Incremental); }, 6, 13},
        {[](Tween t) { t.Relative().Delay(0.75f); }, 3.5f, 6},
        {[](Tween t) { t.From().Delay(2); }, 5, 1},
        {[](Tween t) { t.From().Relative().Delay(2); }, 6, 1},
        {[](Tween t) { t.SpeedBased(); }, 2.25f, 5},
    };
    for (const Case& test : cases) {
        node.SetLocalPosition({1, 0, 0});
        test.set(Slide(5, 1));
        RunFor(1.25f);
        EXPECT_NEAR(X(), test.afterOneAndAQuarter, kClose);
        RunFor(3);
        EXPECT_NEAR(X(), test.atLast, kClose);
    }
}

TEST_F(TweenTest, OnlyUnscaledTimeRunsInAPause) {
    Time::SetScale(0);
    Slide(1, 0.1f).OnComplete(Say('a'));
    Tweens::Scale(node, 2, 0.1f).Unscaled().OnComplete(Say('b'));
    // A delayed call ignores the pause unless told to follow scaled time.
    Tweens::DelayedCall(node, 0.2f, Say('c'));
    Tweens::DelayedCall(node, 0.2f, Say('d')).Unscaled(false);
    RunFor(1);
    EXPECT_EQ(said, "bc");
}

TEST_F(TweenTest, ASequenceKeepsItsOrderThroughLoopsAndLongFrames) {
    // One round takes 0.5: slide to 0.1, scale to 0.2, pause to 0.3, d, then the second slide. At
    // 0.4 that is halfway from 4 to 8.
    Tweens::Sequence(node)
        .AppendCallback(Say('a'))
        .Append(Slide(4, 0.1f).OnComplete(Say('b')))
        .Join(Tweens::Scale(node, 2, 0.2f).OnComplete(Say('c')))
        .AppendInterval(0.1f)
        .AppendCallback(Say('d'))
        .Append(Slide(8, 0.2f))
        .Loops(2)
        .OnComplete(Say('!'));
    RunFor(0.4f);
    EXPECT_NEAR(X(), 6, kClose);
    // Crosses into the second round at 0.05, where the first slide has begun again from 0 and is
    // halfway to 4.
    world.Step(0.15f);
    EXPECT_NEAR(X(), 2, kClose);
    EXPECT_LT(node.LocalScale().x, 2);
    world.Step(0.3f);
    world.Step(0.3f);
    EXPECT_EQ(said, "abcdabcd!");
    EXPECT_EQ(X(), 8);
}

TEST_F(TweenTest, KillsByTargetIdAndOwner) {
    Node& other = root.AddChild("Other");
    Slide(5, 1).OnComplete(Say('a'));
    Tweens::DelayedCall(node, 0.5f, Say('b'));
    Tweens::Scale(other, 3, 1).Id("grow").OnComplete(Say('c'));
    Tweens::MoveY(other, 3, 1).OnComplete(Say('d')).OnKill(Say('e'));
    Tweens::Sequence(node).Target(root).Append(Tweens::MoveX(other, 1, 1)).AppendCallback(Say('f'));
    // Only the slide counts: the delayed call merely belongs to the node, and the sequence was
    // given another target.
    EXPECT_EQ(Tweens::Kill(node), 1);
    EXPECT_EQ(Tweens::KillId("grow", true), 1);
    EXPECT_EQ(other.LocalScale(), Vec3(3));
    // The move on this node ends with it, calling neither OnComplete nor OnKill, but the sequence
    // still gets to f.
    other.Destroy();
    RunFor(2);
    EXPECT_EQ(said, "cbf");
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, CallbacksMayKillRestartAndThrow) {
    // Named first because its own callback kills it; neither x may follow.
    const Tween sequence = Tweens::Sequence(node);
    sequence.AppendCallback([&] { sequence.Kill(); }).AppendCallback(Say('x')).OnComplete(Say('x'));
    const Tween twice = Slide(1, 0.1f);
    twice.OnComplete([&] {
        said += 'a';
        // Restarts only the first time, or it would never end.
        if (said == "a") twice.Restart();
    });
    Tweens::Sequence(node)
        .AppendInterval(0.5f)
        .AppendCallback([] { throw std::runtime_error("oops"); })
        .AppendCallback(Say('b'));
    RunFor(1);
    EXPECT_EQ(said, "aab");
    EXPECT_EQ(Faults::Take().size(), 1u);
}

TEST_F(TweenTest, AKeptTweenRewindsAndPlaysAgain) {
    int count = 0;
    // A float cannot hold 100000001, so the value must not be rounded through one. AutoKill(false)
    // keeps the tween after its end for the rewind.
    const Tween tween = Tweens::Int(node, 5, 100000001, 0.5f, [&](int value) { count = value; }).AutoKill(false);
    RunFor(1);
    EXPECT_EQ(count, 100000001);
    tween.Rewind();
    // Rewinding also stops it: 5 stays until Play.
    RunFor(1);
    EXPECT_EQ(count, 5);
    tween.Play();
    RunFor(1);
    EXPECT_TRUE(tween.IsComplete());
}

TEST_F(TweenTest, TurnsTakeTheShortWayUnlessToldOtherwise) {
    // The short way to 340 is 20 degrees back, so halfway is -10, read as 350.
    Tweens::LocalRotate(node, {0, 0, 340}, 1).SetEase(Ease::Linear);
    RunFor(0.5f);
    EXPECT_NEAR(node.LocalEuler().z, 350, 0.01f);
    RunFor(0.5f);
    // From 340 on to 900 is 560 degrees; a quarter of that leads to 480, which reads as 120.
    Tweens::LocalRotate(node, {0, 0, 900}, 1, RotateMode::Beyond360).SetEase(Ease::Linear);
    RunFor(0.25f);
    EXPECT_NEAR(node.LocalEuler().z, 120, 0.01f);
}

TEST_F(TweenTest, PunchesShakesJumpsAndPaths) {
    Tweens::PunchScale(node, Vec3(0.5f), 0.2f);
    Tweens::ShakePosition(node, 0.5f);
    RunFor(0.1f);
    EXPECT_GT(node.LocalScale().x, 1.3f);
    EXPECT_GT(glm::length(node.LocalPosition()), 0.1f);
    RunFor(0.4f);
    EXPECT_EQ(node.LocalScale(), Vec3(1));
    EXPECT_EQ(node.LocalPosition(), Vec3(0));

    Tweens::Jump(node, {4, 0, 0}, 3, 1, 1);
    RunFor(0.5f);
    EXPECT_NEAR(glm::distance(node.Position(), Vec3(2, 3, 0)), 0, kClose);
    RunFor(0.5f);
    // Starts at x 4: 1 unit along, none for the repeated point, 3 up. Half of those 4 units ends 1
    // up.
    Tweens::Path(node, {{5, 0, 0}, {5, 0, 0}, {5, 3, 0}}, 1).SetEase(Ease::Linear);
    RunFor(0.5f);
    EXPECT_NEAR(glm::distance(node.Position(), Vec3(5, 1, 0)), 0, kClose);
}

}  // namespace
