/*
 * Runs single lobby effects in an otherwise empty world, stepping simulated time and checking
 * positions, scales, colours and callbacks at chosen moments. The tests add a component to a node,
 * hand it the images or sounds it works on, start it where it does not start by itself, and then
 * run just short of or just past the moment of interest. Durations therefore mirror the timings of
 * the effects, and a change to an effect's timing has to be followed here.
 */
#include "core/sound/SoundData.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "platform/TestDevice.h"
#include "support/WorldTest.h"
#include "ui/effects/Carousel.h"
#include "ui/effects/Decorations.h"
#include "ui/effects/IconFlyingFx.h"
#include "ui/road/LevelItem.h"

namespace {

// The device comes first, so that it outlives the world.
struct LobbyEffects : private TestDevice, WorldTest {};

TEST_F(LobbyEffects, AFlyingIconReportsItsLandingOnceAndLeavesTheCounterAtRest) {
    auto& effect = root.AddChild("Effect").Add<IconFlyingFx>();
    Node& counter = root.AddChild("Counter");
    int landings = 0;
    effect.PlayFx("icons/star", counter, Vec3(0), Vec3(300, 500, 0), [&] { ++landings; });
    RunFor(1.2f);
    EXPECT_EQ(landings, 0);
    RunFor(0.15f);
    EXPECT_EQ(effect.GetNode().GetInChildren<Image>()->GetNode().Position(), Vec3(300, 500, 0));
    // Starts the flight again 1.35 s in, with the icon already at its target; the two starts
    // together must still report one landing.
    effect.PlayFX();
    RunFor(2.5f);
    EXPECT_EQ(landings, 1);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(counter.LocalScale(), Vec3(1));
}

// The carousel turns after about 6 s. The player turns it at 4 s, so a countdown that was not
// restarted would leave page 2 at 6 s; restarted, it stays through 5.9 s more and wraps to page 0
// by 6.1 s.
TEST_F(LobbyEffects, ACarouselWaitsAfreshAfterThePlayerTurnsIt) {
    auto& pager = root.AddChild("Pager").Add<Pager>();
    pager.GetNode().SetSize({600, 300});
    pager.Content().Add<RowLayout>(LayoutOptions{.fitWidth = true});
    for (int i = 0; i < 3; ++i) pager.Content().AddChild("Page").SetSize({600, 300});
    pager.GetNode().Add<AutoSnap>(pager);
    Node& dots = root.AddChild("Dots").Add<ScrollSnapDots>(pager).GetNode().Child(0);
    RunFor(4);
    pager.GoToPage(2);
    RunFor(5.9f);
    EXPECT_TRUE(dots.Child(2).Child(0).ActiveSelf());
    RunFor(0.2f);
    EXPECT_EQ(pager.Page(), 0);
}

TEST_F(LobbyEffects, LoopsStayWithinTheirReachAndAResetStopsThem) {
    Node& leaf = root.AddChild("Leaf");
    leaf.SetAnchoredPosition({100, 50});
    root.AddChild("Wind").Add<LeafWindEffect>().leaves = {leaf};
    auto& bobber = root.AddChild("Daily").Add<FreeDailyButtonAnimation>();
    bobber.imgChest = bobber.GetNode().Add<Image>();
    auto& chest = root.AddChild("Chest").Add<ChestAnimation>();
    chest.imgChest = chest.GetNode().Add<Image>();
    chest.ClaimableAnimation();
    // A second start on top of the first: a reset that stopped just the newer loop would leave the
    // older one changing the scale.
    chest.ClaimableAnimation();
    RunFor(0.2f);
    chest.ResetAnimation();
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        // The leaf starts at 100 and may sway to 110 but not back past its start, hence 105 give
        // or take 5.
        ASSERT_NEAR(leaf.AnchoredPosition().x, 105, 5.01f);
        ASSERT_NEAR(bobber.GetNode().AnchoredPosition().y, 0, bobber.moveUpTarget + 0.01f);
        ASSERT_EQ(chest.GetNode().LocalScale(), Vec3(1));
    }
}

TEST_F(LobbyEffects, ALooseChestBobsWhereverItWasMovedTo) {
    auto& chest = root.AddChild("Chest").Add<Testtt>();
    chest.imgChest = chest.GetNode().Add<Image>();
    Frames(1);
    // Moved after its first frame, so a height remembered from the start would make it bob around
    // 0 instead of 70.
    chest.GetNode().SetAnchoredPosition({0, 70});
    RunFor(4 * chest.timeScale + 0.4f);
    EXPECT_NEAR(chest.GetNode().AnchoredPosition().y, 70 + chest.moveUpTarget, 0.03f);
}

TEST_F(LobbyEffects, TheNoAdsButtonRocksThenBlushesEvenInAPause) {
    auto& button = root.AddChild("Button").Add<NoadsButtonAnimation>();
    button.bg = button.GetNode().AddChild("Slab").Add<Image>();
    button.text = button.GetNode().AddChild("Word").Add<Image>();
    // Scaled time stands still from here on, so the button moves only if it runs on unscaled time.
    Time::SetScale(0);
    RunFor(1.9f);
    EXPECT_NEAR(button.text->GetNode().LocalEuler().z, 4, 0.1f);
    RunFor(1.65f);
    EXPECT_NEAR(button.bg->Colour().g, 0.6f, 0.01f);
    button.ResetTransform();
    EXPECT_EQ(button.bg->GetNode().LocalScale(), Vec3(1));
}

TEST_F(LobbyEffects, PicturesTakeTurns) {
    auto& sign = root.AddChild("Sign").Add<Switching>();
    sign.imgSprite = sign.GetNode().Add<Image>();
    sign.switchSprites = {"icons/coin", "icons/star"};
    // The first change goes to the second picture of the list, and the next one wraps round to the
    // first.
    for (const Sprite next : {"icons/star", "icons/coin"}) {
        RunFor(3.1f);
        EXPECT_EQ(sign.imgSprite->GetSprite(), next);
    }
}

TEST_F(LobbyEffects, TheFlushIsHeardWithinTheMinuteButNotAtOnce) {
    auto& flush = root.AddChild("Toilet").Add<ToiletFlush>();
    flush.audioSource = flush.GetNode().Add<AudioSource>();
    flush.audioSource->clip = Sounds::kMascot;
    int frames = 0;
    for (; frames < 60 * 60 && !flush.audioSource->IsPlaying(); ++frames) Frames(1);
    // Accepts 39.9 to 59.1 s. A flush that is never heard ends the loop at 60 s and fails here as
    // well.
    EXPECT_NEAR(frames * kFrame, 49.5f, 9.6f);
}

TEST_F(LobbyEffects, RoadStarsAppearOneAfterAnother) {
    auto& stars = root.AddChild("Stars").Add<Nimbrel::Lobby::LevelMap::Stars>();
    const auto lit = [&] {
        // A star that is still fading in does not count as lit.
        return std::ranges::count_if(stars.GetNode().GetAllInChildren<SpriteRenderer>(),
                                     [](const SpriteRenderer* star) { return star->colour.a > 0.99f; });
    };
    stars.Init(3);
    EXPECT_EQ(lit(), 3);
    stars.Play(2);
    // Play first puts out the three stars that Init lit, then lights one by 0.33 s and the second
    // by 0.66 s; the third stays dark.
    for (const int count : {1, 2, 2}) {
        RunFor(0.33f);
        EXPECT_EQ(lit(), count);
    }
}

TEST_F(LobbyEffects, AChestShakesOnceAndSquashesUntilItIsReset) {
    auto& chest = root.AddChild("Chest").Add<ChestAnimation>();
    chest.imgChest = chest.GetNode().Add<Image>();
    Frames(1);
    chest.Shake();
    RunFor(chest.scaleTime);
    EXPECT_NEAR(chest.GetNode().LocalScale().x, chest.scaleDown.x, 0.02f);
    RunFor(1);
    chest.ClaimableAnimationMoveUpDown();
    RunFor(chest.timeScale);
    EXPECT_NEAR(chest.GetNode().LocalScale().y, chest.scaleVertical.y, 0.02f);
    chest.ResetAnimationScale();
    // Running on shows that the loop has stopped, and not merely that the scale was put back once.
    RunFor(0.1f);
    EXPECT_EQ(chest.GetNode().LocalScale(), Vec3(1));
}

}  // namespace
