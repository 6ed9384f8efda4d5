/*
 * Plays boards with special pieces and checks when a held screw can be lifted, or how the level
 * ends. Moves go through the player, and BreakOffAt stands in for the screwdriver by emitting the
 * break-off event beside a screw. Simulated time has to run between a move and its check, because
 * pieces fall, swing and touch things over several frames.
 */
#include "board/BoardEvents.h"
#include "board/BoardTest.h"
#include "board/specials/Hazards.h"
#include "engine/scene/Scenes.h"

namespace {

class SpecialPieces : public BoardTest {
protected:
    // Just the event is sent, with a position to the right of the screw, so the offset tests a
    // special's reach without a screw being broken.
    void BreakOffAt(const std::string& hole, float offset) {
        EventBroker::Instance()->EmitDynamicEvent(BoardEvents::kScrewBrokenOff,
                                                  ScrewIn(hole).Position() + Axis::Right * offset);
    }
};

TEST_F(SpecialPieces, IceHoldsItsScrewUntilEachShardHasTakenAHardHit) {
    LevelData level = LevelData::FromJson(Json::LoadAsset("levels/Level901.json"));
    for (const int hits : {1, 3}) {
        // The count must be changed before the board is built from the level.
        level.specials[0].count = hits;
        player.StartOnBoard(level);
        EXPECT_FALSE(CanLift("ice"));
        Move("b", "z");
        player.Settle();
        EXPECT_EQ(CanLift("ice"), hits == 1);
    }
    // The board is still the one from the last pass, where the ice needs 3 hits and has not
    // opened.
    BreakOffAt("ice", 0.4f);
    EXPECT_TRUE(CanLift("ice"));
}

TEST_F(SpecialPieces, ACountdownOpensAfterItsFallsOrUnderTheScrewdriver) {
    player.StartOnBoard(kCountDown);
    Move("e", "x");
    player.Run(2.5f);
    ASSERT_EQ(player.Pieces(), 2);
    EXPECT_FALSE(CanLift("d"));
    Move("a", "y");
    // The first move emptied e, so it can take b's screw and then pass it on to a.
    Move("b", "e");
    Move("e", "a");
    player.Run(3);
    ASSERT_EQ(player.Pieces(), 1);
    EXPECT_TRUE(CanLift("d"));

    player.StartOnBoard(kCountDown);
    BreakOffAt("d", 0.42f);
    // The undo has to come between the two break-offs: the first fails by distance at 0.42, the
    // second is within reach at 0.4 but falls in the pause. The same 0.4 works once the pause is
    // over.
    EventBroker::Instance()->EmitActivateBoosterEvent(Booster::Undo);
    BreakOffAt("d", 0.4f);
    player.Run(1);
    EXPECT_FALSE(CanLift("d")) << "too far off, and then during an undo's pause";
    BreakOffAt("d", 0.4f);
    player.Run(0.6f);
    EXPECT_TRUE(CanLift("d"));
}

TEST_F(SpecialPieces, ASwitchLockFlipsWithEveryMoveAndLeavesWithItsScrew) {
    player.StartOnBoard(kSwitch);
    EXPECT_FALSE(CanLift("b"));
    Move("spare", "x");
    EXPECT_TRUE(CanLift("b"));
    Move("x", "spare");
    EXPECT_FALSE(CanLift("b"));
    Move("spare", "x");
    // b leaves while the lock is open after three flips. The next move would close it again, but
    // must no longer affect the hole.
    Move("b", "y");
    Move("x", "spare");
    EXPECT_TRUE(IsFree("b"));
}

TEST_F(SpecialPieces, AWeakScrewMovesOnlySoOftenAndAnUndoGivesAMoveBack) {
    player.StartOnBoard(kWeak);
    Move("a", "x");
    Move("x", "y");
    EXPECT_FALSE(CanLift("y"));
    // The two moves used up the screw. Undoing the second puts it back in x with one move left.
    CommandStack::Instance()->UndoLastCommand();
    player.Run(1.2f);
    EXPECT_TRUE(CanLift("x"));
}

TEST_F(SpecialPieces, ALockOpensOnceAPieceHasTouchedItsKey) {
    player.StartOnBoard(kKey);
    EXPECT_FALSE(CanLift("c"));
    Move("b", "x");
    player.Run(2.5f);
    EXPECT_TRUE(CanLift("c"));
}

TEST_F(SpecialPieces, ABombLosesTheLevelAndNoTimeIsSoldAfterIt) {
    player.StartOnBoard(kBomb);
    Move("b", "x");
    player.Until("PopupTimeOut", 3);
    player.Run(0.5f);
    EXPECT_EQ(Result(), LevelResult::Lose);
    EXPECT_TRUE(player.Sees("BOOM!"));
    for (const char* offer : {"PopupTimeOut.btnVideo", "PopupTimeOut.btnSemiToken", "PopupTimeOut.btnGold"})
        EXPECT_FALSE(player.CanTap(offer));
}

TEST_F(SpecialPieces, APauseHoldsABombsBlast) {
    player.SetPref("DisplayStage", 3);
    player.StartOnBoard(kBomb);
    player.Hole(player.HoleNamed("b"));
    player.Hole(player.HoleNamed("x"));
    // The bomb is gone once touched, but its popup is still to come. The pause must fall in that
    // gap to show that it holds the blast.
    player.Until([] { return !Scenes::Find<Bomb>(); }, "the bomb to be touched");
    player.Tap("UiController.PauseButton");
    player.Run(1);
    EXPECT_FALSE(player.Shows("PopupTimeOut"));
    player.WaitAndTap("UIPauseGame.ResumeBtn");
    player.Until("PopupTimeOut", 1);
}

TEST_F(SpecialPieces, AFloatingBarSwingsUpAndAStiffOneWaitsForItsScrew) {
    player.StartOnBoard(kFloat);
    Move("b", "y");
    player.Settle();
    const Node& floating = *player.Board().AllChains[0];
    EXPECT_NEAR(floating.Child(0).Position().y, ScrewIn("a").Position().y + 0.64f, 0.02f);
    // The tolerance is far tighter here because this bar must not have moved at all, while the
    // floating one has swung and settled.
    EXPECT_NEAR(player.Board().AllChains[2]->Child(0).Position().y, ScrewIn("e").Position().y, 0.001f);
}

}  // namespace
