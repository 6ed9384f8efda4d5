/*
 * Exercises the small parts the game is built from, such as the state machine, event bus, pools,
 * singletons, swipes and node behaviours, each in a bare world without a launched game. A test
 * hangs nodes under root, adds the behaviour, lets frames or seconds pass and checks the result.
 * Many of the cases are about re-entry and lifetime: a callback that changes its caller, a
 * duplicate, or an object destroyed while something still refers to it.
 */
#include "core/ListUlti.h"
#include "core/VectorUlti.h"
#include "core/behaviours/AutoRandomValue.h"
#include "core/behaviours/Despawners.h"
#include "core/behaviours/MaterialModifiers.h"
#include "core/behaviours/Movers.h"
#include "core/behaviours/UiBehaviours.h"
#include "core/events/EventBroker.h"
#include "core/fsm/FSM.h"
#include "core/scene/ObjectPooling.h"
#include "core/scene/PrefabStorage.h"
#include "core/scene/SimplePool.h"
#include "core/scene/Singleton.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "platform/TestDevice.h"
#include "support/WorldTest.h"
#include "ui/shell/UICanvas.h"

namespace {

// Bases are built in order and destroyed in reverse, so the device exists before the world and
// outlasts it.
class Core : protected TestDevice, public WorldTest {};

struct Lonely : Singleton<Lonely> {
    static constexpr SingletonAttribute kSingleton{"Lonely", true};
};

// A step adds itself to its state on construction, so steps run in the order they are declared and
// must live as long as the machine uses them.
struct Step : Common::FSM::FSMAction {
    Step(Common::FSM::FSMState& state, Callback<> enter) : FSMAction(state), enter(enter) { state.AddAction(*this); }
    void OnEnter() override { enter(); }
    Callback<> enter;
};

}  // namespace

TEST_F(Core, AnActionThatChangesTheStateSkipsTheRestOfItsOwn) {
    Common::FSM::FSM machine("test");
    auto& first = *machine.AddState(1);
    auto& second = *machine.AddState(2);
    first.AddTransition(9, second);
    std::string order;
    // Starting enters state 1, where this step writes a and sends 9. State 2 is entered within
    // that call and writes c. Back in state 1 the remaining step must be skipped, or the order
    // would be "acb".
    const Step leaves(first, [&] { order += 'a', machine.SendEvent(9); });
    const Step skipped(first, [&] { order += 'b'; });
    const Step arrives(second, [&] { order += 'c'; });
    machine.Start(1);
    // State 2 has no transition for 9, so this changes nothing.
    machine.SendEvent(9);
    EXPECT_EQ(order, "ac");
    EXPECT_EQ(machine.GetCurrentState(), 2);
}

TEST_F(Core, ADynamicEventKeepsItsFirstTypeAndContainsItsListenersFaults) {
    EventBroker& bus = root.AddChild("Bus").Add<EventBroker>();
    int sum = 0;
    bus.RegisterDynamicEvent<int>("earn", root, [&](int amount) { sum += amount; });
    bus.RegisterDynamicEvent<int>("earn", bus, [](int) { throw std::runtime_error("broken"); });
    // The first registration fixed the type as int, so neither an emit without a value nor one
    // with text reaches a listener. The 3 reaches both, and the one that throws leaves a single
    // fault without stopping the sum.
    bus.EmitDynamicEvent("earn");
    bus.EmitDynamicEvent("earn", "text");
    bus.EmitDynamicEvent("earn", 3);
    EXPECT_EQ(Faults::Take().size(), 1u);
    // Listeners are removed by owner. The one owned by root stays and receives the 4, which makes
    // 3 + 4 = 7.
    bus.UnregisterDynamicEvent("earn", bus);
    bus.EmitDynamicEvent("earn", 4);
    EXPECT_EQ(sum, 7);
}

TEST_F(Core, AScreenShownAgainByItsOwnCloseHookStaysVisible) {
    UICanvas& screen = root.AddChild("Screen", false).Add<UICanvas>();
    int closes = 0;
    screen.ActionClose = [&] {
        // The hook shows the screen again during the first close. A close that went on to hide the
        // node after its hook would undo that.
        if (++closes == 1) screen.Show(true);
    };
    screen.Show(false);
    screen.Show(true);
    screen.OnBackPressed();
    EXPECT_TRUE(screen.IsShow() && screen.ActiveSelf());
    screen.OnBackPressed();
    EXPECT_FALSE(screen.IsShow() || screen.ActiveSelf());
    EXPECT_EQ(closes, 2);
}

TEST_F(Core, ASingletonIsMadeOnDemandAndOutlastsADuplicate) {
    const Ref<Lonely> first = Lonely::Instance();
    const Ref<Lonely> duplicate = root.AddChild("Duplicate").Add<Lonely>();
    Frames(1);
    // The duplicate is gone within a frame, and its Ref then tests false.
    EXPECT_FALSE(duplicate);
    EXPECT_TRUE(first && Lonely::Instance() == first);
    first->GetNode().DestroyNow();
    // With the first one destroyed, asking again must make a new instance instead of returning a
    // dead one.
    EXPECT_TRUE(Lonely::Instance());
}

TEST_F(Core, APooledEffectComesBackByItselfAndIsQueuedOnce) {
    root.AddChild("Storage").Add<PrefabStorage>();
    const Prefab spark{"Spark", [](Node& node) { node.Add<AutoDestructor>(); }};
    const auto preloaded = SimplePool::Preload(spark, 2);
    // This leaves a dead entry in the pool, which Spawn has to pass over to return the second
    // node.
    preloaded[0]->DestroyNow();
    Node& spawned = SimplePool::Spawn(spark, Vec3(1, 2, 3));
    EXPECT_EQ(&spawned, preloaded[1].Get());
    EXPECT_EQ(spawned.Position(), Vec3(1, 2, 3));
    RunFor(1.6f);
    EXPECT_FALSE(spawned.ActiveSelf());
    // The effect has already gone back by itself. Despawning it once more must not queue it twice,
    // or two later spawns would share one node.
    SimplePool::Despawn(spawned);
    EXPECT_EQ(SimplePool::GetStackCount(spark), 1);

    ObjectPooling<int> plain;
    plain.Store(4);
    EXPECT_EQ(plain.New(), 4);
    EXPECT_EQ(plain.New(), std::nullopt);
}

TEST_F(Core, ASwipeNeedsDistanceAndADiagonalOneRaisesTwoEvents) {
    SwipeManager& swipes = root.AddChild("Swipes").Add<SwipeManager>();
    std::string seen;
    swipes.OnSwipeRight.Add(root, [&] { seen += 'R'; });
    swipes.OnSwipeUp.Add(root, [&] { seen += 'U'; });
    // Screen y grows downwards, so -80 is a swipe up. The 40 pixel swipe is too short and adds
    // nothing, and the diagonal one adds R and then U.
    for (Vec2 way : {Vec2(40, 0), Vec2(80, -80)}) {
        Input::FeedPointerDown({200, 400});
        // Frames pass between press and release so that the two are seen as separate input states.
        Frames(2);
        Input::FeedPointerUp(Vec2(200, 400) + way);
        Frames(2);
    }
    EXPECT_EQ(seen, "RU");
}

TEST_F(Core, BehavioursDriveTheirNode) {
    EventBroker& bus = root.AddChild("Bus").Add<EventBroker>();
    Node& node = root.AddChild("Thing");
    Material& material = node.Add<MeshRenderer>().material;
    material.dissolve = 0.95f;
    node.Add<MaterialValueModifier>();
    node.Add<LookAtCamera>();
    node.Add<Jumper>();
    Frames(2);
    EXPECT_NEAR(material.dissolve, 0.9f, 1e-5);

    Animator& animator = node.Add<Animator>();
    animator.Add("Idle", 0.5f).Loop();
    animator.Play("Idle");
    AutoRandomValue& variety = node.Add<AutoRandomValue>();
    variety.valueParameter = "Pose";
    // Equal limits make the random value predictable.
    variety.minValue = variety.maxValue = 3;
    ButtonCooldown& cooldown = node.Add<ButtonCooldown>();
    cooldown.duration = 5;
    cooldown.button = root.AddChild("Button").Add<Button>();
    cooldown.StartCooldown();
    RunFor(0.97f);
    EXPECT_NEAR(node.LocalPosition().y, 2, 0.01f);
    EXPECT_EQ(animator.GetFloat("Pose"), 3);
    EXPECT_FALSE(cooldown.button->Interactable());

    bus.EmitExitIngameState();
    EXPECT_FALSE(node.ActiveSelf());
    // The cooldown has run for about 1 of its 5 seconds, so it is leaving the level that frees the
    // button, not the time.
    EXPECT_TRUE(cooldown.button->Interactable());
    node.DestroyNow();
    // Nothing is checked afterwards: the event must simply not reach behaviours that were
    // destroyed with their node.
    bus.EmitEnterIngameState();
}

TEST_F(Core, SteadyBehavioursGoByTheClock) {
    Node& node = root.AddChild("Thing");
    const Material& material = node.Add<MeshRenderer>().material;
    node.Add<AutoScrollUV>().scrollSpeed = {0.5f, 0};
    node.Add<Spinner>();
    node.Add<MaterialModifier>();
    Node& upright = node.AddChild("Upright");
    upright.Add<QuaternionIdentity>();
    const Image& image = root.AddChild("Fill").Add<Image>();
    image.GetNode().Add<TweenFillAmount>().Tween(1);
    RunFor(0.5f);
    // Half a second at 0.5 per second gives 0.25.
    EXPECT_NEAR(material.textureOffset.x, 0.25f, 0.02f);
    EXPECT_NEAR(std::max({material.colour.r, material.colour.g, material.colour.b}), 0.87f, 1e-4);
    EXPECT_NEAR(glm::degrees(glm::angle(node.Rotation())), 60, 3);
    // The parent has turned by 60 degrees, so the child stays upright only by cancelling that
    // rotation.
    EXPECT_NEAR(glm::degrees(glm::angle(upright.Rotation())), 0, 3);
    EXPECT_NEAR(image.FillAmount(), 0.5f, 0.03f);
}

TEST_F(Core, AnglesWrapAndASubsetKeepsItsOrder) {
    // The angle is measured in the x-z plane, where (0, -1) lies at -90 degrees and is wrapped to
    // 270. A zero vector has no direction and gives 0.
    EXPECT_FLOAT_EQ(VectorUlti::GetAngleFromVector({0, 0, -1}), 270);
    EXPECT_EQ(VectorUlti::GetAngleFromVector({}), 0);
    const auto subset = ListUlti::GetRandom(std::vector{1, 2, 3, 4, 5}, 3);
    EXPECT_EQ(subset.size(), 3u);
    // The source is in ascending order, so a subset that keeps its order is sorted whichever three
    // are picked.
    EXPECT_TRUE(std::ranges::is_sorted(subset));
}
