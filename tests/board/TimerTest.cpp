/*
 * Runs levels against the simulated clock and checks what happens when time runs out, is bought
 * back or is added, and when an ad or a lost star is due. Start subscribes to the time-left event,
 * and the tests compare the last value it reported. Remote settings, saved values and the game
 * mode are set before Start, since the level takes its limits from them.
 */
#include "board/timer/Timer.h"

#include "board/BoosterTest.h"
#include "board/timer/StarProgress.h"
#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"
#include "engine/scene/Scenes.h"

namespace {

class LevelTimer : public BoosterTest {
protected:
    void Start() {
        player.StartOnBoard(kSwing);
        EventBroker::Instance()->OnUpdateLevelTimeLeft.Add(Owner::Run(), [this](float left) { timeLeft = left; });
        // timeLeft stays 0 until the event has been raised, so a frame passes before a test reads
        // it.
        player.Run(Player::kFrame);
    }

    float timeLeft = 0;
};

TEST_F(LevelTimer, TimeRunsOutAndAPaidReviveGoesOnWithTheSameBoard) {
    player.SetRemote("config_level_time_easy", 5);
    player.SetPref("KEY", 4);
    Start();
    // This move is made before the time runs out, so finding the screw in x after the revive
    // proves that the board was kept.
    Move("b", "x");
    player.Until("PopupTimeOut", 4);
    EXPECT_EQ(Result(), LevelResult::Lose);
    player.Run(0.4f);
    EXPECT_TRUE(player.Sees("+120s"));

    player.WaitAndTap("PopupTimeOut.btnSemiToken");
    EXPECT_EQ(player.Pref<int>("KEY"), 3);
    player.Until("IN_GAME", 5);
    player.Run(0.1f);
    EXPECT_NEAR(timeLeft, 120, 0.5f);
    EXPECT_TRUE(HasScrew("x"));
    Move("a", "y");
    player.Settle();
    EXPECT_EQ(Result(), LevelResult::Win);
}

TEST_F(LevelTimer, AChallengeHasItsOwnLimitsAndSellsAMinuteForAVideoThenForGold) {
    player.SetRemote("config_level_challenge_time_1", 6);
    player.SetPref("GOLD", 700);
    SetStage(8);
    player.Launch();
    GameManager::Instance()->GameMode = GameMode::Challenge;
    Start();
    EXPECT_NEAR(timeLeft, 4.5f, 0.2f);
    for (const std::string button : {"btnVideo", "btnGold"}) {
        // A purchase gives 60 seconds, so the second pass needs a limit just above that to see the
        // time run out again.
        player.Until("PopupTimeOut.btnGold", 65);
        EXPECT_FALSE(player.CanTap("PopupTimeOut.btnSemiToken"));
        player.WaitAndTap("PopupTimeOut." + button);
        if (button == "btnVideo") player.WaitAndTap("Ad.close");
        player.Until("IN_GAME");
        player.Run(0.1f);
        EXPECT_NEAR(timeLeft, 60, 0.5f);
    }
    // Both passes sell a minute, yet 700 gold falls by 500 once.
    EXPECT_EQ(player.Pref<int>("GOLD"), 200) << "the video counted as the first purchase";
}

TEST_F(LevelTimer, TheInLevelAdComesOnceAndOnlyAfterAMinute) {
    player.SkipIntroductions();
    player.SetRemote("capping_time_watcher_begin", 0);
    SetStage(6);
    ReachSecondLevel();
    // The waits add up with the half second run in each pass: 58 is too early, 58 + 0.5 + 3 = 61.5
    // is past the minute, and 3 seconds later no second ad may come.
    for (const auto& [wait, isDue] : {std::pair{58, false}, {3, true}, {3, false}}) {
        player.Run(wait);
        Scenes::Find<Timer>()->ShowAdsIngame();
        player.Run(0.5f);
        // An open ad leaves at most one control on the screen, which is how it is recognised here.
        ASSERT_EQ(player.Controls().size() <= 1, isDue) << wait;
        if (isDue) player.WaitAndTap("Ad.close");
    }
}

TEST_F(LevelTimer, ABonusRunsUpWhileTheClockStandsStill) {
    Start();
    const float before = timeLeft;
    EXPECT_NEAR(before, 120, 2);
    Statistic::SetField(Statistic::time_bonus_second, 10, Statistic::Mode::InScene);
    EventBroker::Instance()->EmitSetTimeBonusEvent();
    player.Run(0.55f);
    // A clock that kept running would end near 10 - 0.55 = 9.45, below the 10.45 accepted here.
    EXPECT_NEAR(timeLeft - before, 10.65f, 0.2f);
}

TEST_F(LevelTimer, TheStarBarLosesOneStarAtEachMilestoneAndNeverGainsOne) {
    Start();
    Node& node = Scenes::Active().AddChild("Stars");
    node.SetSize({360, 44});
    auto& bar = node.Add<StarProgress>();
    bar.Init();
    // The order matters because stars carry over between reports. Exactly 60 already costs a star
    // and 150 does not return it. The drop to -1 takes a single star, 0.1 takes none, and 0 takes
    // the last.
    const std::pair<float, int> reports[] = {{60.1f, 3}, {60, 2}, {150, 2}, {-1, 1}, {0.1f, 1}, {0, 0}, {100, 0}};
    for (const auto& [left, stars] : reports) {
        bar.UpdateProgress(left);
        EXPECT_EQ(Statistic::GetField(Statistic::StarInStage), stars) << "at " << left;
    }
}

}  // namespace
