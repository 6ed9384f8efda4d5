/*
 * Checks how a win streak grows, lapses, pays out and is lost, and what the sales before a hard
 * level do. PlayWithStreak brings the game into a level with a given streak, and WinLevel or a
 * direct EndGame call then finishes that level without playing it. Prefs and remote values a test
 * needs must be set before PlayWithStreak, because it launches the game.
 */
#include <gtest/gtest.h>

#include "core/events/EventBroker.h"
#include "core/flow/LevelManager.h"
#include "core/flow/Statistic.h"
#include "core/save/PlayerDataManager.h"
#include "liveops/rewards/win_streak/WinStreakHelper.h"
#include "playtest/Player.h"

namespace {

void PlayWithStreak(Player& player, int stage, int streak) {
    player.SetPref("DisplayStage", stage);
    player.SkipIntroductions();
    player.SetService("interstitial", false);
    player.Launch();
    // The streak is set in the running game, before hiding the lobby leads into the level.
    WinStreakHelper::SetWinStreakLength(streak);
    player.WaitAndTap("UiMainLobby.btnHide");
    player.Run(1);
}

void WinLevel() {
    LevelManager::Instance()->EndGame(LevelResult::Win);
}

}  // namespace

TEST(WinStreak, GrowsWithAWonStageAndLapsesAfterHalfADay) {
    Player player;
    PlayWithStreak(player, 6, 0);
    WinLevel();
    player.Until("MID_GAME");
    player.Until("IN_GAME");
    // The first win only leads through MID_GAME into another level. The two wins together finish
    // the stage and add one to the streak, not two.
    WinLevel();
    player.Run(0.1f);
    // 11.9 hours is just inside the half day, and the 0.1 skipped later reaches it. The relaunch
    // between them shows that the streak is saved.
    player.Skip(11.9 * 3600);
    player.Relaunch();
    EXPECT_EQ(WinStreakHelper::GetWinStreakLength(), 1);
    player.Skip(0.1 * 3600);
    EXPECT_EQ(WinStreakHelper::GetWinStreakLength(), 0);
}

TEST(WinStreak, PaysBeforeAHardLevelBesideItsSaleAndEndsWithAKill) {
    Player player;
    player.SetPref("GOLD", 490);
    PlayWithStreak(player, 8, 7);
    const auto table = Nimbrel::Reward::WinStreak::WinStreakRewardData::Load();
    WinLevel();
    player.WaitAndTap("ItemWinStreakSale.btnToken#0");
    // The player has no tokens, so the tap opens a shop instead of starting the level.
    EXPECT_EQ(player.GameStateName(), "MID_GAME");
    player.WaitAndTap("MiniShopIAP.btnClose");
    // The streak's own gold makes the sale affordable.
    player.WaitAndTap("ItemWinStreakSale.btnCoin#0");
    EXPECT_EQ(player.GameStateName(), "IN_GAME");
    // The sale costs 500, ten more than the player began with, so the purchase works only if the
    // streak's gold is paid first. A streak of 7 earns the third reward row, with seconds first
    // and gold second.
    EXPECT_EQ(player.Pref<int>("GOLD"), 490 + table.Rewards[2].listRewardPack[1].amount - 500);
    EXPECT_EQ(Statistic::GetField(Statistic::time_bonus_second),
              table.Rewards[2].listRewardPack[0].amount + table.Sales[0].listRewardPack[0].amount);
    player.Relaunch();
    // The relaunch happens inside a level, which counts as leaving it.
    EXPECT_EQ(WinStreakHelper::GetWinStreakLength(), 0);
}

TEST(WinStreak, WithLivesLeavingALevelAsksFirst) {
    Player player;
    player.SetRemote("live_dictionary", R"({"level_active_live": 1})");
    PlayWithStreak(player, 4, 2);
    player.WaitAndTap("UiController.PauseButton");
    player.WaitAndTap("UIPauseGame.HomeBtn");
    player.Until("PopupLoseWinStreak.btnKeepPlaying");
    EXPECT_TRUE(player.Sees("You will lose your win streak and its gifts!"));
    player.WaitAndTap("PopupLoseWinStreak.btnKeepPlaying");
    EXPECT_EQ(WinStreakHelper::GetWinStreakLength(), 2);

    // Set before EndGame, so that the value is in place when the loss is handled.
    Statistic::SetField(Statistic::bought_iap_side, 1, Statistic::Mode::InStage);
    LevelManager::Instance()->EndGame(LevelResult::Lose);
    player.WaitAndTap("PopupTimeOut.btnClose");
    player.Until("PopupLoseWinStreak.btnQuitLevel");
    EXPECT_TRUE(player.CanTap("ElementPackIap.btnBuy"));
    // The level is already lost here, so there is nothing to go back to.
    EXPECT_FALSE(player.CanTap("PopupLoseWinStreak.btnKeepPlaying"));
    player.WaitAndTap("PopupLoseWinStreak.btnQuitLevel");
    player.Until("LOBBY");
    EXPECT_EQ(WinStreakHelper::GetWinStreakLength(), 0);
}

TEST(WinStreak, EverySaleHelpsTheLevelThatItIsSoldFor) {
    std::vector<std::pair<float, int>> secondsAndPieces;
    // The first choice buys nothing and gives the baseline for the three sales after it.
    for (const char* choice : {"PopupHardLevel.btnContinue", "ItemWinStreakSale.btnCoin#0",
                               "ItemWinStreakSale.btnSemiToken#1", "ItemWinStreakSale.btnToken#2"}) {
        Player player;
        for (const char* currency : {"GOLD", "KEY", "TOKEN"}) player.SetPref(currency, 500);
        PlayWithStreak(player, 8, 0);
        WinLevel();
        player.WaitAndTap(choice);
        float left = 0;
        EventBroker::Instance()->OnUpdateLevelTimeLeft.Add(LevelManager::Instance(), [&](float now) { left = now; });
        player.Run(3);
        secondsAndPieces.emplace_back(left, player.Pieces());
    }
    const auto [seconds, pieces] = secondsAndPieces.front();
    // The first two sales add 90 and 30 seconds, with 5 allowed for differences in timing between
    // runs. The third takes pieces away instead.
    EXPECT_NEAR(secondsAndPieces[1].first, seconds + 90, 5);
    EXPECT_NEAR(secondsAndPieces[2].first, seconds + 30, 5);
    EXPECT_LT(secondsAndPieces[3].second, pieces);
}
