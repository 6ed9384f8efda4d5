/*
 * Checks what the screens around a level show, pay and store: winning, losing, pausing, the
 * hard-level popup, rating, rewards and the offline notice. A scripted player is launched at a
 * chosen stage, gets short boards in place of the real ones, and ends them by solving or by a
 * forced loss. From there it taps controls by name, and the checks compare the texts on screen,
 * the saved preferences and the state of the running game's manager. LaunchAt has to come before
 * Play, Replay or any screen opened directly, because those work on the running game.
 */
#include <gmock/gmock.h>

#include "core/config/CorvaneRemoteConfig.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/flow/Statistic.h"
#include "engine/ui/Button.h"
#include "liveops/rewards/end_level/EndLevelChestData.h"
#include "playtest/Player.h"
#include "progress/profile/ProfileHelper.h"
#include "progress/rewards/RewardEndGame.h"
#include "ui/hard_level/PopupHardLevel.h"
#include "ui/lose/UiLose.h"
#include "ui/shell/UiController.h"

namespace {

constexpr int kShortLevel = 1;

// Each test gets a fresh Player. The helpers return only once the state they lead to is reached,
// so a test can tap or check right after them.
struct LevelScreens : testing::Test {
    static GameManager& Game() { return *GameManager::Instance(); }

    // Both preferences must agree: the stage shown is one ahead of the last one passed, so stage
    // 12 is stored with 11. Interstitials are switched off so that no ad comes between a test and
    // the screen it waits for; a test that wants one switches it on after this call.
    void LaunchAt(int stage) {
        player.SetPref("DisplayStage", stage);
        player.SetPref("StagePass", stage - 1);
        player.SetService("interstitial", false);
        player.Launch();
        player.Run(0.5f);
    }
    // The campaign's stage, or the one being replayed, with short boards in place of its own.
    void Play(int levels = 1) {
        Game().SetIsAutoStart(true);
        // The parentheses matter: this is a count and a value, so Play(2) gives two boards {1, 1}.
        // Braces would always give two entries, the count being the first.
        Game().LoadStage(Stage{std::vector(levels, kShortLevel)});
        player.Until("IN_GAME");
        player.Run(2);
    }
    // The flag and the stage are set before Play loads the boards, so the level counts as the
    // replayed stage although its boards are the short ones.
    void Replay(int stage) {
        Game().SetIsReplay(true);
        Game().SetCurrentStage(stage);
        Play();
    }
    // Fits a stage with a single board: with two, solving the first leads to the hard-level popup
    // and not to the win screen.
    void Win() {
        player.Solve();
        player.Until("UiWin");
        player.Run(1);
    }
    // Ends the level directly instead of waiting for its clock. The lose screen is reached by
    // closing the time-out popup.
    void RunOutOfTime() {
        LevelManager::Instance()->EndGame(LevelResult::Lose);
        player.WaitAndTap("PopupTimeOut.btnClose");
        player.Until("UiLose");
    }
    // The one that the screen confirms.
    int Multiplier() const {
        for (int times : {2, 3, 5})
            if (player.Sees(fmt::format("You got x{}!", times))) return times;
        // Zero means that no multiplier was confirmed; callers must rule it out before they
        // calculate with it.
        return 0;
    }
    // For buttons that the game keeps hidden. The screen that holds the button must be open
    // already, since the search covers only what is below the controller's node.
    void RevealAndTap(const std::string& id) {
        for (Button* button : Game().uiController->GetNode().GetAllInChildren<Button>(true))
            if (button->ControlId() == id) button->SetActive(true);
        player.WaitAndTap(id);
    }
    // Reads the saved balance, not the number a screen draws, so gold that is only offered does
    // not count.
    int Gold() { return player.Pref<int>("GOLD"); }

    Player player;
};

// Stage 15 offers 180 for a win where stage 12 offers 90. The balance stays at 0 while the win
// screen is up and changes with the collect button, the home button being out of reach here.
TEST_F(LevelScreens, AWinPaysOnceOnLeavingAndDoubleOnAHardStage) {
    LaunchAt(15);
    Play();
    Win();
    EXPECT_TRUE(player.Sees("LEVEL 15"));
    EXPECT_TRUE(player.Sees("+180"));
    EXPECT_FALSE(player.CanTap("UiWin.btnHome"));
    EXPECT_EQ(Gold(), 0);
    player.WaitAndTap("UiWin.btnCollectGold");
    EXPECT_EQ(Gold(), 180);
    player.Until("LOBBY");
}

TEST_F(LevelScreens, OnlyAFinishedVideoMultipliesTheGoldAndOnlyOnce) {
    LaunchAt(12);
    Play();
    Win();
    player.SetService("rewarded", false);
    player.Run(0.2f);
    player.Tap("UiWin.btnClaimMultiple");
    player.Run(0.5f);
    EXPECT_TRUE(player.Sees("No Video!"));
    player.WaitAndTap("PopupDialogCanvas.btnClose");

    player.SetService("rewarded", true);
    player.Run(10);
    player.Tap("UiWin.btnClaimMultiple");
    player.WaitAndTap("Ad.close");
    player.Run(1);
    // The game chooses the multiplier, so it is read from the screen: with x3 the balance must be
    // 90 * 3 = 270.
    const int multiplier = Multiplier();
    ASSERT_NE(multiplier, 0);
    EXPECT_FALSE(player.CanTap("UiWin.btnClaimMultiple"));
    player.WaitAndTap("UiWin.btnCollectGold");
    EXPECT_EQ(Gold(), 90 * multiplier);
}

// Stage 5 already has one star and the win brings three, so two are new. At 60 a star that makes
// 120; at stage 12's rate of 30 it would be only 60, which is how the check tells the two rates
// apart.
TEST_F(LevelScreens, AReplayPaysForItsNewStarsAtItsOwnStagesRateAndLeavesTheMapAlone) {
    LaunchAt(12);
    ProfileHelper::SetLevelStar(5, 1);
    Replay(5);
    EXPECT_TRUE(player.Sees("LEVEL 5"));
    Win();
    EXPECT_TRUE(player.Sees("+120"));
    player.WaitAndTap("UiWin.btnHome");
    EXPECT_EQ(Statistic::GetField(Statistic::showLobbyAnimationNextLevel), 0);
    EXPECT_FALSE(Game().IsReplay());
    EXPECT_EQ(Gold(), 120);
    EXPECT_EQ(player.Pref<int>("DisplayStage"), 12);
}

TEST_F(LevelScreens, AReplayThatPaysNothingOffersNoVideo) {
    LaunchAt(12);
    ProfileHelper::SetLevelStar(5, 3);
    // 0 comes from a real win, as the stage already holds its three stars. -2 is a win with fewer
    // stars than before, which solving does not produce, so the field is set and the win screen
    // opened by hand.
    for (const int starDiff : {0, -2}) {
        SCOPED_TRACE(starDiff);
        Replay(5);
        if (starDiff == 0) {
            Win();
        } else {
            Statistic::SetField(Statistic::StarDiff, starDiff, Statistic::Mode::Global);
            Game().uiController->OpenUiWin(30);
            player.Run(1);
        }
        EXPECT_FALSE(player.CanTap("UiWin.btnClaimMultiple"));
        EXPECT_FALSE(player.Sees("No thanks"));
        EXPECT_TRUE(player.Sees("Continue"));
        player.Run(1);
        player.WaitAndTap("UiWin.btnCollectGold");
        player.Until("IN_GAME");
        EXPECT_EQ(Gold(), 0);
        EXPECT_FALSE(Game().IsReplay());
    }
    // A normal win afterwards must offer the video again, which shows that the replays left
    // nothing behind that suppresses it.
    Play();
    Win();
    EXPECT_TRUE(player.CanTap("UiWin.btnClaimMultiple"));
    EXPECT_TRUE(player.Sees("No thanks"));
}

TEST_F(LevelScreens, AWinsTimeIsKeptWithItsStarsThoughTheGameIsKilledOnTheWinScreen) {
    LaunchAt(12);
    for (const bool isReplay : {false, true}) {
        SCOPED_TRACE(isReplay);
        if (isReplay)
            Replay(5);
        else
            Play();
        // Puts some seconds on the clock, so that a time that was never stored, and reads as 0,
        // cannot pass for the right one.
        player.Run(3);
        Win();
        const int seconds = Statistic::GetField(Statistic::Time);
        const int stage = isReplay ? 5 : 12;
        // No button of the win screen has been tapped yet, so stars and time must already have
        // been stored by the win itself.
        player.Kill();
        player.Launch();
        EXPECT_EQ(ProfileHelper::GetLevelStar(stage), 3);
        EXPECT_EQ(ProfileHelper::GetLevelTime(stage), seconds);
        player.Run(0.5f);
    }
}

// The map opens the chest of a won hard stage some seconds after the win screen, and only if the game still runs.
TEST_F(LevelScreens, AChestThatAWinEarnsIsPaidOnceThoughTheGameIsKilledBeforeTheMapOpensIt) {
    const std::map<TypeGift, std::string> stocks{
        {TypeGift::GOLD, "GOLD"}, {TypeGift::TOKEN, "TOKEN"}, {TypeGift::SEMI_TOKEN, "KEY"}, {TypeGift::UNDO, "Undo"}};
    const auto holdings = [&] {
        std::map<std::string, int> held;
        for (const auto& [gift, key] : stocks) held[key] = player.Pref<int>(key);
        return held;
    };
    // The kill comes with the gold still uncollected, or with the gold collected but the chest
    // unopened. None lets the map open the chest undisturbed.
    enum class Kill { BeforeTheTap, AfterTheTap, None };
    const struct {
        int stage;
        Kill kill;
    } wins[] = {{5, Kill::AfterTheTap}, {10, Kill::BeforeTheTap}, {15, Kill::None}, {20, Kill::AfterTheTap}};
    // An introduction would give a booster of its own, and a booster never held counts from a default.
    player.SkipIntroductions();
    for (const auto& [gift, key] : stocks) player.SetPref(key, 20);
    LaunchAt(wins[0].stage);
    // Chests are earned in order, so the win at index n of the list above is matched with entry n
    // here: stage 5 with the first, stage 10 with the second.
    const std::vector chests = Nimbrel::Reward::EndLevel::EndLevelChestData::Get().Datas;
    for (size_t chest = 0; chest < std::size(wins); ++chest) {
        const auto& [stage, kill] = wins[chest];
        SCOPED_TRACE(stage);
        if (chest > 0) {
            // The stages between two chests are not played. The game is quit first, so that the
            // next launch starts from the new stage.
            player.Quit();
            player.SetPref("DisplayStage", stage);
            player.SetPref("StagePass", stage - 1);
            player.Launch();
            player.Run(0.5f);
        }
        Play();
        Win();
        if (kill != Kill::BeforeTheTap) {
            player.WaitAndTap("UiWin.btnCollectGold");
            player.Run(0.1f);
        }
        // Taken after the tap, if there was one, so collected gold is already included and only
        // the chest is left to add.
        std::map<std::string, int> expected = holdings();
        for (const DataElementGift& gift : chests.at(chest).Reward.listRewardPack)
            expected[stocks.at(gift.type)] += gift.amount;
        // The gold that the win screen offers for a hard stage's three stars, not yet collected, is paid with the
        // chest.
        if (kill == Kill::BeforeTheTap) {
            EXPECT_TRUE(player.Sees("+180"));
            expected["GOLD"] += 180;
        }
        if (kill == Kill::None) {
            player.ReturnToLobby();
        } else {
            player.Kill();
            player.Launch();
        }
        EXPECT_EQ(holdings(), expected);
        // A second start must find nothing left to pay; a debt that was paid but not cleared would
        // show up here.
        player.Relaunch();
        player.ReturnToLobby();
        EXPECT_EQ(holdings(), expected);
    }
}

TEST_F(LevelScreens, PauseStopsTheClockAndRetryKeepsAReplayWhileHomeEndsIt) {
    LaunchAt(12);
    Replay(3);
    player.Tap("UiController.PauseButton");
    player.Run(0.5f);
    // The drawn texts include the level's clock, so two identical readings two seconds apart mean
    // that it stands still.
    const auto texts = player.Texts();
    player.Run(2);
    EXPECT_EQ(player.Texts(), texts);
    player.WaitAndTap("UIPauseGame.RetryBtn");
    player.Run(2);
    EXPECT_EQ(player.GameStateName(), "IN_GAME");
    EXPECT_TRUE(player.Sees("LEVEL 3"));

    player.WaitAndTap("UiController.PauseButton");
    player.WaitAndTap("UIPauseGame.HomeBtn");
    player.Until("LOBBY");
    EXPECT_FALSE(Game().IsReplay());
}

TEST_F(LevelScreens, AfterALossRetryKeepsAReplayAndHomeEndsIt) {
    LaunchAt(12);
    Replay(3);
    RunOutOfTime();
    player.WaitAndTap("UiLose.btnRetry");
    player.Until("IN_GAME");
    player.Run(2);
    EXPECT_TRUE(player.Sees("LEVEL 3"));

    RunOutOfTime();
    player.WaitAndTap("UiLose.btnHome");
    player.Until("LOBBY");
    EXPECT_FALSE(Game().IsReplay());
    // The index counts from zero, so 11 is stage 12: the campaign's stage is current again, not
    // the replayed stage 3.
    EXPECT_EQ(StageData::GetCurrentStageIndex(), 11);
}

// Starts the stage's own boards from the lobby. They need no solving, as each round ends in a
// pause or a forced loss.
TEST_F(LevelScreens, OutsideAReplayRetryAndHomeLeadBackToTheSameStage) {
    LaunchAt(7);
    player.WaitAndTap("UiMainLobby.btnHide");
    player.Until("IN_GAME");
    player.WaitAndTap("UiController.PauseButton");
    player.WaitAndTap("UIPauseGame.RetryBtn");
    player.Until("IN_GAME");
    player.Run(2);
    EXPECT_TRUE(player.Sees("LEVEL 7"));

    RunOutOfTime();
    player.WaitAndTap("UiLose.btnRetry");
    player.Until("IN_GAME");
    player.Run(2);
    EXPECT_TRUE(player.Sees("LEVEL 7"));

    const auto home = [this](const std::vector<const char*>& taps) {
        for (const char* control : taps) player.WaitAndTap(control);
        player.Until("LOBBY");
        player.Run(1);
        EXPECT_EQ(player.Pref<int>("DisplayStage"), 7);
        EXPECT_EQ(StageData::GetCurrentStageIndex(), 6);
        EXPECT_TRUE(player.Sees("LEVEL 7"));
    };
    RunOutOfTime();
    home({"UiLose.btnHome"});
    player.WaitAndTap("UiMainLobby.btnHide");
    player.Until("IN_GAME");
    home({"UiController.PauseButton", "UIPauseGame.HomeBtn"});
    EXPECT_FALSE(Game().IsReplay());
}

TEST_F(LevelScreens, AHardLevelStartsByItselfEarlyOnAndWaitsOnceStreaksCount) {
    // At stage 5 the popup must be gone within three seconds without a tap; at stage 12 it must
    // still be there and wait for its button.
    for (const int stage : {5, 12}) {
        LaunchAt(stage);
        Play(2);
        player.Solve();
        player.Until("PopupHardLevel");
        player.Run(3);
        EXPECT_EQ(player.Shows("PopupHardLevel"), stage == 12);
        if (stage == 12) player.WaitAndTap("PopupHardLevel.btnContinue");
        player.Until("IN_GAME");
        player.Quit();
    }
}

TEST_F(LevelScreens, TheThirdWinAsksForARatingAndFiveStarsOpenTheStoresForm) {
    LaunchAt(3);
    Play();
    Win();
    // Controls are numbered from zero, so #4 is the fifth star.
    player.WaitAndTap("PopupRateGame.listBtnStar#4");
    EXPECT_FALSE(player.CanTap("PopupRateGame.btnNoThanks"));
    player.WaitAndTap("PopupRateGame.btnConfirm");
    EXPECT_EQ(player.Pref<int>("showRate"), 1);
    player.WaitAndTap("Review.later");
    player.Until("UiWin.btnCollectGold", 2);
}

TEST_F(LevelScreens, ComingBackOnlineLiftsTheFreezeButKeepsAPause) {
    LaunchAt(12);
    Play();
    // The second pass adds a pause to the same running game. Both the notice and the pause hold
    // the time scale at 0, so coming back online may restore 1 only when no pause is on.
    for (const bool paused : {false, true}) {
        if (paused) player.Tap("UiController.PauseButton");
        player.SetService("online", false);
        player.Until([this] { return player.Sees("OFFLINE"); }, "the offline notice", 11);
        EXPECT_EQ(Time::Scale(), 0);
        player.SetService("online", true);
        player.Run(1.2f);
        EXPECT_FALSE(player.Sees("OFFLINE"));
        EXPECT_EQ(Time::Scale(), paused ? 0 : 1);
    }
}

TEST_F(LevelScreens, TheRewardPopupPaysOnlyAtTheEndOfALevel) {
    LaunchAt(12);
    const RewardEndGame coins{.Type = TypeEquipment::COIN, .NumberCoinReplace = 300};
    Game().uiController->OpenPopupReward(coins, TypeDialogReward::LUCKY_WHEEL);
    player.WaitAndTap("PopupRewardEndGame.btnClaim");
    EXPECT_EQ(Gold(), 0);
    Game().uiController->OpenPopupReward(coins, TypeDialogReward::END_GAME);
    player.WaitAndTap("PopupRewardEndGame.btnExtraCoin");
    player.WaitAndTap("Ad.close");
    player.Run(0.5f);
    // The first popup, of another type, paid nothing. This one brings its own 300 and another 1000
    // for the video.
    EXPECT_EQ(Gold(), 1300);
}

TEST_F(LevelScreens, TheFastestPlayersReplaceTheMultiplierWhenSwitchedOn) {
    player.SetRemote("enable_top_chart_endgame", true);
    LaunchAt(12);
    Play();
    Win();
    EXPECT_FALSE(player.CanTap("UiWin.btnClaimMultiple"));
    EXPECT_TRUE(player.Sees(ProfileHelper::GetPlayerName()));
    // Under 15 seconds, and 13 stages take 39 off the 128 places.
    EXPECT_THAT(Statistic::GetField(Statistic::player_time_rank),
                testing::AllOf(testing::Ge(89 + 4), testing::Le(89 + 9)));
}

TEST_F(LevelScreens, AStoredLanguageOutOfRangeGivesTheDefault) {
    player.SetPref("Language", 17);
    player.SetRemote("default_language", 2);
    LaunchAt(12);
    Play();
    EXPECT_TRUE(player.Sees("NÍVEL 12"));
    // The replacement is also saved, so the invalid 17 does not remain in the preferences.
    EXPECT_EQ(player.Pref<int>("Language"), 2);
}

TEST_F(LevelScreens, SwitchingTheConnectionCheckOffLiftsItsFreeze) {
    player.SetService("online", false);
    LaunchAt(12);
    player.Until([this] { return player.Sees("OFFLINE"); }, "the offline notice", 11);
    // The connection stays off to the end, so only this switch can lift the notice and the freeze.
    player.SetRemote("config_check_internet", false);
    player.Skip(4 * 60 * 60);
    CorvaneRemoteConfig::FetchData({});
    player.Run(3);
    EXPECT_FALSE(player.Sees("OFFLINE"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LevelScreens, TheWinScreensHiddenReplayButtonBanksTheGoldAndTakesASemiToken) {
    player.SetPref("KEY", 1);
    LaunchAt(12);
    Play();
    Win();
    RevealAndTap("UiWin.btnReplay");
    player.Until("IN_GAME");
    EXPECT_TRUE(Game().IsReplay());
    EXPECT_EQ(Game().PlayedStage(), 12);
    // The 90 gold is paid although the collect button was never tapped, and the replay costs the
    // one key.
    EXPECT_EQ(Gold(), 90);
    EXPECT_EQ(player.Pref<int>("KEY"), 0);
}

TEST_F(LevelScreens, TheRewardPopupsHiddenDoubleButtonDoublesOnce) {
    LaunchAt(3);
    Game().uiController->OpenPopupReward({.Type = TypeEquipment::COIN, .NumberCoinReplace = 300},
                                         TypeDialogReward::END_GAME);
    RevealAndTap("PopupRewardEndGame.btnX2");
    player.WaitAndTap("Ad.close");
    player.Run(0.5f);
    EXPECT_EQ(Gold(), 600);
}

TEST_F(LevelScreens, ACountdownOnTheHardLevelPopupStartsTheLevel) {
    LaunchAt(12);
    Play(2);
    player.Solve();
    player.Until("PopupHardLevel.btnContinue");
    PopupHardLevel& popup = *Game().uiController->PopupHardLevel;
    // At stage 12 the popup does not close by itself, so its closing can only come from this
    // countdown: still open after 2.5 seconds, and in the level within one more.
    popup.StartRoutine(popup.IClosePopup(3));
    player.Run(2.5f);
    EXPECT_TRUE(popup.IsShow());
    player.Until("IN_GAME", 1);
}

TEST_F(LevelScreens, TheLoseScreensLateInterstitialComesWhenSwitchedOn) {
    player.SetRemote("show_inter_endgame_timeout", true);
    LaunchAt(18);
    // Must follow LaunchAt, which switches interstitials off.
    player.SetService("interstitial", true);
    Play();
    RunOutOfTime();
    player.Skip(600);
    player.Run(10);
    UiLose& screen = *Game().uiController->UiLose;
    screen.StartRoutine(screen.IEShowInter());
    player.WaitAndTap("Ad.close");
}

TEST_F(LevelScreens, AVoteIsReportedOnceWithItsStage) {
    LaunchAt(12);
    Play();
    Win();
    // Drops the events of the launch and the win, so that the vote is the only one counted below.
    player.TakeEvents();
    player.WaitAndTap("IngameFeedback.btnRate#2");
    const auto events = player.TakeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["params"].Dump(), R"({"content_type":"campaign_level_win","content_value":"13","rate":2})");
    EXPECT_FALSE(player.CanTap("IngameFeedback.btnRate#2"));
}

}  // namespace
