/*
 * Drives the character minigame through a simulated player that taps controls by name, drags
 * across the window and advances time, while the tests also reach into the live scene to place
 * figures and read their state. The fixture launches the app and waits for IN_GAME, so a test body
 * starts in a running match. Rivals act on their own until Freeze is called, which is why tests
 * that depend on exact positions call it before they warp anyone. State changes show after time
 * has been advanced, so the order of action, Run and expectation matters throughout.
 */
#include <gmock/gmock.h>

#include "app/minigames/MiniGames.h"
#include "core/flow/GameManager.h"
#include "core/scene/SimplePool.h"
#include "core/sound/SoundManager.h"
#include "engine/assets/StringTable.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "minigames/character/CharacterLayers.h"
#include "minigames/character/Health.h"
#include "minigames/character/NameUtil.h"
#include "minigames/character/PetController.h"
#include "minigames/character/PlayerWithHealth.h"
#include "minigames/character/RoleData.h"
#include "minigames/character/body/BloodController.h"
#include "minigames/character/body/Indicator.h"
#include "minigames/character/body/RagdollController.h"
#include "minigames/character/body/SkinChanger.h"
#include "minigames/character/hud/BoosterButtons.h"
#include "minigames/character/hud/Compass.h"
#include "minigames/character/map/ZombieDisabler.h"
#include "minigames/character/playground/Hero.h"
#include "minigames/character/playground/Props.h"
#include "minigames/character/playground/Rival.h"
#include "minigames/character/view/FPSPlayerInput.h"
#include "playtest/Player.h"
#include "progress/profile/NameGenerator.h"

namespace {

using testing::ElementsAre;

// SetUp has already launched the app when a test body begins, so a preference that must be in
// place before the launch can't be set from here. The language test builds its own Player for
// that.
struct CharacterGameTest : testing::Test {
    void SetUp() override {
        player.Launch();
        player.Until("IN_GAME");
    }

    // Looked up afresh on each call, so it also finds the hero of a new run after Relaunch. At
    // least one must exist, as the result is dereferenced unchecked.
    static PlayerWithHealth& Hero() { return *Scenes::Find<PlayerWithHealth>(); }
    // Returns the first figure with that role. The role must be present in the scene, because the
    // search result isn't compared with the end. The reference outlives the local list, which
    // holds pointers only.
    static Character& Rival(Role role) {
        const auto all = Scenes::FindAll<Character>();
        return **std::ranges::find(all, role, &Character::Role);
    }
    // The rivals stand still from now on.
    void Freeze() { player.Tap("FreezeButton.button"); }
    // A press that doesn't move for 0.05 s. It starts at x = 400, where the touch tests below show
    // that a finger gets the trigger.
    void Shoot() { player.Drag({400, 500}, {400, 500}, 0.05f); }
    // The press at x = 130 lands on the stick's side. A unit of way is 120 pixels, so {1, 0.62f}
    // drags 120 pixels along x and 74.4 along y.
    void Walk(Vec2 way, float seconds) { player.Drag({130, 500}, Vec2(130, 500) + way * 120.0f, seconds); }
    // Fails if tapping the control brings no video. The half second after closing lets the reward
    // take effect before the caller checks it.
    void WatchVideo(const std::string& control) {
        player.Tap(control);
        player.WaitAndTap("Ad.close");
        player.Run(0.5f);
    }

    Player player{{.registerScenes = MiniGameScenes("character")}};
};

TEST_F(CharacterGameTest, TwoRivalsShotAtOnceFallAndGetUpAgain) {
    Freeze();
    Character &pig = Rival(Role::Pig), &duck = Rival(Role::Duck);
    // Both stand at the same depth, one unit to either side of the middle, so that a single shot
    // can reach the two of them.
    pig.NavMeshAgent().Warp({1, 0, -2.5f});
    duck.NavMeshAgent().Warp({-1, 0, -2.5f});
    // Held by reference through the fall and the revival, so the heights below are read from the
    // same head each time.
    const Node& head = pig.ragdollController->head->GetNode();
    const float standing = head.Position().y;
    player.Tap("PlaygroundHud.btnRole");
    Shoot();
    player.Run(0.4f);
    EXPECT_FALSE(pig.IsAlive || duck.IsAlive);
    EXPECT_TRUE(player.Sees("DOUBLE KILL!"));
    EXPECT_TRUE(player.Sees("x1.2"));
    // Killing a figure that is already down must report failure, or one death could count twice.
    EXPECT_FALSE(Hero().Kill(pig));

    player.Run(3);
    // The fall is judged by height: after three more seconds the head must be below 70% of its
    // standing height, yet not have sunk through the floor.
    EXPECT_LT(head.Position().y, standing * 0.7f);
    EXPECT_GT(head.Position().y, 0);
    player.Until([&] { return pig.IsAlive; }, "the pig's revival");
    EXPECT_NEAR(head.Position().y, standing, 0.15f);
    EXPECT_EQ(pig.Health()->GetRatio(), 1);
}

TEST_F(CharacterGameTest, AGuardTakesTheHerosLivesAndARevivalGivesEverythingBack) {
    Rival(Role::Police).NavMeshAgent().Warp({0, 0, -2.5f});
    int hits = 0;
    // Counts up to END_GAME. Five hits match the five lives that the hero has again after the
    // revival.
    Hero().OnGetHit.Add(Hero(), [&](PlayerWithHealth&) { ++hits; });
    player.Until("END_GAME");
    EXPECT_EQ(hits, 5);
    EXPECT_TRUE(Hero().ragdollController->Active());

    player.Until("UiPlaygroundResult.btnRevive");
    EXPECT_TRUE(player.Sees("#3") && player.Sees("4") && player.Sees("+200"));
    player.WaitAndTap("UiPlaygroundResult.btnRevive");
    // The blocker changes layer with the hero's fate: Default while the hero is down, Obstacle
    // once play resumes. The first check must therefore come before the wait for IN_GAME.
    const Node& blocker = Scenes::Find<ZombieDisabler>()->blocker->GetNode();
    EXPECT_EQ(blocker.Layer(), CharacterLayer::Default);
    player.Until("IN_GAME");
    EXPECT_EQ(blocker.Layer(), CharacterLayer::Obstacle);
    EXPECT_TRUE(Hero().IsAlive);
    EXPECT_EQ(Hero().CurrentHealth(), 5);
    // Being alive isn't enough; the revived hero must also obey the stick again.
    Walk({0, 1}, 0.8f);
    EXPECT_LT(Hero().GetNode().Position().z, -5);
}

TEST_F(CharacterGameTest, AFigureThatStopsMakesNoSoundManagerWhereThereIsNone) {
    Character& pig = Rival(Role::Pig);
    // Destroyed at once rather than at the end of a frame, so that the pig is stopped while there
    // is no manager.
    SoundManager::Instance()->GetNode().DestroyNow();
    pig.SetCanMove(false);
    EXPECT_FALSE(SoundManager::Instantiated());
}

TEST_F(CharacterGameTest, DamageHoldsBackHealingButNotARevival) {
    Freeze();
    Health& health = *Hero().Health();
    health.TakeDamage(4, nullptr);
    // Taking 4 from 10 leaves 6. That is still the value at 1.9 s, while at 3.0 s it is about 7,
    // so healing sets in between the two readings and is gradual.
    player.Run(1.9f);
    EXPECT_EQ(health.CurrentHealth, 6);
    player.Run(1.1f);
    EXPECT_NEAR(health.CurrentHealth, 7, 0.05f);

    Character& dog = Rival(Role::Dog);
    // More damage than the dog has health. It is dead after this, so a further Die must return
    // false.
    dog.Health()->TakeDamage(99, nullptr);
    EXPECT_FALSE(dog.Die(nullptr));
    // Revive refills the health at once, but the dog counts as alive only after time has moved on.
    dog.Revive();
    EXPECT_FALSE(dog.IsAlive);
    EXPECT_EQ(dog.Health()->GetRatio(), 1);
    player.Run(0.05f);
    EXPECT_TRUE(dog.IsAlive);
}

TEST_F(CharacterGameTest, ThePuddleTakesALifeWithNoKillerAndTheTentHidesTheHero) {
    Freeze();
    // This direction and time take the hero through the puddle, which costs one of the five lives.
    Walk({1, 0.62f}, 1.2f);
    EXPECT_EQ(Hero().CurrentHealth(), 4);

    Hero().NavMeshAgent().Warp({-1.5f, 0, -5.6f});
    Walk({-1, 0}, 1);
    const auto& hero = *Scenes::Find<playground::Hero>();
    EXPECT_TRUE(hero.IsHiding());
    // Hiding ends by itself: three seconds later, with no further input, the hero is out and can
    // move.
    player.Run(3);
    EXPECT_TRUE(!hero.IsHiding() && Hero().CanMove());
}

TEST_F(CharacterGameTest, TheConeStopsAtAHedge) {
    Freeze();
    Character &pig = Rival(Role::Pig), &cat = Rival(Role::Cat);
    // The cat is straight ahead at a distance of 4.2, with the hedge in between. The pig is 0.8 to
    // the side and 1.5 ahead, about 28 degrees off the middle, with nothing in the way.
    Hero().NavMeshAgent().Warp({-2, 0, -4});
    cat.NavMeshAgent().Warp({-2, 0, 0.2f});
    pig.NavMeshAgent().Warp({-1.2f, 0, -2.5f});
    FieldOfView sight(Hero(), *Hero().fovMeshFilter);
    sight.SetParameter(std::make_shared<ConeFOVData>(60, 7, 21));
    // Must follow the warps and precede the checks, since both the characters seen and the mesh
    // come from this pass.
    sight.DrawFieldOfView();

    EXPECT_THAT(sight.Characters(), ElementsAre(Ref(pig)));
    // The cone's edge is 2.4 ahead here, short of the cat. The cat's 4.2 is well within the view
    // distance of 8, so it is the hedge and not the range that hides it.
    EXPECT_NEAR(Hero().fovMeshFilter->mesh->vertices[11].position.z, 2.4f, 0.05f);
    EXPECT_EQ(sight.ViewDistance(), 8);
    // IsInRange pays no heed to the hedge, so the cat counts. It also reaches a little behind the
    // hero: 1.2 back is in range, 3 back is not.
    EXPECT_TRUE(sight.IsInRange(cat.GetNode().Position(), 0.5f));
    EXPECT_TRUE(sight.IsInRange({-2, 0, -5.2f}, 0.5f));
    EXPECT_FALSE(sight.IsInRange({-2, 0, -7}, 0.5f));
}

TEST_F(CharacterGameTest, TheScopeZoomsAndTheCompassFollowsTheCamera) {
    const Compass& compass = *Compass::Instance();
    // At the start south sits exactly on the right-hand boundary, which is the same heading as the
    // left-hand one on a strip that wraps round.
    EXPECT_EQ(compass.SouthMark->Position().x, compass.boundaries[1]->Position().x);
    player.Tap("PlaygroundHud.btnZoom");
    player.Run(0.3f);
    // The scope narrows the view and hides the hero's own body. Switching the view must bring back
    // the full 60 degrees.
    EXPECT_EQ(Camera::Main()->fieldOfView, 25);
    EXPECT_FALSE(Hero().skinChanger->bodyRenderers.front()->ActiveSelf());
    player.Tap("PlaygroundHud.btnView");
    EXPECT_EQ(Camera::Main()->fieldOfView, 60);

    // A quarter turn to the right puts south a quarter turn further on.
    player.Drag({300, 500}, {300 + 540 * 0.36f, 500}, 0.3f);
    // The mark's place between the boundaries, from 0 to 1. South started on the seam, so a
    // quarter turn takes it to 0.25.
    const float share = InverseLerp(compass.boundaries[0]->Position().x, compass.boundaries[1]->Position().x,
                                    compass.SouthMark->Position().x);
    EXPECT_NEAR(share, 0.25f, 0.02f);
}

TEST_F(CharacterGameTest, TheHatAndSkinSurviveARestartAndThePetFollows) {
    Walk({0, 1}, 1);
    player.Run(1);
    EXPECT_LT(glm::distance(Hero().PetController()->GetNode().Position(), Hero().GetNode().Position()), 2.5f);
    // The pet that followed the hero is gone after two taps on its button.
    for (const char* control : {"btnHat", "btnSkin", "btnPet", "btnPet"})
        player.Tap(std::string("PlaygroundHud.") + control);
    EXPECT_FALSE(Scenes::Find<PetController>());

    player.Relaunch();
    // The hero is looked up again, as the one dressed above belonged to the run that has ended.
    EXPECT_EQ(Hero().skinChanger->meshHat->GetNode().Name(), "Crown");
    EXPECT_EQ(Hero().skinChanger->skin, Skin::Leenk1);
}

TEST_F(CharacterGameTest, BoostersAreFreeOnceAndThenCostAVideo) {
    Character& cat = Rival(Role::Cat);
    const MeshRenderer& catBody = *cat.skinChanger->bodyRenderers.front();
    // The cat's body is hidden until a booster reveals it, which makes its renderer a direct sign
    // of whether vision is on.
    EXPECT_FALSE(catBody.ActiveSelf());
    Freeze();
    player.Tap("VisionButton.button");
    EXPECT_TRUE(cat.IsFreeze && catBody.ActiveSelf());
    // Freezing started first, so by the end of this span both effects must have worn off.
    player.Run(FreezeButton::kSeconds);
    EXPECT_FALSE(cat.IsFreeze || catBody.ActiveSelf());

    WatchVideo("FreezeButton.button");
    EXPECT_TRUE(cat.IsFreeze);
    WatchVideo("QuestTimeButton.button");
    // Matched by its beginning, so any clock reading from 02:10 to 02:19 passes.
    EXPECT_THAT(player.Texts(), testing::Contains(testing::StartsWith("02:1")));
    // Vision has had its free use, so this tap needs a video. Offline the player is told why, and
    // the cat must stay hidden.
    player.SetService("online", false);
    player.Run(1);
    player.Tap("VisionButton.button");
    player.Run(0.5f);
    EXPECT_TRUE(player.Sees("No Internet!"));
    EXPECT_FALSE(catBody.ActiveSelf());
}

TEST_F(CharacterGameTest, AnIndicatorHidesItselfLaterWhenItIsAskedToRepeat) {
    Indicator& sign = Scenes::Persistent().AddChild("Sign", false).Add<Indicator>("character/alert");
    // Each round brackets the moment of hiding: between 1.9 and 2.15 s when simply switched on,
    // between 3.4 and 3.65 s when asked to repeat. The first round must end hidden for the second
    // to start from the same state.
    for (const bool repeats : {false, true}) {
        repeats ? sign.ShowFor(0) : sign.SetActive(true);
        player.Run(repeats ? 3.4f : 1.9f);
        EXPECT_TRUE(sign.ActiveSelf());
        player.Run(0.25f);
        EXPECT_FALSE(sign.ActiveSelf());
    }
}

TEST_F(CharacterGameTest, EachFingerKeepsItsOwnJob) {
    using enum FPSPlayerInput::Touch::Phase;
    FPSPlayerInput& input = *FPSPlayerInput::Instance();
    input.HandleTouch({1, Began, {50, 100}});
    input.HandleTouch({2, Began, {400, 100}});
    input.HandleTouch({3, Began, {10, 100}});
    // Finger 3 began on the stick's side and moves 450 by 150 pixels. At 300 pixels for a full
    // lean, x is capped at 1 and y becomes 0.5.
    input.HandleTouch({3, Moved, {460, 250}});
    // Lifting finger 1 must not reset the stick that finger 3 is still holding.
    input.HandleTouch({1, Ended, {}});
    EXPECT_EQ(input.touchDirection, Vec2(1, 0.5f));
    input.HandleTouch({3, Ended, {}});
    // Finger 2 was never lifted, so the trigger stays pressed while the stick returns to the
    // middle.
    EXPECT_TRUE(input.trigger && input.touchDirection == Vec2());
}

// Neither finger has a threshold of its own: the stick leans with any drift, fully at 300 pixels, and a finger keeps
// the job that its press gave it however far it wanders, across the middle too.
TEST_F(CharacterGameTest, TheStickLeansWithAnyDriftAndTheTriggerHoldsThroughOne) {
    using enum FPSPlayerInput::Touch::Phase;
    FPSPlayerInput& input = *FPSPlayerInput::Instance();
    const Vec2 stick{100, 500}, trigger{400, 500};
    for (const float drift : {0.f, 1.5f, 3.f, 9.f, 40.f, 150.f, 300.f, 450.f}) {
        input.HandleTouch({1, Began, stick});
        input.HandleTouch({1, Moved, stick + Vec2(drift, -drift / 2)});
        // The axes are scaled and capped separately. A drift of 40 gives about (0.13, -0.07), and
        // 450 gives (1, -0.75), as y has moved only 225 pixels.
        EXPECT_EQ(input.touchDirection, Vec2(std::min(drift / 300, 1.f), -std::min(drift / 600, 1.f))) << drift;
        EXPECT_FALSE(input.trigger) << drift;
        input.HandleTouch({1, Ended, {}});

        input.HandleTouch({2, Began, trigger});
        // The largest drift takes this finger from x = 400 to -50, across the stick's side and out
        // of the window, and it must still hold the trigger.
        input.HandleTouch({2, Moved, trigger - Vec2(drift, 0)});
        EXPECT_TRUE(input.trigger && input.touchDirection == Vec2()) << drift;
        input.HandleTouch({2, Ended, {}});
        EXPECT_FALSE(input.trigger) << drift;
    }
}

TEST_F(CharacterGameTest, ASplashThatIsSwitchedOffResumesOrGoesBackToItsPool) {
    const Prefab prefab = playground::SplashPrefab();
    Node& parent = Scenes::Persistent().AddChild("Parent");
    for (bool comesBack : {true, false}) {
        BloodController& splash = SimplePool::Spawn<BloodController>(prefab);
        splash.GetNode().SetParent(parent);
        splash.SplashBlood();
        parent.SetActive(false);
        // For a splash that doesn't come back this changes nothing, and the parent simply stays
        // off.
        parent.SetActive(comesBack);
        player.Run(1);
        EXPECT_EQ(splash.decal->ActiveInHierarchy(), comesBack);
        player.Run(0.6f);
        // One in the pool after both rounds means that the second round reused the first splash. A
        // fresh one would have made it two.
        EXPECT_EQ(SimplePool::GetStackCount(prefab), 1);
    }
}

TEST_F(CharacterGameTest, NamesAreSharedOnlyOnceAllAreTaken) {
    // Figures already in the match may have taken names, and the count below needs the whole list
    // to be free.
    NameUtil::Init();
    const std::set<std::string> all(NameGenerator::Names().begin(), NameGenerator::Names().end());
    Node& crowd = Scenes::Persistent().AddChild("Crowd", false);
    std::set<std::string> given;
    // As many draws as there are distinct names. The set of given names can equal the full list
    // only if no draw repeated one.
    for (size_t i = 0; i < all.size(); ++i) given.insert(NameUtil::GetName(crowd.Add<Character>()));
    EXPECT_EQ(given, all);
    const Character& late = crowd.Add<Character>();
    EXPECT_TRUE(all.contains(NameUtil::GetName(late)));
    // A latecomer shares a name but keeps it: asking again must not draw another.
    EXPECT_EQ(NameUtil::GetName(late), NameUtil::GetName(late));
}

TEST(CharacterGame, TheHerosRowIsNamedInThePlayersLanguage) {
    for (int locale = 0; locale < std::ssize(StringTable::kLocales); ++locale) {
        // A new Player for each language, because the preference has to be set before the launch.
        Player player{{.registerScenes = MiniGameScenes("character")}};
        player.SetPref("Language", locale);
        player.Launch();
        player.Until("IN_GAME");
        player.Run(1);
        const std::string you = StringTable::All().at("Character/You")[locale];
        EXPECT_TRUE(player.Sees(you)) << you;
        // The English word may show in the first locale alone, which catches a row that ignores
        // the language.
        EXPECT_EQ(player.Sees("You"), locale == 0) << you;
    }
}

TEST_F(CharacterGameTest, AnUpgradeIsSavedAtOnce) {
    GameManager::Stats().Upgrade(Stats::Type::Damage);
    GameManager::Stats().Upgrade(Stats::Type::Damage);
    // The saved text lists five stats, numbered 0 to 4, so 5 is the first invalid one. It must
    // throw and leave the save as it was.
    EXPECT_THROW(GameManager::Stats().Upgrade(static_cast<Stats::Type>(5)), std::out_of_range);
    // Read with no restart or quit in between, so the upgrade itself must have written it.
    EXPECT_EQ(player.Pref<std::string>("Stats"), R"({"speed":0,"atkSpeed":0,"damage":2,"hp":0,"armor":0})");
    EXPECT_FLOAT_EQ(GameManager::Stats().GetValue(Stats::Type::Damage), 0.12f);
}

}  // namespace
