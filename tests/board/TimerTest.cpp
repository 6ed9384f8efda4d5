#include "board/timer/Timer.h"

#include "board/BoardTest.h"
#include "board/timer/StarProgress.h"
#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"
#include "engine/scene/Scenes.h"

namespace {

class LevelTimer : public BoardTest {
protected:
    void Start() {
        player.StartOnBoard(kSwing);
        EventBroker::Instance()->OnUpdateLevelTimeLeft.Add(Owner::Run(), [this](float left) { timeLeft = left; });
        player.Run(Player::kFrame);
    }

    float timeLeft = 0;
};

TEST_F(LevelTimer, TimeRunsOutAndAPaidReviveGoesOnWithTheSameBoard) {
    player.SetRemote("config_level_time_easy", 5);
    player.SetPref("KEY", 4);
    Start();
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

TEST_F(LevelTimer, ABonusRunsUpWhileTheClockStandsStill) {
    Start();
    const float before = timeLeft;
    EXPECT_NEAR(before, 120, 2);
    Statistic::SetField(Statistic::time_bonus_second, 10, Statistic::Mode::InScene);
    EventBroker::Instance()->EmitSetTimeBonusEvent();
    player.Run(0.55f);
    EXPECT_NEAR(timeLeft - before, 10.65f, 0.2f);
}

TEST_F(LevelTimer, TheStarBarLosesOneStarAtEachMilestoneAndNeverGainsOne) {
    Start();
    Node& node = Scenes::Active().AddChild("Stars");
    node.SetSize({360, 44});
    auto& bar = node.Add<StarProgress>();
    bar.Init();
    const std::pair<float, int> reports[] = {{60.1f, 3}, {60, 2}, {150, 2}, {-1, 1}, {0.1f, 1}, {0, 0}, {100, 0}};
    for (const auto& [left, stars] : reports) {
        bar.UpdateProgress(left);
        EXPECT_EQ(Statistic::GetField(Statistic::StarInStage), stars) << "at " << left;
    }
}

}  // namespace
