/*
 * Plays small boards through the game's own taps, undos and boosters, and checks what becomes of
 * the pieces. A test starts a level by number or from a JSON text, makes its moves, lets time
 * pass, and then reads the result, the screws' places or the pieces' poses. Snapshots taken by
 * Poses before and after are compared by FurthestShift, so the same pieces must be on the board
 * for both. The four aliases share one fixture and only group the tests by name.
 */
#include "board/BoardTest.h"
#include "board/commands/Commands.h"
#include "board/level/BoardMetrics.h"
#include "board/physics/PhysicHelper.h"
#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace {

using Moves = BoardTest;
using Undo = BoardTest;
using Removal = BoardTest;
using Physics = BoardTest;

void UseUndo() {
    EventBroker::Instance()->EmitActivateBoosterEvent(Booster::Undo);
}

// One entry for each collider of each piece, with the position in x and y and the angle in z. The
// order follows AllChains, so two snapshots can be compared entry by entry.
std::vector<Vec3> Poses(const WorldAPI& board) {
    std::vector<Vec3> poses;
    for (const auto& piece : board.AllChains)
        for (Collider2D* part : PhysicHelper::CollidersOf(*piece))
            poses.emplace_back(part->Body().Position(), part->Body().Angle());
    return poses;
}

// Compares positions only and leaves the angle out; a turn still shows, as it moves the parts away
// from the centre. `to` must have at least as many entries as `from`.
float FurthestShift(const std::vector<Vec3>& from, const std::vector<Vec3>& to) {
    float furthest = 0;
    for (size_t i = 0; i < from.size(); ++i) furthest = std::max(furthest, glm::distance(Vec2(from[i]), Vec2(to[i])));
    return furthest;
}

// Two bars that do not touch, one from -3 to -1 and one from 1 to 3, each on two screws, with four
// free holes three units above. Screw e holds nothing. Taking a and b drops one bar and leaves the
// level undecided until c and d are taken too.
const char* const kTwoBars = R"({"screws": {"a": [-3, 0], "b": [-1, 0], "c": [1, 0], "d": [3, 0], "e": [0, 4]},
    "holes": {"w": [-3, 3], "x": [-1, 3], "y": [1, 3], "z": [3, 3]}, "pieces": [{"bar": "a b"}, {"bar": "c d"}]})";

class ProvingLevel : public BoardTest, public testing::WithParamInterface<int> {};

TEST_P(ProvingLevel, StandsStillUntouchedAndIsWonAtABriskAndASlowPace) {
    for (const float pace : {0.5f, 2.0f}) {
        player.StartOnBoard(GetParam());
        const auto before = Poses(player.Board());
        player.Run(1);
        EXPECT_LT(FurthestShift(before, Poses(player.Board())), 0.02f);
        player.Solve(pace);
        EXPECT_EQ(Result(), LevelResult::Win);
        player.Kill();
    }
}
// The end of the range is left out, so the levels are 900 to 908.
INSTANTIATE_TEST_SUITE_P(Board, ProvingLevel, testing::Range(900, 909), testing::PrintToStringParamName());

TEST_F(Moves, ABarSwingsRestsWithinFourSecondsIsPinnedAgainAndFalls) {
    player.StartOnBoard(kSwing);
    Move("b", "x");
    player.Run(3.8f);
    EXPECT_TRUE(IsFree("hidden"));
    EXPECT_FALSE(IsFree("behind"));
    // The next move needs this hole, so the test stops here if the bar does not hang clear of it.
    ASSERT_TRUE(IsFree("below"));

    Move("spare", "below");
    Move("a", "y");
    player.Settle();
    EXPECT_EQ(player.Pieces(), 1) << "the second screw holds it";
    EXPECT_EQ(Result(), LevelResult::NotDecided);

    Move("below", "spare");
    player.Settle();
    EXPECT_EQ(Result(), LevelResult::Win);
}

TEST_F(Moves, AHoleThatCannotTakeTheScrewLeavesItLifted) {
    player.StartOnBoard(kSwing);
    Tap("a");
    Tap("hidden");
    player.Run(0.5f);
    EXPECT_TRUE(IsLifted("a"));
    EXPECT_EQ(CommandStack::Instance()->OldCommandCount(), 0);

    Tap("b");
    EXPECT_TRUE(IsLifted("b")) << "another screw takes its place in the hand";
    Tap("secret");
    EXPECT_FALSE(IsLifted("b")) << "a secret hole is bare board, which puts the screw back";
}

TEST_F(Moves, ARingThatSwingsPastAHoleRefusesTheScrewUntilItCanBeCaught) {
    player.StartOnBoard(kSwing);
    Move("b", "x");
    player.Settle();
    Tap("spare");
    // Pinned parts are kinematic and stay put; only the loose ones get the push. The ring is thus
    // moving when the tap comes, and the hole refuses the screw, which stays in the hand.
    for (Collider2D* part : PhysicHelper::CollidersOf(*player.Board().AllChains[0]))
        if (!part->Body().IsKinematic()) part->Body().SetVelocity({0.6f, 0});
    Tap("below");
    EXPECT_TRUE(IsLifted("spare"));
    Move("spare", "below");
    EXPECT_TRUE(PhysicHelper::HasRingAt(*player.Board().AllChains[0], ScrewIn("below").Position()));
}

TEST_F(Moves, ATapOnItsOwnHoleSeatsTheScrewWithoutDroppingTheNextOne) {
    player.StartOnBoard(kSwing);
    const Vec2 besideTheHead = player.HolePoint(player.HoleNamed("a")) + Vec2(0, 22);
    Tap("a");
    player.TapAt(besideTheHead);
    EXPECT_TRUE(IsLifted("a")) << "it is forgotten only 0.2 s later";
    // This tap comes within the 0.2 s in which the first screw is still being put away. The wait
    // of 0.4 s outlasts that, so a late clean-up that dropped b would show.
    Tap("b");
    player.Run(0.4f);
    EXPECT_TRUE(IsLifted("b"));

    Tap("a");
    player.TapAt(besideTheHead);
    player.Run(0.4f);
    EXPECT_FALSE(IsLifted("a"));
}

TEST_F(Moves, ARunningMoveRefusesTapsButDoesNotOutliveItsLevel) {
    player.StartOnBoard(kSwing);
    Tap("b");
    Tap("x");
    Tap("a");
    EXPECT_FALSE(IsLifted("a"));

    // The level is started again while b is still on its way to x. The old move must neither fill
    // the hole nor count in the new level, and Solve shows that the board can be played to its
    // end.
    player.StartOnBoard(kSwing);
    EXPECT_TRUE(IsFree("x")) << "no virtual bolt is left behind";
    EXPECT_EQ(Statistic::GetField(Statistic::move_in_scene), 0);
    player.Solve();
}

TEST_F(Moves, AStuckBoardWarnsAfterTwoAndAHalfSecondsDespiteItsSecretHole) {
    // No screw has anywhere to go: x lies behind the bar, at 1.5 between its ends at 0 and 3, s is
    // secret and m is covered. Opening the hidden hole later takes the warning away.
    StartOn(R"({"screws": {"a": [0, 2], "b": [3, 2]}, "holes": {"x": [1.5, 2]}, "secret": {"s": [-2, 0]},
        "covered": {"m": [-2, 2]}, "pieces": [{"bar": "a b"}]})");
    player.Run(0.7f);
    EXPECT_FALSE(player.CanTap("Hole2DWarning.btnWarning"));
    player.Run(1.2f);
    EXPECT_TRUE(player.Sees("No free holes left!"));

    player.Board().ActivateHidingHole();
    player.Run(1);
    EXPECT_FALSE(player.Sees("No free holes left!"));
    EXPECT_FALSE(player.CanTap("Hole2DWarning.btnWarning"));
}

TEST_F(Undo, PutsBackTheScrewAndTheFallenBarAndTheLevelCanStillBeWon) {
    StartOn(kTwoBars);
    Move("a", "w");
    player.Settle();
    // Taken while the bar hangs from b alone, which is the state that the undo must bring back,
    // not the one at the start.
    const auto hanging = Poses(player.Board());
    Move("b", "x");
    player.Run(3);
    ASSERT_EQ(player.Pieces(), 1);

    UseUndo();
    player.Run(0.3f);
    EXPECT_FALSE(CanLift("c")) << "while the pieces fly";
    player.Run(2);
    EXPECT_EQ(player.Pieces(), 2);
    EXPECT_TRUE(HasScrew("b"));
    EXPECT_LT(FurthestShift(hanging, Poses(player.Board())), 0.02f);

    Move("c", "y");
    Move("d", "z");
    player.Settle();
    // The bar that came back counts again, so the fall of the other one does not win yet.
    EXPECT_EQ(Result(), LevelResult::NotDecided);
    Move("b", "x");
    player.Settle();
    EXPECT_EQ(Result(), LevelResult::Win);
}

TEST_F(Undo, DuringAMoveTakesBackThatMove) {
    StartOn(kTwoBars);
    // An earlier, finished move gives the undo a wrong choice: if it took that one back instead of
    // the running move, w would be empty.
    Move("e", "w");
    const auto before = Poses(player.Board());
    Tap("a");
    Tap("x");
    UseUndo();
    player.Run(2);
    EXPECT_TRUE(HasScrew("a"));
    EXPECT_TRUE(HasScrew("w"));
    EXPECT_TRUE(IsFree("x"));
    EXPECT_LT(FurthestShift(before, Poses(player.Board())), 0.01f);
}

TEST_F(Undo, TwoInQuickSuccessionPinTheBarOnItsScrewsAgain) {
    StartOn(kTwoBars);
    const auto before = Poses(player.Board());
    Move("a", "w");
    player.Settle();
    Move("b", "x");
    player.Run(3);
    // The second undo comes 0.4 s after the first, soon after the pieces began to fly back; the
    // longer wait then lets everything come to rest. Both moves are undone, so the poses must
    // match those from before the first.
    for (const float wait : {0.4f, 2.5f}) {
        UseUndo();
        player.Run(wait);
    }
    EXPECT_LT(FurthestShift(before, Poses(player.Board())), 0.02f);
}

TEST_F(Removal, AnUndoAfterTheScrewdriverForgetsNoFallenPiece) {
    StartOn(kTwoBars);
    Move("a", "w");
    player.Board().RemoveBolt(ScrewIn("b"));
    player.Run(2.5f);
    ASSERT_EQ(player.Pieces(), 1);
    // Removing a bolt empties the history, including the move of a. The undo below therefore has
    // nothing to take back, and the fallen bar stays gone.
    EXPECT_EQ(CommandStack::Instance()->OldCommandCount(), 0);

    UseUndo();
    player.Run(1.2f);
    EXPECT_EQ(player.Pieces(), 1);
    Move("c", "y");
    Move("d", "z");
    player.Settle();
    EXPECT_EQ(Result(), LevelResult::Win);
}

TEST_F(Removal, APieceThatFallsWhileItIsRemovedCountsOnce) {
    StartOn(kTwoBars);
    WorldAPI& board = player.Board();
    Move("a", "w");
    Move("b", "x");
    player.Until([&] { return player.Pieces() == 1; }, "the fall");
    // The first bar has already been counted as fallen but is still in AllChains. Were it counted
    // a second time here, both pieces would be gone by the count and the level would be won too
    // early.
    board.RemoveBarChain(*board.AllChains[0], true);
    EXPECT_EQ(Result(), LevelResult::NotDecided);
    player.Run(0.5f);

    board.RemoveRandomBar(3);
    player.Run(0.8f);
    EXPECT_EQ(Result(), LevelResult::Win) << "the thunder took the last bar";
}

TEST_F(Removal, GatheredScrewsArriveInWavesOfFive) {
    StartOn(kTwoBars);
    WorldAPI& board = player.Board();
    Node& pot = board.GetNode().AddChild("Pot");
    pot.SetPosition({0, -9, 0});
    const auto arrived = [&] {
        return std::ranges::count_if(board.AllPins, [&](const Ref<Node>& bolt) {
            return glm::distance(bolt->Position(), pot.Position()) < 0.001f;
        });
    };
    board.MoveAllBoltsToTransform(pot, 1);
    // The checks fall at 0.55 s, 0.65 s and so on to 1.05 s, and find 0, 1 and up to all 5 screws.
    // Staying halfway between the tenths keeps them clear of the moments of arrival.
    player.Run(0.55f);
    for (int wave = 0; wave <= 5; ++wave, player.Run(0.1f)) EXPECT_EQ(arrived(), wave);
}

TEST_F(Physics, TheSameTapsGiveTheSameBoardWhateverWasPlayedBefore) {
    const auto play = [&] {
        player.StartOnBoard(kChains);
        // Five steps pass in six frames: start on the same one.
        player.Until([] { return Time::FrameCount() % 6 == 0; }, "the beat");
        Move("c", "x");
        Move("h1", "y");
        player.Run(1);
        return Poses(player.Board());
    };
    const auto first = play();
    EXPECT_EQ(first, play());
}

TEST_F(Physics, ABarPinnedAtItsMiddleComesToRestHoweverItsHolesLie) {
    StartOn(R"({"screws": {"a": [-4, 0], "m": [0, 0]}, "holes": {"x": [0, 5], "b": [4, 0]},
        "pieces": [{"bar": "a m b", "drill": [2]}]})");
    // Only the screw in the middle holds the bar now, so its weight hardly turns it to either
    // side. It must still be at rest after 3 s and not creep in the 3 s that follow.
    Move("a", "x");
    player.Run(3);
    const auto resting = Poses(player.Board());
    player.Run(3);
    EXPECT_LT(FurthestShift(resting, Poses(player.Board())), 0.005f);
}

TEST_F(Physics, RandomTapsLeaveNoBarInsideAScrewAndNoPinnedBarAdrift) {
    const std::string tangle =
        R"({"screws": {"a": [-3, 3], "b": [0, 3], "c": [3, 3], "d": [-3, 0], "e": [0, 0], "f": [3, 0],
        "g": [-3, -3], "h": [0, -3], "i": [3, -3]},
        "holes": {"p": [-2, 5], "q": [0, 5], "r": [-1.5, 1.5], "s": [1.5, -1.5], "t": [-3, -5], "u": [0.4, -5]},
        "pieces": [{"bar": "a c", "layer": 1}, {"bar": "d f", "layer": 1}, {"bar": "g i", "layer": 1}, {"bar": "a g"},
        {"bar": "c i"}, {"bar": "b h"}, {"bar": "a r i"}, {"chain": "e c"}, {"shape": "L", "holes": "d h"},
        {"shape": "TRIANGLE_NEW", "holes": "b f"}]})";
    // A fixed seed, so that a failure comes again with the same taps.
    RandomGenerator whim(7);
    int moves = 0;
    for (int round = 0; round < 8; ++round) {
        StartOn(tangle);
        const WorldAPI& board = player.Board();
        for (int tap = 0; tap < 500 && Result() == LevelResult::NotDecided; ++tap) {
            player.Hole(whim.Range(0, static_cast<int>(board.holes.size())));
            player.Run(whim.Range(0.0f, 0.15f));
            if (whim.Range(0, 150) == 0) UseUndo();
            // The board is checked after each hundredth tap, at most five times in a round, and
            // only once it has settled, since a swinging piece may be anywhere.
            if (tap % 100 != 99) continue;

            player.Settle();
            // A screw may overlap a piece only where that piece has a ring around it; otherwise
            // the bar has gone through the screw.
            for (const auto& bolt : board.AllPins)
                for (const Collider2D* link : Physics2D::OverlapPointAll(bolt->Position(), PhysicHelper::GetLinkMask()))
                    ASSERT_TRUE(PhysicHelper::HasRingAt(*link->GetNode().Parent(), bolt->Position())) << bolt->Name();
            for (size_t i = 0; i < board.AllChains.size(); ++i) {
                // Pieces and their data are paired by index, which works because a fallen piece
                // keeps its place in AllChains.
                const PieceData& data = board.level->pieces[i];
                const auto parts = PhysicHelper::CollidersOf(*board.AllChains[i]);
                const PieceData now{.position = parts[0]->Body().Position(), .angle = parts[0]->Body().Angle()};
                for (size_t hole = 0; hole < data.shape.holes.size(); ++hole) {
                    // The first collider is the piece's body and the rings follow in the order of
                    // the holes, hence the + 1. A ring that is not kinematic is not pinned and is
                    // skipped.
                    Rigidbody2D& ring = parts[hole + 1]->Body();
                    if (!ring.IsKinematic()) continue;
                    ASSERT_TRUE(Physics2D::OverlapPoint(ring.Position(), MaskOf(BoardLayer::Bolt))) << "piece " << i;
                    // Where the hole should be by the body's pose, against where its ring is: a
                    // gap of 0.08 or more means that the bar has drifted off its screw.
                    ASSERT_LT(glm::distance(now.ToBoard(data.shape.holes[hole]), ring.Position()), 0.08f)
                        << "piece " << i;
                }
            }
        }
        moves += Statistic::GetField(Statistic::move_in_scene);
        player.Kill();
    }
    // More than 20 moves a round on average, so the test cannot pass on taps that did nothing.
    EXPECT_GT(moves, 160);
}

}  // namespace
