/*
 * Checks how the piggy bank fills, expires and pays out. LaunchWithBank stores a stage, an amount
 * and a pig level before the launch and leaves the player on a board. From there a test ends the
 * level, taps through the bank's screen or sends a purchase event, and then compares the stored
 * amount with what the screens show.
 */
#include <gtest/gtest.h>

#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/flow/Statistic.h"
#include "playtest/Player.h"

namespace {

// The preferences have to be in place before Launch.
void LaunchWithBank(Player& player, int stage, float value, int pigLevel = 1) {
    player.SetPref("DisplayStage", stage);
    player.SetPref("Data_Coin_Piggy", value);
    player.SetPref("PigLevel", pigLevel);
    player.SetPref("piggy_bank_new_version_56", 1);
    player.SetService("interstitial", false);
    // No lobby popup gets in the way of a game that was opened by a link into its level.
    player.Launch("timberfall://open?ingame");
    player.StartOnBoard(1);
}

float Bank(Player& player) {
    return player.Pref<float>("Data_Coin_Piggy");
}

}  // namespace

TEST(PiggyBank, AWinFeedsItOnlyOnceItIsUnlockedAndAlwaysLeadsToTheWinScreen) {
    struct Case {
        int stage;
        float before, after;
    };
    // Stage 19 is one short of the unlock, so nothing is added. At stage 20 a win takes 29 to 30,
    // and a pig already at 30 stays there. A new Player for each case keeps the saved data apart.
    for (const auto& [stage, before, after] : {Case{19, 0, 0}, {20, 29, 30}, {20, 30, 30}}) {
        Player player;
        LaunchWithBank(player, stage, before);
        LevelManager::Instance()->EndGame(LevelResult::Win);
        player.Run(2.5f);
        // The earning screen shows only when the amount has grown, and it must be gone by the time
        // the win screen arrives.
        EXPECT_EQ(player.Shows("UIPiggyEarn"), after > before);
        player.Until("UiWin");
        EXPECT_FALSE(player.Shows("UIPiggyEarn"));
        EXPECT_EQ(Bank(player), after);
        EXPECT_EQ(Statistic::GetField(Statistic::open_piggy_bank), after > before);
    }
}

TEST(PiggyBank, AVideoFillsItAndAFullLargerPigExpires) {
    Player player;
    // The level 2 pig is full at 60, so the 2 coins that the video adds to 58 fill it and the
    // video button goes away.
    LaunchWithBank(player, 25, 58, 2);
    player.WaitAndTap("ButtonPiggyBank.btnPiggyBank");
    EXPECT_TRUE(GameManager::Instance()->IsPause);
    player.WaitAndTap("BtnVideoAddGold.btnVideoAddGold");
    player.WaitAndTap("Ad.close");
    player.Until("UIPiggyEarn");
    player.Until("UiPiggyBank.btnHome");
    EXPECT_EQ(Bank(player), 60);
    EXPECT_FALSE(player.CanTap("BtnVideoAddGold.btnVideoAddGold"));

    // After 70 hours 1h 59m is left, so a full pig lasts about 72 hours. Two more hours empty it
    // and put it back to level 1, whose limit is 30.
    player.Skip(70 * 3600);
    player.Run(1);
    EXPECT_TRUE(player.Sees("1h 59m"));
    player.Skip(2 * 3600);
    player.Run(1);
    EXPECT_TRUE(player.Sees("0/30"));
    EXPECT_EQ(player.Pref<int>("PigLevel"), 1);
    player.Tap("UiPiggyBank.btnHome");
    EXPECT_FALSE(GameManager::Instance()->IsPause);
}

TEST(PiggyBank, APurchaseThatCompletesWithTheScreenClosedPaysTheStoredValue) {
    Player player;
    LaunchWithBank(player, 25, 57, 3);
    // The event comes without the bank's screen ever being opened. The tickets are credited and
    // the bank emptied at once; the breaking screen that follows only shows the 57 already paid.
    EventBroker::Instance()->EmitRewardIAP(TypeGift::PIGGY_BANK);
    EXPECT_EQ(player.Pref<int>("TOKEN"), 57);
    EXPECT_EQ(Bank(player), 0);
    EXPECT_EQ(player.Pref<int>("PigLevel"), 3);

    player.WaitAndTap("UiBreakPiggyBank.btnTapPiggyBank");
    player.Until("UiBreakPiggyBank.btnClaim");
    EXPECT_TRUE(player.Sees("You receive 57 tickets!"));
    player.WaitAndTap("UiBreakPiggyBank.btnClaim");
    EXPECT_FALSE(player.Shows("UiBreakPiggyBank"));
}
