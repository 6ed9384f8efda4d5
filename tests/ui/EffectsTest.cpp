#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "support/WorldTest.h"
#include "ui/effects/Carousel.h"
#include "ui/effects/Decorations.h"
#include "ui/effects/IconFlyingFx.h"

namespace {

using LobbyEffects = WorldTest;

TEST_F(LobbyEffects, AFlyingIconReportsItsLandingOnceAndLeavesTheCounterAtRest) {
    auto& effect = root.AddChild("Effect").Add<IconFlyingFx>();
    Node& counter = root.AddChild("Counter");
    int landings = 0;
    effect.PlayFx("icons/star", counter, Vec3(0), Vec3(300, 500, 0), [&] { ++landings; });
    RunFor(1.2f);
    EXPECT_EQ(landings, 0);
    RunFor(0.15f);
    EXPECT_EQ(effect.GetNode().GetInChildren<Image>()->GetNode().Position(), Vec3(300, 500, 0));
    effect.PlayFX();
    RunFor(2.5f);
    EXPECT_EQ(landings, 1);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(counter.LocalScale(), Vec3(1));
}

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
    chest.ClaimableAnimation();
    RunFor(0.2f);
    chest.ResetAnimation();
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        ASSERT_NEAR(leaf.AnchoredPosition().x, 105, 5.01f);
        ASSERT_NEAR(bobber.GetNode().AnchoredPosition().y, 0, bobber.moveUpTarget + 0.01f);
        ASSERT_EQ(chest.GetNode().LocalScale(), Vec3(1));
    }
}

}  // namespace
