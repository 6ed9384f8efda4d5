/*
 * Plays the sorting board by simulated taps and also checks the data that boards are built from.
 * The SortBoard fixture sets preferences before the game is launched; Start then registers a
 * one-row board as a scene, opens it and closes its tutorial, and the test goes on with moves,
 * boosters and clock steps. Results are read partly from the on-screen state and partly from the
 * DCHexSortManager singleton, so a board must be open before Completed or SortedHoles is called.
 * The stored daily boards go through their own parameterised test, one case for each day.
 */
#include <gmock/gmock.h>

#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"
#include "core/save/PlayerDataManager.h"
#include "engine/scene/Scenes.h"
#include "liveops/events/sort_board/DCHexSortManager.h"
#include "liveops/events/sort_board/DCHexSortPieces.h"
#include "liveops/events/sort_board/SortBoardBuilder.h"
#include "liveops/events/sort_board/SortBoardData.h"
#include "playtest/Player.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Both booster buttons share one id, so the index after the # tells them apart, counting from
// zero.
constexpr char kSwap[] = "BoosterButton.button#0";
constexpr char kBulb[] = "BoosterButton.button#1";

// Goes through FromJson so that a test board meets the same checks as a stored one; a board that
// breaks a rule throws JsonError here. Holes and screws are matched by position, and a dot in the
// second string is a hole without a screw.
SortBoardData OneRow(const char* holes, const char* screws, const char* solution = "") {
    return SortBoardData::FromJson(
        Json::Object({{"rows", Json::Array({Json::Array({holes, screws})})}, {"solution", solution}}));
}

class SortBoard : public testing::Test {
protected:
    // These values have to be stored before Launch. Two swaps are granted because one of the tests
    // uses the booster twice on a single board.
    SortBoard() {
        player.SetPref("DisplayStage", 3);
        player.SetService("interstitial", false);
        player.SetPref("Daily_Swap", 2);
    }

    void Start(const char* holes, const char* screws) {
        player.Launch();
        // The scene must be registered before StartOnBoard asks for level 7000. The lambda keeps
        // its own copy of the board, as the temporary from OneRow is gone when the scene is built.
        Scenes::Register("Level7000", [board = OneRow(holes, screws)](Node& root) { BuildSortBoard(root, board); });
        player.StartOnBoard(7000);
        player.WaitAndTap("DCHexSortTutorial.closeBtn");
        player.Run(0.1f);
    }
    void Use(const char* booster) {
        player.WaitAndTap(booster);
        player.WaitAndTap("PopupBooster.btnUse");
        player.Run(0.5f);
    }
    static int Completed() { return DCHexSortManager::Instance()->completedCount; }
    // Returns indices in ascending order, which lets the tests compare with ElementsAre.
    static std::vector<int> SortedHoles() {
        std::vector<int> sorted;
        const auto& holes = DCHexSortManager::Instance()->holes;
        for (int i = 0; i < std::ssize(holes); ++i)
            if (holes[i]->IsScrewSameColor) sorted.push_back(i);
        return sorted;
    }

    Player player;
};

class DailyBoard : public SortBoard, public testing::WithParamInterface<int> {};

// The parameter is the day of the month counted from 1, while Stages is indexed from 0: day 31
// reads Stages[30].
TEST_P(DailyBoard, IsWonInTimeByItsStoredSolution) {
    player.StartOnBoard(SortBoardData::DailyStages().Stages[GetParam() - 1].Levels.front());
    player.Solve();
    EXPECT_EQ(player.GameStateName(), "END_GAME");
    EXPECT_LT(Statistic::GetField(Statistic::Time), 80);
}

// The upper bound of Range is exclusive, so this makes the days 1 to 31.
INSTANTIATE_TEST_SUITE_P(Days, DailyBoard, testing::Range(1, 32));

TEST(SortBoardData, BoardsGrowThroughTheMonthAndUnsoundOnesAreRefused) {
    size_t before = 0;
    for (const Stage& day : SortBoardData::DailyStages().Stages) {
        const size_t tiles = SortBoardData::Load(day.Levels.front()).tiles.size();
        // The exchange hands back the previous day's count while storing today's, so each board
        // must be strictly larger than the one before. Starting from 0, the first day needs at
        // least one tile.
        EXPECT_GT(tiles, std::exchange(before, tiles));
    }
    struct Case {
        const char *holes, *screws, *solution, *problem;
    };
    // Each row is meant to trip one rule, and the message shows which one fired. In the last row
    // the holes are 0 to 2, so the move 0>3 points past the end.
    for (const Case& bad : {Case{"r g .", "r g .", "", "starts on its colour"},
                            {"r g", "g r", "", "one free hole"},
                            {"r g .", "g b .", "", "as many screws"},
                            {"r x .", "x r .", "", "unknown colour"},
                            {"r g .", "g r", "", "different lengths"},
                            {"r g .", "g r .", "0>3", "bad move"}})
        EXPECT_THAT([&] { OneRow(bad.holes, bad.screws, bad.solution); },
                    ThrowsMessage<JsonError>(HasSubstr(bad.problem)));
}

// After the two moves the row reads r b . g, so hole 0 alone is right and the count is 1. Lifting
// that screw drops the count to 0, and putting it back must restore exactly 1, with no pause
// between the taps.
TEST_F(SortBoard, AScrewThatIsPutBackCountsOnceHoweverFastTheNextTapComes) {
    Start("r g b .", "g b r .");
    player.MoveScrew(0, 3);
    player.MoveScrew(2, 0);
    const Vec2 screw = player.HolePoint(0);
    // The distance to the neighbouring hole gives the scale: 0.42 of it is off the screw's centre
    // but still nearer to hole 0 than to hole 1.
    const Vec2 rimOfItsHole = screw + Vec2(0, (player.HolePoint(1).x - screw.x) * 0.42f);
    const Vec2 bareWood = screw - Vec2(0, 150);
    for (const Vec2& putBack : {screw, rimOfItsHole, bareWood}) {
        player.TapAt(screw);
        EXPECT_EQ(Completed(), 0);
        player.TapAt(putBack);
        EXPECT_FALSE(player.IsLifted(0));
        player.TapAt(bareWood);
        EXPECT_EQ(Completed(), 1);
    }
    // Hole 1 is occupied, so the second tap picks up its screw and sets the first one back down.
    // The count stays at 1 because hole 0 is right again.
    player.Hole(0);
    player.Hole(1);
    EXPECT_TRUE(player.IsLifted(1));
    EXPECT_EQ(Completed(), 1);
}

// The moves give . r g, then r . g, then r g ., which is solved. A lift 0.27 seconds later must
// hold the win back for as long as the screw is in the air; setting it down lets the win come.
TEST_F(SortBoard, LiftingAScrewCancelsAPendingWin) {
    Start("r g .", "g r .");
    player.MoveScrew(0, 2);
    player.MoveScrew(1, 0);
    player.MoveScrew(2, 1, 0);
    player.Run(0.27f);
    player.Hole(0);
    player.Run(1);
    EXPECT_EQ(player.GameStateName(), "IN_GAME");
    player.Hole(0);
    player.Until("UIWinDailyChallenge");
}

// Holes 0, 1 and 2 form a cycle of three and holes 3 and 4 one of two. The first swap takes the
// pair, the second the remaining three, and that completes all five colours.
TEST_F(SortBoard, TheSwapSolvesTheShortestCycleAndCanWin) {
    Start("r g b y p .", "g b r p y .");
    Use(kSwap);
    EXPECT_THAT(SortedHoles(), ElementsAre(3, 4));
    EXPECT_EQ(Completed(), 2);
    Use(kSwap);
    player.Until("UIWinDailyChallenge");
}

// The move leaves g b . r, where following the colours ends at the free hole 2 instead of coming
// back round. With no closed cycle, the booster has nothing to swap.
TEST_F(SortBoard, TheSwapLeavesAChainAlone) {
    Start("r g b .", "g b r .");
    player.MoveScrew(2, 3);
    Use(kSwap);
    EXPECT_THAT(SortedHoles(), IsEmpty());
    EXPECT_TRUE(player.IsFree(2));
}

// Moving c aside sorts nothing. Putting r into hole 0 is a right move, and the bulb answers by
// bringing g from hole 2 to hole 1, which leaves hole 2 free.
TEST_F(SortBoard, TheLightBulbAnswersEachRightMoveOnceUntilItGoesOut) {
    Start("r g b y p c .", "c r g b y p .");
    Use(kBulb);
    EXPECT_FALSE(player.CanTap(kSwap));
    player.MoveScrew(0, 6);
    player.MoveScrew(1, 0);
    player.Run(0.5f);
    EXPECT_THAT(SortedHoles(), ElementsAre(0, 1));
    EXPECT_TRUE(player.IsFree(2));

    // The swap button can be tapped again once the bulb is out. The next right move, b into hole
    // 2, then gets no answer, so the count is 3 and not 4.
    player.Until(kSwap);
    player.MoveScrew(3, 2);
    EXPECT_THAT(SortedHoles(), ElementsAre(0, 1, 2));
    EXPECT_EQ(Completed(), 3);
}

TEST_F(SortBoard, ARevivedLevelHasAMinuteAndNoLeftoverLightBulb) {
    // A limit of 8 seconds lets the clock run out while the bulb is lit. The revival takes 250 of
    // the 300 gold, and a full minute less the half second played reads 00:59.
    player.SetRemote("config_challenge_time", 8);
    player.SetPref("GOLD", 300);
    Start("r g b .", "g b r .");
    Use(kBulb);
    player.WaitAndTap("PopupTimeOut.btnGold");
    player.Until("IN_GAME");
    player.Run(0.5f);
    EXPECT_TRUE(player.Sees("00:59"));
    EXPECT_EQ(player.Pref<int>("GOLD"), 50);
    EXPECT_TRUE(player.CanTap(kSwap));
    player.MoveScrew(0, 3);
    player.MoveScrew(2, 0);
    // A bulb still lit would have answered r in hole 0 by moving b to hole 2, giving a count of 2.
    EXPECT_EQ(Completed(), 1);
    player.MoveScrew(1, 2);
    player.MoveScrew(3, 1);
    player.Until("UIWinDailyChallenge");
}

TEST_F(SortBoard, TheCoveredHoleOpensAsASpareThatTheWinDoesNotNeed) {
    Start("r g .", "g r .");
    // Holes 0 to 2 come from the board string, so index 3 is the covered one. It serves as a
    // stopover for g and is empty again at the end, which must not hold up the win.
    player.Hole(3);
    player.WaitAndTap("PopupBooster.btnUse");
    player.Run(0.5f);
    player.MoveScrew(0, 3);
    player.MoveScrew(1, 0);
    player.MoveScrew(3, 1);
    player.Until("UIWinDailyChallenge");
}

TEST_F(SortBoard, TapsDuringASwapLeaveItsScrewsAlone) {
    Start("r g b y p .", "g b r p y .");
    player.Hole(0);
    player.WaitAndTap(kSwap);
    player.WaitAndTap("PopupBooster.btnUse");
    // Alternates between holes 3 and 4, the pair being swapped. The screw lifted from hole 0
    // beforehand must stay lifted, and the taps must not disturb the pair.
    for (int tap = 0; tap < 6; ++tap) player.Hole(3 + tap % 2);
    player.Run(1);
    EXPECT_TRUE(player.IsLifted(0));
    EXPECT_THAT(SortedHoles(), ElementsAre(3, 4));
    EXPECT_EQ(Completed(), 2);
}

TEST_F(SortBoard, ATimeBonusAddsATenthWhetherHeldOrBoughtMidway) {
    player.Launch();
    PlayerDataManager::Instance()->SetExpireTimeBonusDate(DateTime::UtcNow().AddDays(1), 50);
    player.StartOnBoard(SortBoardData::DailyStages().Stages.front().Levels.front());
    float left = 0;
    EventBroker& broker = *EventBroker::Instance();
    // The value arrives by event, so a short run has to follow before left holds anything but its
    // initial 0.
    broker.OnUpdateLevelTimeLeft.Add(DCHexSortManager::Instance(), [&](float seconds) { left = seconds; });
    player.Run(0.1f);
    EXPECT_NEAR(left, 264, 3);
    broker.EmitRewardIAP(TypeGift::TIME_BONUS);
    player.Run(0.1f);
    // A tenth of 264 is 26.4, hence 290.4. The tolerance of 3 leaves room for the seconds that
    // have been played.
    EXPECT_NEAR(left, 290.4f, 3);
}

}  // namespace
