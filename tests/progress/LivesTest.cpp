/*
 * Follows the count of lives through play: what an abandoned, won or left stage costs, how the
 * clock, a video or gold gives lives back, and how timed periods and remote settings change the
 * rules. The fixture puts the remote dictionary and the stage in place before it launches the
 * game, then waits for the lobby. Tests act through the real buttons, move time with Skip, and
 * read the result from LivesHelper or from the badge on screen.
 */
#include <gtest/gtest.h>

#include "core/flow/GameManager.h"
#include "playtest/Player.h"
#include "progress/lives/LivesHelper.h"
#include "ui/shell/UiController.h"

namespace {

// Skip counts in seconds.
constexpr double kMinute = 60;

class Lives : public testing::Test {
protected:
    // The default dictionary has a low maximum of 3, so a single lost life already shows against a
    // full count. A test that needs room above 3 passes its own.
    void Launch(const char* dictionary = R"({"level_active_live": 1, "max_lives": 3})") {
        player.SetRemote("live_dictionary", dictionary);
        player.SetPref("DisplayStage", 3);
        player.Launch();
        player.Until("UiMainLobby");
    }
    // The same button enters the stage or, with no life left, brings up the refill popup.
    void Play() { player.WaitAndTap("UiMainLobby.btnHide"); }

    Player player;
};

TEST_F(Lives, AnAbandonedLevelCostsOneThatComesBackByTheClock) {
    Launch();
    Play();
    player.Until("IN_GAME");
    // Relaunching in the middle of a level abandons it, which takes the count from 3 to 2.
    player.Relaunch();
    EXPECT_EQ(LivesHelper::Lives(), 2);

    player.Quit();
    // A life takes 30 minutes by default, and time with the game closed counts. After 29 minutes
    // there are still 2; the one minute skipped below completes the charge.
    player.Skip(29 * kMinute);
    player.Launch();
    EXPECT_EQ(LivesHelper::Lives(), 2);
    EXPECT_FALSE(player.Sees("Full"));
    player.Skip(kMinute);
    player.Run(0.2f);
    EXPECT_TRUE(player.Sees("Full"));
}

TEST_F(Lives, AWonStageCostsNothing) {
    Launch();
    Play();
    // Solves the levels in turn. With two levels, `left` is 2 and then 1, so the game passes
    // through MID_GAME once and then reaches END_GAME.
    for (size_t left = GameManager::Instance()->CurrentStage.Levels.size(); left > 0; --left) {
        player.Until("IN_GAME");
        player.Solve();
        player.Until(left > 1 ? "MID_GAME" : "END_GAME");
    }
    player.Run(0.1f);
    player.Relaunch();
    EXPECT_EQ(LivesHelper::Lives(), 3);
}

TEST_F(Lives, AtZeroPlayIsRefusedUntilAVideoOrGoldRefills) {
    player.SetPref("GOLD", 999);
    Launch();
    // Empties the lives first, so each refill is tried from 0. Staying in the lobby shows that
    // play was refused.
    const auto refill = [this](const char* button) {
        LivesHelper::SetLives(0);
        Play();
        player.WaitAndTap(button);
        EXPECT_EQ(player.GameStateName(), "LOBBY");
    };
    refill("PopupRefillLife.btnOneLive");
    player.WaitAndTap("Ad.close");
    player.Run(0.2f);
    EXPECT_EQ(LivesHelper::Lives(), 1);
    refill("PopupRefillLife.btnRefill");
    EXPECT_EQ(LivesHelper::Lives(), 3);
    // The first refill cost the default 500 and left 499 of the 999 gold. That is one short of a
    // second, so neither lives nor gold change.
    refill("PopupRefillLife.btnRefill");
    EXPECT_EQ(LivesHelper::Lives(), 0);
    EXPECT_EQ(player.Pref<int>("GOLD"), 499);
}

TEST_F(Lives, AChargeInProgressSurvivesALossAndAClockSetBack) {
    // Without max_lives the maximum is its default of 10, so the rise to 5 is not cut off.
    Launch(R"({"level_active_live": 1})");
    LivesHelper::SetLives(3);
    // 65 minutes make two charges of 30 and leave 5 minutes in the third, hence 25 to go even
    // after the count is set to 4.
    player.Skip(65 * kMinute);
    EXPECT_EQ(LivesHelper::Lives(), 5);
    LivesHelper::SetLives(4);
    EXPECT_NEAR(LivesHelper::GetTimeToNextLives().TotalMinutes(), 25, 0.1);
    // A clock set back behind the charge in progress counts no time: it takes no life away.
    player.Skip(-70 * kMinute);
    EXPECT_EQ(LivesHelper::Lives(), 4);
    // Back at minute 65, the charge is 5 minutes old as before, so the round trip has gained no
    // life either.
    player.Skip(70 * kMinute);
    EXPECT_EQ(LivesHelper::Lives(), 4);
}

TEST_F(Lives, TimedPeriodsEndAndTheBadgeFollows) {
    Launch();
    LivesHelper::SetLives(3);
    // While this period lasts, the badge does not say "Full" despite 3 of 3, and the level
    // abandoned below costs nothing.
    LivesHelper::SetTimeEndImmortal(DateTime::UtcNow().AddMinutes(10));
    EXPECT_FALSE(player.Sees("Full"));
    Play();
    player.Until("IN_GAME");
    player.Relaunch();
    player.Skip(10 * kMinute);
    player.Run(0.2f);
    EXPECT_TRUE(player.Sees("Full"));

    // Premium lifts the maximum from 3 to 8, so 61 minutes add two lives to the 3. Another 60 pass
    // the end of the two hours, and the count falls back to the plain maximum.
    LivesHelper::SetTimeEndPremium(DateTime::UtcNow().AddHours(2));
    player.Skip(61 * kMinute);
    EXPECT_EQ(LivesHelper::Lives(), 5);
    player.Skip(60 * kMinute);
    EXPECT_EQ(LivesHelper::Lives(), 3);
}

TEST_F(Lives, LeavingThroughTheWarningCostsOne) {
    Launch();
    Play();
    player.Until("IN_GAME");
    // The rows depend on their order: each count builds on the one before, and the last row leaves
    // the level. Continuing is free; closing costs a life whether the player stays in the game or
    // goes home.
    const std::tuple<bool, const char*, const char*, int> answers[] = {
        {true, "btnContinue", "IN_GAME", 3}, {false, "btnClose", "IN_GAME", 2}, {true, "btnClose", "LOBBY", 1}};
    for (const auto& [isGoHome, button, state, lives] : answers) {
        GameManager::Instance()->IsGoHome = isGoHome;
        GameManager::Instance()->UiController()->OpenPopupLoseLife();
        player.WaitAndTap(std::string("PopupLoseLife.") + button);
        player.Run(3);
        EXPECT_EQ(player.GameStateName(), state);
        EXPECT_EQ(LivesHelper::Lives(), lives);
    }
}

TEST_F(Lives, ABadRemoteValueKeepsItsDefaultAndTheOthersStand) {
    struct Case {
        const char* dictionary;
        bool inUse;
        int maxLives, premiumMaxLives, chargeMinutes, refillGold;
    };
    // The premium maximum is the plain one plus a bonus that defaults to 5: 10 gives 15, or 12
    // with a bonus of 2. Text, fractions, values out of range and 3000000000, too big for a signed
    // 32-bit integer, fall back one by one, while a dictionary that is no JSON object loses all
    // its values.
    const Case cases[] = {
        {R"({"level_active_live": 1, "max_lives": 0, "refill_gold": 7})", true, 10, 15, 30, 7},
        {R"({"level_active_live": 1, "max_lives": 10000, "time_charge_live": 5})", true, 10, 15, 5, 500},
        {R"({"level_active_live": 1, "max_lives": "3", "bonus_lives_premium": 2})", true, 10, 12, 30, 500},
        {R"({"level_active_live": 1, "max_lives": 3.5, "refill_gold": 7})", true, 10, 15, 30, 7},
        {R"({"level_active_live": 1, "max_lives": 3, "bonus_lives_premium": -1})", true, 3, 8, 30, 500},
        {R"({"level_active_live": 1, "max_lives": 3, "time_charge_live": 0})", true, 3, 8, 30, 500},
        {R"({"level_active_live": 1, "max_lives": 3, "refill_gold": -5})", true, 3, 8, 30, 500},
        {R"({"level_active_live": 1, "max_lives": 3, "refill_gold": 3000000000})", true, 3, 8, 30, 500},
        {R"({"level_active_live": [1], "max_lives": 3, "time_charge_live": 5})", false, 3, 8, 5, 500},
        {"{oops", false, 10, 15, 30, 500},
        {"[1]", false, 10, 15, 30, 500},
        {R"("max_lives")", false, 10, 15, 30, 500},
    };
    for (const auto& [dictionary, inUse, maxLives, premiumMaxLives, chargeMinutes, refillGold] : cases) {
        SCOPED_TRACE(dictionary);
        Launch(dictionary);
        EXPECT_EQ(LivesHelper::IsUseLive(), inUse);
        EXPECT_EQ(LivesHelper::MAX_LIVES(), maxLives);
        EXPECT_EQ(LivesHelper::timeChargeHeart(), chargeMinutes);
        EXPECT_EQ(LivesHelper::REFILL_GOLD(), refillGold);
        LivesHelper::SetTimeEndPremium(DateTime::UtcNow().AddHours(1));
        EXPECT_EQ(LivesHelper::MAX_LIVES(), premiumMaxLives);
        // The player is shared by all rounds, so the premium period is ended in the past before
        // the next dictionary is tried.
        LivesHelper::SetTimeEndPremium(DateTime::UtcNow().AddDays(-1));
        player.Quit();
    }
}

}  // namespace
