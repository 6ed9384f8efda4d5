/*
 * Checks the life of nodes and components: loading scenes, the order of hooks, routines, events,
 * destruction and anchors. Probe writes to a shared trace as its hooks and routines run, so a test
 * can compare the exact order of what happened. AddStarted gives a probe whose creation is already
 * over and out of the trace. A test then causes a change, runs frames and compares the trace, or
 * takes the collected exceptions from Faults.
 */
#include <gmock/gmock.h>

#include "engine/scene/Faults.h"
#include "engine/tween/Tween.h"
#include "support/WorldTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Trace = std::vector<std::string>;

class Probe : public Component {
public:
    Probe(Trace& trace, std::string name) : trace_(trace), name_(std::move(name)) {}

    // Notes before each wait, and also waits after the last note. Count(2) notes at 0 and 1 second
    // and ends at 2.
    Routine Count(int times) {
        for (int i = 0; i < times; ++i) {
            Note("count");
            co_await Seconds(1);
        }
    }
    Routine CountThenFail() {
        co_await Count(2);
        throw std::runtime_error("boom");
    }
    // Runs on after the node is destroyed, up to the next wait, and is not resumed from there.
    // Note reads the probe's members, so the probe must stay in memory until then.
    Routine DestroyOwnNode() {
        GetNode().DestroyNow();
        Note("still here");
        co_await NextFrame();
        Note("never");
    }
    void Hear(int value) { Note(std::to_string(value)); }

    // Called in every Update even when a test has set nothing, so an empty Callback must do
    // nothing.
    Callback<> onUpdate;

private:
    void Note(const std::string& what) { trace_.push_back(name_ + " " + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { onUpdate(); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Trace& trace_;
    std::string name_;
};

class Scene : public WorldTest {
protected:
    // The frame lets the new probe be created, enabled and started. Clearing empties the trace for
    // all probes, so earlier entries are lost too.
    Probe& AddStarted(const std::string& name) {
        Probe& probe = root.AddChild(name).Add<Probe>(trace, name);
        Frames(1);
        trace.clear();
        return probe;
    }

    Trace trace;
};

TEST_F(Scene, CreatesEverythingBeforeAnyStartAndSkipsWhatIsInactive) {
    Scenes::Register("Main", [&](Node& scene) {
        scene.AddChild("a").Add<Probe>(trace, "a");
        scene.AddChild("hidden", false).Add<Probe>(trace, "hidden");
        scene.AddChild("b").Add<Probe>(trace, "b");
        EXPECT_TRUE(trace.empty());
    });
    const auto load = Scenes::Load(0, LoadMode::Single);
    EXPECT_FALSE(load->isDone);
    Frames(1);
    EXPECT_THAT(trace, ElementsAre("a create", "a enable", "b create", "b enable", "a start", "b start"));

    trace.clear();
    Scenes::Unload(load->scene);
    Frames(1);
    // Each probe is disabled and destroyed before the next one's turn. The hidden one was never
    // created, so it has nothing to undo.
    EXPECT_THAT(trace, ElementsAre("a disable", "a destroy", "b disable", "b destroy"));
}

TEST_F(Scene, AFailedLoadLeavesTheRunningSceneAlone) {
    Scenes::Register("Good", [](Node&) {});
    Scenes::Register("Bad", [&](Node& scene) {
        scene.Add<Probe>(trace, "half");
        // Thrown after the probe was added: none of its hooks may run, and the scene loaded just
        // before stays active.
        throw std::runtime_error("torn");
    });
    const auto good = Scenes::Load("Good", LoadMode::Single);
    const auto bad = Scenes::Load("Bad", LoadMode::Single);
    Frames(1);
    EXPECT_EQ(bad->error, "torn");
    EXPECT_EQ(good->scene, &Scenes::Active());
    EXPECT_TRUE(trace.empty());
}

TEST_F(Scene, AnExceptionEndsOnlyItsOwnHook) {
    int updates = 0;
    Probe& faulty = AddStarted("a");
    AddStarted("b").onUpdate = [&] { ++updates; };
    // Using an empty Ref throws; b must still get its update in the same frame.
    faulty.onUpdate = [] { Ref<Node>()->SetActive(true); };
    Frames(1);
    EXPECT_EQ(updates, 1);
    EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr("Probe::Update")));
}

TEST_F(Scene, ARoutineWaitsOnScaledTimeAndReportsItsException) {
    Probe& probe = AddStarted("a");
    const RoutineHandle routine = probe.StartRoutine(probe.CountThenFail());
    Time::SetScale(0);
    RunFor(5);
    Time::SetScale(1);
    // A second is 60 frames. The pause did not count towards the wait, so the second note comes
    // with the 60th frame.
    Frames(59);
    EXPECT_EQ(trace.size(), 1u);
    Frames(1);
    EXPECT_EQ(trace.size(), 2u);
    RunFor(1);
    EXPECT_FALSE(routine);
    EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr("boom")));
}

TEST_F(Scene, DeactivationStopsARoutineEvenWithinOneFrame) {
    Probe& probe = AddStarted("a");
    probe.StartRoutine(probe.Count(5));
    // Both switches happen before a frame runs, yet the routine must not go on afterwards.
    probe.SetActive(false);
    probe.SetActive(true);
    RunFor(3);
    EXPECT_THAT(trace, ElementsAre("a count", "a disable", "a enable"));
}

TEST_F(Scene, AnObjectMayDestroyItselfAndTakesItsListenersAlong) {
    Event<int> event;
    Ref<Probe> probe = AddStarted("a");
    const Callback<int> callback(probe.Get(), &Probe::Hear);
    event.Add(probe.Get(), &Probe::Hear);
    probe->StartRoutine(probe->DestroyOwnNode());
    Frames(2);
    // New objects may take the place just freed; the event and the callback must not mistake them
    // for the probe.
    root.AddChild("takes the freed slots").Add<Component>();
    event.Emit(1);
    callback(2);
    EXPECT_FALSE(probe);
    EXPECT_THAT(trace, ElementsAre("a disable", "a destroy", "a still here"));
}

TEST_F(Scene, DestroyingAnObjectCancelsEverythingItHadPending) {
    for (const bool isNow : {false, true}) {
        Event<int> event;
        Ref<Probe> probe = AddStarted("a");
        event.Add(probe.Get(), &Probe::Hear);
        probe->StartRoutine(probe->Count(5));
        Tweens::LocalMoveX(probe->GetNode(), 5, 1).OnUpdate([&] { trace.push_back("tween"); });
        Tweens::DelayedCall(probe.Get(), 0.5f, [&] { trace.push_back("delayed"); });
        trace.clear();
        isNow ? probe->GetNode().DestroyNow() : probe->GetNode().Destroy();
        Frames(1);
        EXPECT_FALSE(probe);
        ASSERT_FALSE(trace.empty());
        EXPECT_EQ(trace.back(), "a destroy");
        trace.clear();
        // Longer than the tween and the delay, so whatever had survived would show up in the
        // trace.
        RunFor(2);
        event.Emit(1);
        EXPECT_THAT(trace, testing::IsEmpty());
        EXPECT_THAT(Faults::Take(), testing::IsEmpty());
    }
}

TEST_F(Scene, AnEventMayBeEditedWhileItEmits) {
    Event<int> event;
    Probe& a = AddStarted("a");
    Probe& b = AddStarted("b");
    // Here a is removed before its turn and hears nothing, while b is added too late for 1 and
    // hears only 2.
    event.Add(root, [&](int) {
        event.Remove(root);
        event.Remove(&a, &Probe::Hear);
        event.Add(&b, &Probe::Hear);
    });
    event.Add(&a, &Probe::Hear);
    event.Emit(1);
    event.Emit(2);
    EXPECT_THAT(trace, ElementsAre("b 2"));
}

TEST_F(Scene, AnchorsFollowTheParentAndReparentingKeepsThePose) {
    Node& panel = root.AddChild("panel");
    Node& bar = panel.AddChild("bar");
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({-20, 30});
    EXPECT_EQ(bar.Size().y, 30);
    panel.SetSize({200, 100});
    // The anchors span the full width, which gives 200 - 20; they meet in y, so the height is 30
    // alone. The pivot sits on the panel's top edge at y 50.
    EXPECT_EQ(bar.Size(), Vec2(180, 30));
    EXPECT_EQ(bar.Position(), Vec3(0, 50, 0));

    Node& turned = root.AddChild("turned");
    turned.SetLocalEuler({20, 40, 90});
    turned.SetLocalScale(2);
    // The new parent is turned and scaled, so the local pose has to change for the world position
    // to stay.
    bar.SetParent(turned);
    EXPECT_LT(glm::distance(bar.Position(), Vec3(0, 50, 0)), 1e-3f);
    EXPECT_LT(glm::distance(turned.EulerAngles(), Vec3(20, 40, 90)), 1e-3f);
}

}  // namespace
