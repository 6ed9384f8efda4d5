// Tutorials, introductions and the help after failures.
#include <gmock/gmock.h>

#include "board/BoosterTest.h"
#include "board/tutorials/TutorialController.h"
#include "board/tutorials/TutorialSpecial.h"
#include "engine/scene/Scenes.h"

namespace {

using Introductions = BoosterTest;
using Assists = BoosterTest;

// Reads the tutorial hand from the scene and can obey it, so a test may compare the path the hand
// shows with the one it should show.
class Tutorials : public BoosterTest {
protected:
    static Ref<Node> Hand() {
        // A scripted tutorial's pointer takes precedence over the guide's hand, and a guide counts
        // only while its hand is active. Null means that no hand is on screen.
        for (const auto* scripted : Scenes::FindAll<TutorialController>())
            if (scripted->Pointer()) return scripted->Pointer()->GetNode();
        for (const auto* guide : Scenes::FindAll<TutorialSpecial>())
            if (guide->handTutorial->ActiveSelf()) return guide->handTutorial;
        return nullptr;
    }

    // The name of the hole under the hand; empty when there is no hand.
    std::string PointedAt() const {
        // The hand and the hole are matched by place, within 0.01, so a hand that is over no hole
        // gives an empty name as well.
        for (const HoleData& hole : player.Board().level->holes)
            if (Hand() && glm::distance(hole.position, Vec2(Hand()->Position())) < 0.01f) return hole.name;
        return {};
    }

    // Taps wherever the hand points, and tells where that was.
    std::string FollowTheHand() {
        std::string path;
        // The limit of 20 taps ends the loop even if the hand never goes away. It also stops once
        // the level is decided. Names are joined without a separator, so boards with one-letter
        // holes give paths such as cxb.
        for (int taps = 0; taps < 20 && Hand() && Result() == LevelResult::NotDecided; ++taps) {
            path += PointedAt();
            Tap(PointedAt());
            player.Run(0.5f);
            player.Settle();
        }
        return path;
    }
};

TEST_F(Tutorials, TheHandAloneLeadsANewPlayerThroughTheFirstLevel) {
    // This goes through Launch and not StartOn, because starting on a given board skips the
    // introductions.
    player.Launch();
    player.Run(1.5f);
    FollowTheHand();
    EXPECT_EQ(Result(), LevelResult::Win);
}

TEST_F(Tutorials, TheRemoteSwitchPicksTheScriptOrTheGuide) {
    // The board carries both kinds of help, a script for c, x, b and a guide for two moves, so the
    // path alone tells which one ran. Screw idle holds no bar, and the guide must not choose it.
    const char* const board = R"({"screws": {"idle": [-3, 3], "a": [-2, 0], "b": [0, 0], "c": [2, 0]},
        "holes": {"x": [0, 3], "y": [2, 3]}, "pieces": [{"bar": "a b c"}], "tutorial": {"hand": "c x b", "guide": 2}})";
    StartOn(board);
    Tap("a");
    player.Run(0.7f);
    EXPECT_EQ(PointedAt(), "y");
    // Lifting idle and putting it back ends with no screw raised, so the guide has to start over
    // at a. Its two moves, a to y and b to x, then make up the whole path, although c still holds
    // the bar.
    Tap("idle");
    Tap("idle");
    EXPECT_EQ(FollowTheHand(), "aybx") << "screws that pin a bar, to bare holes, for two moves";

    player.Kill();
    player.SetRemote("active_new_tutorial", false);
    StartOn(board);
    EXPECT_EQ(FollowTheHand(), "cxb");
}

TEST_F(Tutorials, TheGuidePassesOverAGuardedScrewAndWaitsForAHole) {
    StartOn(R"({"screws": {"a": [-2, 0], "b": [2, 0]}, "secret": {"s": [0, 3]}, "pieces": [{"bar": "a b"}],
                "specials": [{"ice": "a", "hits": 1}], "tutorial": {"guide": 1}})");
    // Screw a is under ice that takes one hit, so b is the first screw the guide can use.
    EXPECT_EQ(PointedAt(), "b");
    Tap("b");
    player.Run(0.3f);
    EXPECT_EQ(PointedAt(), "") << "a secret hole is not free";
    // With b lifted the hand has nowhere to point until the secret hole opens, and then it must
    // come back without another tap.
    player.Board().ActivateHidingHole();
    player.Run(0.3f);
    EXPECT_EQ(PointedAt(), "s");
}

TEST_F(Introductions, EachBoosterIsMetOnceOnTheSecondLevelOfItsStage) {
    // Stage 3 is played below but is missing here on purpose: it introduces nothing, so no popup
    // may show there.
    const std::map<int, std::pair<Slot, std::string>> unlocks{
        {1, {kHammer, "Hammer"}}, {2, {kScrewdriver, "Screwdriver"}}, {4, {kUndo, "Undo"}}, {6, {kReplay, "Replay"}}};
    for (const int stage : {1, 2, 3, 4, 6}) {
        SCOPED_TRACE(stage);
        SetStage(stage);
        ReachSecondLevel();
        ASSERT_EQ(player.Shows("PopupIntro"), unlocks.contains(stage));
        if (unlocks.contains(stage)) {
            const auto& [slot, name] = unlocks.at(stage);
            player.Run(1);
            EXPECT_TRUE(player.Sees(name));
            // Together with the second above, this lets the introduction pass before the first
            // move is made.
            player.Run(1.1f);
            Move("a", "x");
            // The undo's hint comes with the first move, when there is something to take back.
            EXPECT_EQ(player.Sees("Wrong move? Take it back!"), slot == kUndo);
            player.WaitAndTap(ButtonOf(slot));
            EXPECT_TRUE(player.Shows("PopupBooster"));
            player.Kill();
            // The same stage is reached again after a Kill, so the introduction must have been
            // recorded as seen.
            ReachSecondLevel();
            EXPECT_FALSE(player.Shows("PopupIntro"));
        }
        player.Kill();
    }
}

TEST_F(Introductions, ALockedBoosterSaysWhenItOpens) {
    SetStage(2);
    // The test stays on the first of the two boards. The screwdriver belongs to the second board
    // of this very stage and is announced for the next board, while the undo names its stage, 4.
    StartStage({kBoard, kBoard});
    for (const auto& [slot, message] :
         {std::pair{kScrewdriver, "Unlocks on the next board!"}, {kUndo, "Unlocks at level 4"}}) {
        player.WaitAndTap(ButtonOf(slot));
        player.Run(0.5f);
        EXPECT_FALSE(player.Shows("PopupBooster"));
        EXPECT_TRUE(player.Sees(message));
    }
}

// Side by side, the two bubbles would cover each other.
TEST_F(Introductions, AHintGivesWayWhileALockSaysWhenItOpens) {
    const struct {
        int stage;
        Slot locked;
        const char *lockText, *hintText;
        // Or it comes with the first move.
        bool isHintUpFirst;
    } cases[] = {{1, kScrewdriver, "Unlocks at level 2", "Smash a bar with the hammer!", true},
                 {4, kReplay, "Unlocks at level 6", "Wrong move? Take it back!", false}};
    for (const auto& [stage, locked, lockText, hintText, isHintUpFirst] : cases) {
        SCOPED_TRACE(stage);
        SetStage(stage);
        ReachSecondLevel();
        player.Run(2.1f);
        EXPECT_EQ(player.Sees(hintText), isHintUpFirst);
        player.WaitAndTap(ButtonOf(locked));
        Move("a", "x");
        EXPECT_TRUE(player.Sees(lockText));
        EXPECT_FALSE(player.Sees(hintText));
        // Four seconds outlast the lock's bubble, after which the hint that gave way must be on
        // screen.
        player.Run(4);
        EXPECT_FALSE(player.Sees(lockText));
        EXPECT_TRUE(player.Sees(hintText));
        player.Kill();
    }
}

TEST_F(Introductions, ALocksBubbleGrowsWholeThoughTheGameIsPausedAsItPops) {
    SetStage(4);
    ReachSecondLevel();
    player.WaitAndTap(ButtonOf(kReplay));
    // No time is run between the two taps, so the pause arrives while the bubble is still growing.
    // If its growth stopped with the game, the text would be listed as cramped.
    player.Tap("UiController.PauseButton");
    player.Run(1);
    ASSERT_TRUE(player.Sees("Unlocks at level 6"));
    for (const Inspect::Lettering& text : player.CrampedTexts())
        EXPECT_NE(text.text, "Unlocks at level 6") << "drawn at " << text.size;
}

TEST_F(Introductions, EachMechanicsPageShowsOnceAcrossRestarts) {
    // Starts a board with the given specials, closes each page as it comes and returns the titles
    // seen. The Kill at the end makes every call a restart, so what a later call leaves out was
    // remembered from an earlier one.
    const auto pagesFor = [&](const std::string& specials) {
        StartStage({R"({"screws": {"a": [-3, 0], "b": [-1, 0], "c": [1, 0], "d": [3, 0]}, "holes": {"x": [0, 3]},
                        "pieces": [{"bar": "a b c d"}], "specials": [)" +
                    specials + "]}"});
        std::vector<std::string> pages;
        for (int shown = 0; player.Shows("PopupIntroduceMechanic"); ++shown) {
            // One page for each of the four specials at most.
            if (shown == 4) {
                ADD_FAILURE() << "the introductions never end";
                break;
            }
            player.Until("PopupIntroduceMechanic.actionBtn");
            EXPECT_TRUE(GameManager::Instance()->IsPause);
            for (const char* title : {"Lock and Key", "Frozen Screw", "Countdown Cap", "Shutter"})
                if (player.Sees(title)) pages.push_back(title);
            player.WaitAndTap("PopupIntroduceMechanic.actionBtn");
        }
        EXPECT_FALSE(GameManager::Instance()->IsPause);
        player.Kill();
        return pages;
    };
    const std::string two = R"({"lock": "a", "key": [2, 3]}, {"ice": "b", "hits": 1})";
    const std::string all = two + R"(, {"countdown": "c", "falls": 1}, {"switch": "d"})";
    // The lock is listed before the ice in the level, yet the frozen screw's page comes first, so
    // the order of the pages does not follow the level data.
    EXPECT_THAT(pagesFor(two), testing::ElementsAre("Frozen Screw", "Lock and Key"));
    EXPECT_EQ(player.Pref<std::string>("introduce_mechanic_data"), R"({"introducedMechanics":[0,1]})");
    EXPECT_THAT(pagesFor(two), testing::IsEmpty());
    player.SetRemote("can_show_introduce_mechanic", false);
    // Nothing shows while the switch is off, and nothing is marked as seen either: the two new
    // pages still appear once it is on again.
    EXPECT_THAT(pagesFor(all), testing::IsEmpty());
    player.SetRemote("can_show_introduce_mechanic", true);
    EXPECT_THAT(pagesFor(all), testing::ElementsAre("Countdown Cap", "Shutter"));
    EXPECT_THAT(pagesFor(all), testing::IsEmpty());
}

TEST_F(Introductions, ThePiggyBankIsAnnouncedOnce) {
    SetStage(20);
    StartStage({kBoard});
    EXPECT_TRUE(player.Sees("Piggy Bank unlocked!"));
    // Only the saved state outlives the Kill, so the second start shows that the announcement was
    // recorded.
    player.Kill();
    StartStage({kBoard});
    EXPECT_FALSE(player.Shows("PopupIntro"));
}

TEST_F(Assists, ABarIsQuietlyMissingFromTheAttemptOfThePlayersType) {
    const struct {
        bool watchesAds;
        int stage, failures, pieces;
    } cases[] = {{true, 5, 1, 2}, {true, 5, 2, 1}, {false, 5, 0, 2}, {false, 5, 1, 1}, {false, 4, 9, 2}};
    player.SetPref("stage_start_record", 0);
    for (const auto& [watchesAds, stage, failures, pieces] : cases) {
        player.SetRemote("level_classify", watchesAds ? 20 : 0);
        SetStage(stage);
        player.SetPref("NumberLoseLevel", failures);
        ReachSecondLevel();
        EXPECT_EQ(player.Pieces(), pieces) << "stage " << stage << " after " << failures;
        player.Kill();
    }
}

TEST_F(Assists, FreeHammerStrikesAreAnnouncedAndLand) {
    player.SetRemote("assist_intention", 1);
    player.SetRemote("number_of_bar_remove", 1);
    player.SetPref("WinStreakFirstTime", 1);
    for (const int failures : {1, 2}) {
        SetStage(8);
        player.SetPref("NumberLoseLevel", failures);
        WinWarmUp();
        // After one failure the popup comes without the free hammer, so waiting for that text
        // alone would never end. Either sign will do, and the check below tells them apart.
        player.Until([this] { return player.Sees("Free Hammer") || player.CanTap("PopupHardLevel.btnContinue"); },
                     "the hard-level popup");
        EXPECT_EQ(player.Sees("Free Hammer"), failures == 2);
        player.WaitAndTap("PopupHardLevel.btnContinue");
        player.Run(2);
        EXPECT_EQ(player.Pieces(), failures == 2 ? 1 : 2);
        player.Kill();
    }
}

TEST_F(Assists, ABoardWithNoPlainBarAndNoFreeHoleTakesWhatHelpItCan) {
    const std::string bare = R"({"screws": {"a": [-2, 0], "b": [2, 0], "c": [-2, -3], "d": [2, -3]},
        "pieces": [{"chain": "a b"}, {"shape": "TRIANGLE", "holes": "c d"}]})";
    player.SetRemote("level_classify", 0);
    // The quiet help takes plain bars only; the two strikes find one bar of any shape, and never a chain.
    for (const auto& [intention, pieces] : {std::pair{0, 2}, {1, 1}}) {
        SCOPED_TRACE(intention);
        player.SetRemote("assist_intention", intention);
        SetStage(5);
        player.SetPref("NumberLoseLevel", 5);
        StartStage({kBoard, bare});
        player.Solve();
        player.Until("IN_GAME");
        // One body serves both intentions, so the popup is answered only if it is there.
        if (player.Shows("PopupHardLevel")) player.WaitAndTap("PopupHardLevel.btnContinue");
        player.Run(3);
        EXPECT_EQ(player.Pieces(), pieces);
        EXPECT_EQ(Result(), LevelResult::NotDecided);
        EXPECT_TRUE(player.Sees("No free holes left!"));
        player.Kill();
    }
}

TEST_F(Assists, SecretHolesOpenOnceTheFailuresExceedTheCount) {
    const struct {
        const char* counts;
        int failures;
        bool isOpen;
    } cases[] = {{R"({"NON_WATCHER": 0})", 1, true},
                 {"{broken", 2, false},
                 {"{broken", 3, true},
                 {R"({"BUYER": 0})", 2, false},
                 {R"({"BUYER": 9})", 3, true}};
    player.SetRemote("level_classify", 0);
    player.SetRemote("activate_add_hole_assist", true);
    player.SetRemote("min_level_addhole_assist", 5);
    for (const auto& [counts, failures, isOpen] : cases) {
        SetStage(5);
        player.SetRemote("json_difficulty_dictionary", counts);
        player.SetPref("NumberLoseLevel", failures);
        ReachSecondLevel();
        EXPECT_EQ(IsFree("s"), isOpen) << counts << " after " << failures;
        // With the same level_classify and stage, the quiet help above removes a bar from the
        // first failure on. Here both bars must stay, whether or not the hole opens.
        EXPECT_EQ(player.Pieces(), 2);
        player.Kill();
    }
}

}  // namespace
