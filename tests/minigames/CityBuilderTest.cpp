/*
 * Plays the city builder through simulated holds, swipes and taps, and checks the outcome in the
 * wallet, the saved amounts and the camera. Money flows from the GOLD preference into a plot while
 * a finger rests on it, and each map saves a list with the amount paid into each plot. Once all
 * plots of the first map are paid for, the second opens. Tests that need a known wallet or save go
 * through StartWith, which writes the preferences before launching. Holds are aimed by projecting
 * a plot through the camera, so the town must be entered and the camera at rest first.
 */
#include <gtest/gtest.h>

#include "app/minigames/MiniGames.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "minigames/city/BuildingPlot.h"
#include "minigames/city/CityBuilderManager.h"
#include "minigames/city/CityBuilderNPC.h"
#include "playtest/Player.h"

namespace {

constexpr char kFirstMap[] = "MapleHollowSave";
constexpr char kSecondMap[] = "PebbleHarbourSave";
using Amounts = std::vector<int>;

class CityBuilder : public testing::Test {
protected:
    // The wait after the tap lets the town open and the camera settle. PlotPoint relies on its
    // current pose, so a hold made too early would miss its plot.
    void Enter() {
        player.WaitAndTap("CityMenu.btnPlay");
        player.Run(2.5f);
    }
    // The preferences must be written before Launch, so that the game starts from them. Ends
    // inside the town, ready for a hold.
    void StartWith(int gold, const std::string& save = "") {
        player.SetPref("CityBuilderPurse", 1);
        player.SetPref("CityBuilderTut", 1);
        player.SetPref("GOLD", gold);
        player.SetPref(kFirstMap, save);
        player.Launch();
        Enter();
    }
    // Worked out anew on each call, since panning moves the plots across the window. The index
    // isn't checked and must exist on the map that is open.
    static Vec2 PlotPoint(int plot) {
        const Vec3 position = CityBuilderManager::Instance()->buildingPlots[plot]->GetNode().Position();
        return Screen::ToWindow(Camera::Main()->WorldToScreenPoint(position));
    }
    static Vec3 CameraPosition() { return Camera::Main()->GetNode().Position(); }
    // The default time is enough to finish any plot that the building test holds, provided that
    // the wallet can pay for it.
    void Hold(int plot, float seconds = 2.3f) { player.Drag(PlotPoint(plot), PlotPoint(plot), seconds); }
    // The wait lets the carousel come to rest on a map before anything is read or tapped.
    void Swipe(float fromX, float toX) {
        player.Drag({fromX, 450}, {toX, 450}, 0.3f);
        player.Run(0.5f);
    }
    // One amount per plot, in plot order, taken from the stored preference and not from the live
    // plots.
    Amounts Saved(const char* map = kFirstMap) { return Json::Parse(player.Pref<std::string>(map)).As<Amounts>(); }
    int Gold() { return player.Pref<int>("GOLD"); }
    static bool Pictures(const Sprite& icon) {
        return std::ranges::any_of(Scenes::FindAll<Image>(),
                                   [&](const Image* image) { return image->GetSprite() == icon; });
    }

    Player player{{.registerScenes = MiniGameScenes("city")}};
};

TEST_F(CityBuilder, ATownIsBuiltAcrossARestartUntilTheSecondMapOpens) {
    player.Launch();
    Enter();
    const int purse = Gold();
    EXPECT_TRUE(player.Sees("Hold a plot to build!"));
    EXPECT_FALSE(player.CanTap("BuildingUIControl.backButton"));
    Hold(0);
    // The first plot costs nothing while the hint is showing, which is why it is missing from the
    // sums below.
    EXPECT_EQ(Gold(), purse);
    EXPECT_TRUE(player.Sees("1 / 5"));
    EXPECT_TRUE(player.CanTap("BuildingUIControl.backButton"));

    player.Relaunch();
    Enter();
    EXPECT_FALSE(player.Sees("Hold a plot to build!"));
    // One second on a plot that costs 200 pays for a bit less than half of it, so the restart
    // below meets an unfinished building.
    Hold(1, 1);
    const int part = Saved()[1];
    EXPECT_NEAR(part, 90, 5);
    player.Relaunch();
    Enter();
    // The part paid must be missing from the wallet after the restart, neither refunded nor
    // charged again.
    EXPECT_EQ(Gold(), purse - part);
    for (int plot = 1; plot < 5; ++plot) Hold(plot);
    // Plots 1 to 4 cost 200 + 300 + 450 + 600 = 1550. Plot 1 was begun before the restart, so this
    // holds only if the second hold paid just the remainder.
    EXPECT_EQ(Gold(), purse - 1550);

    player.WaitAndTap("MapUnlockAnnouncement.enterBtn");
    player.Run(2);
    EXPECT_TRUE(player.Sees("Pebble Harbour"));
    for (int plot = 0; plot < 6; ++plot) Hold(plot);
    EXPECT_TRUE(player.Sees("6 / 6"));
    // This is the last map, so finishing it must not announce another.
    EXPECT_FALSE(player.CanTap("MapUnlockAnnouncement.enterBtn"));

    player.Tap("MapSelectUI.openBtn");
    Swipe(80, 460);
    player.WaitAndTap("MapSelectUI.selectBtn");
    player.Run(2);
    EXPECT_TRUE(player.Sees("5 / 5"));
    // Going back to a finished map must not announce the next one a second time.
    EXPECT_FALSE(player.CanTap("MapUnlockAnnouncement.enterBtn"));
    EXPECT_EQ(Saved(kSecondMap).back(), 1000);
}

TEST_F(CityBuilder, AfterARestartTheMenuShowsTheMapThatPlayOpens) {
    player.SetPref("CityBuilderPurse", 1);
    player.SetPref("CityBuilderTut", 1);
    // Each plot of the first map is paid in full, which makes the second map the current one.
    player.SetPref(kFirstMap, "[100, 200, 300, 450, 600]");
    player.SetPref(kSecondMap, "");
    player.Launch();
    // Stops at the menu instead of entering, because the menu's own title and picture are what is
    // checked first.
    player.Until("CityMenu.btnPlay");
    EXPECT_TRUE(player.Sees("Pebble Harbour"));
    EXPECT_FALSE(player.Sees("Maple Hollow"));
    EXPECT_TRUE(Pictures("city/pebble_harbour"));
    EXPECT_FALSE(Pictures("city/maple_hollow"));
    Enter();
    EXPECT_TRUE(player.Sees("Pebble Harbour"));
    EXPECT_TRUE(player.Sees("0 / 6"));
}

TEST_F(CityBuilder, OnlyAHoldPaysAndNeverMoreThanTheWalletHas) {
    StartWith(30);
    Hold(0, 0.05f);
    // 100 pixels in half a second pass the 10 pixels of a drag after about 0.05 s, before the hold
    // counts as one.
    player.Drag(PlotPoint(0), PlotPoint(0) + Vec2(100, 0), 0.5f);
    EXPECT_EQ(Gold(), 30);
    Hold(0);
    EXPECT_EQ(Gold(), 0);
    // The plot costs 100 but the wallet holds 30: payment stops at zero and the 30 stay in the
    // plot.
    EXPECT_EQ(Saved(), (Amounts{30, 0, 0, 0, 0}));
}

// A hold on a plot builds until the finger lifts, however far the finger drifts and the map pans meanwhile. Only a
// press that has become a drag (20 canvas units, 10 pixels here) before the hold is long enough starts nothing.
TEST_F(CityBuilder, AHoldBuildsUntilTheFingerLiftsAndOnlyADragKeepsABuildFromStarting) {
    constexpr int kPlot = 3;
    struct Case {
        const char* gesture;
        float drift, seconds;
        bool builds, pans;
    };
    // At an even speed, 40 pixels in 1 s reach the 10 of a drag after 0.25 s, when building has
    // already begun. In 0.1 s they reach them after 0.025 s, and 110 pixels in 0.3 s after about
    // 0.027 s, both too early for a hold. The still hold must stay first, as the builds that
    // follow are compared with it.
    const Case cases[] = {
        {"a still hold", 0, 1, true, false},
        {"a hold that drifts 1.5 pixels", 1.5f, 1, true, false},
        {"a hold that drifts 3 pixels", 3, 1, true, false},
        {"a hold that drifts 9 pixels", 9, 1, true, false},
        {"a hold that drifts 40 pixels, and so pans once it builds", 40, 1, true, true},
        {"a quick tap", 0, 0.05f, false, false},
        {"a drag of 40 pixels in 0.1 s", 40, 0.1f, false, true},
        {"a drag of 110 pixels in 0.3 s", 110, 0.3f, false, true},
    };
    std::optional<int> stillHold;
    for (const auto& [gesture, drift, seconds, builds, pans] : cases) {
        // Each case needs a fresh town, and StartWith launches, so the previous run has to end
        // first.
        if (player.IsRunning()) player.Quit();
        StartWith(6000);
        const Vec3 camera = CameraPosition();
        // Both ends are worked out before the drag starts, so panning during the gesture doesn't
        // shift its target.
        player.Drag(PlotPoint(kPlot), PlotPoint(kPlot) + Vec2(drift, 0), seconds);
        const int paid = Saved()[kPlot];
        if (!stillHold) stillHold = paid;
        EXPECT_EQ(paid, builds ? *stillHold : 0) << gesture;
        EXPECT_EQ(Gold(), 6000 - paid) << gesture;
        EXPECT_EQ(glm::distance(CameraPosition(), camera) > 0.01f, pans) << gesture;
    }
    // Without this the comparisons above would also pass if no hold had built anything.
    EXPECT_GT(*stillHold, 0);
}

TEST_F(CityBuilder, ADebtIsNotPaidOutOfAPlot) {
    // A payment limited only by the wallet would be -40 here, drawing the plot's 60 down and
    // filling the wallet from it.
    StartWith(-40, "[60, 0, 0, 0, 0]");
    Hold(0, 0.5f);
    EXPECT_EQ(Gold(), -40);
    EXPECT_EQ(Saved()[0], 60);
}

TEST_F(CityBuilder, ADamagedSaveKeepsWhatCanBeRead) {
    // Missing entries become 0, as do wrong types and negative amounts. 9999 is cut to 600, the
    // price of the last plot. A list that breaks off keeps the numbers before the break, and text
    // that is no list gives zeros.
    const std::pair<const char*, Amounts> cases[] = {{"[100, 20]", {100, 20, 0, 0, 0}},
                                                     {"[100, \"x\", 30, -5, 9999]", {100, 0, 30, 0, 600}},
                                                     {"[\n  100,\n  200,\n", {100, 200, 0, 0, 0}},
                                                     {"rubbish", {0, 0, 0, 0, 0}}};
    for (const auto& [save, kept] : cases) {
        StartWith(0, save);
        // The comparison comes after quitting, so it sees the list that the game wrote back and
        // not the text put in above.
        player.Quit();
        EXPECT_EQ(Saved(), kept) << save;
    }
}

TEST_F(CityBuilder, TheCarouselStopsAtTheLastMapWhichIsLocked) {
    StartWith(0);
    player.Tap("MapSelectUI.openBtn");
    EXPECT_TRUE(player.Sees("ENTER"));
    Swipe(500, 20);
    // Far longer than the row of maps, to show that the carousel stops at its end. The first map
    // is unfinished, so the last is still locked.
    Swipe(530, -3000);
    EXPECT_TRUE(player.Sees("LOCKED"));
    EXPECT_FALSE(player.CanTap("MapSelectUI.selectBtn"));
}

TEST_F(CityBuilder, TheCameraKeepsToTheMapAndGoesBackToItsMenuPose) {
    StartWith(0);
    const Vec3 start = CameraPosition();
    // The second drag pushes on against the limit. The offset from the start must be the limit
    // itself, however much the drags overshoot.
    for (int i = 0; i < 2; ++i) player.Drag({500, 250}, {40, 800}, 0.2f);
    EXPECT_LT(glm::distance(CameraPosition() - start, Vec3(4, 0, 12)), 0.01f);
    for (int i = 0; i < 2; ++i) player.Drag({40, 800}, {500, 250}, 0.2f);
    EXPECT_LT(glm::distance(CameraPosition() - start, Vec3(-4, 0, -7)), 0.01f);

    // The menu's camera is unrotated, and going from map to map must not take that for no pose at all.
    player.Tap("MapSelectUI.openBtn");
    player.WaitAndTap("MapSelectUI.selectBtn");
    player.WaitAndTap("BuildingUIControl.backButton");
    player.Until("CityMenu.btnPlay");
    EXPECT_LT(glm::distance(CameraPosition(), Vec3(0, 0, -10)), 0.01f);
}

TEST_F(CityBuilder, PeopleWalkAboutAndSwingTheirLegsOnlyWhileTheyWalk) {
    StartWith(0);
    std::map<CityBuilderNPC*, Vec3> stood;
    for (auto* person : Scenes::FindAll<CityBuilderNPC>()) stood[person] = person->GetNode().Position();
    player.Run(15);
    // More than one unit away from where the person stood 15 seconds ago. Over half must have
    // moved, as some may be resting.
    const auto moved = [](const auto& was) { return glm::distance(was.first->GetNode().Position(), was.second) > 1; };
    EXPECT_GT(std::ranges::count_if(stood, moved), std::ssize(stood) / 2);

    // Over one stride, the pace that a person tells its animator, and the widest turn of its left leg.
    struct Stride {
        // The slowest pace starts huge so that the first reading replaces it, while the two maxima
        // start at zero.
        float slowest = 1e9f, fastest = 0, swing = 0;
    };
    std::map<CityBuilderNPC*, Stride> strides;
    for (const auto& was : stood) strides[was.first];
    // 36 frames at 60 a second are 0.6 s.
    for (int frame = 0; frame < 36; ++frame) {
        player.Run(1 / 60.0f);
        for (auto& [person, stride] : strides) {
            const float pace = person->GetNode().Get<Animator>()->GetFloat(CityBuilderNPC::kSpeed);
            const Node& leftLeg = person->GetNode().Find("Body")->Child(0);
            stride = {std::min(stride.slowest, pace), std::max(stride.fastest, pace),
                      std::max(stride.swing, glm::degrees(glm::angle(leftLeg.LocalRotation())))};
        }
    }
    int walkers = 0, standers = 0;
    for (const auto& [person, stride] : strides) {
        // People who start or stop during these frames fit neither group and are left out, as
        // their legs prove nothing either way.
        if (stride.slowest > 0.5f) {
            ++walkers;
            EXPECT_GT(stride.swing, 15);
        }
        if (stride.fastest == 0) {
            ++standers;
            EXPECT_LT(stride.swing, 0.01f);
        }
    }
    // Both groups must have members, or the checks on the legs would have passed without being
    // run.
    EXPECT_TRUE(walkers > 0 && standers > 0) << walkers << " walking, " << standers << " standing";
}

}  // namespace
