/*
 * Plays the daily calendar and the streak challenge through a simulated player who taps controls,
 * solves boards and moves the clock, then checks the screen, the stored prefs and the helpers'
 * answers. Both features keep progress as a JSON record with a date, so a test reaches a rare case
 * by writing that record and choosing the clock. The calendar's record holds one bit per day of a
 * local month; the streak's counts the wins of a UTC day. Prefs outlive a restart, which lets the
 * tests show that a prize is not paid twice.
 */
#include <gmock/gmock.h>

#include "board/level/LevelData.h"
#include "board/world/WorldAPI.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "liveops/events/daily_challenge/DailyChallengeHelper.h"
#include "liveops/events/streak_challenge/LiveopsChallengeHelper.h"
#include "liveops/events/streak_challenge/UILiveopsChallenge.h"
#include "monetisation/ReportedEvents.h"
#include "platform/services/local/StandIns.h"
#include "playtest/Player.h"
#include "support/TimeZone.h"
#include "ui/shell/UiController.h"

namespace {

namespace Days = Nimbrel::Challenge::Monthly::DailyChallengeHelper;
using namespace Nimbrel::Challenge::Streak;
using testing::Contains;
using testing::Field;

// The calendar's days are local days, and these clocks are set at noon UTC to fall on the same date.
class DailyChallenge : public testing::Test {
protected:
    const TimeZone zone{"UTC0"};
};

// Prefs and services are set before Launch so that the game starts with them. With interstitials
// off, none can cover the controls tapped next.
void LaunchIntoLobby(Player& player, int stage = 5) {
    player.SetPref("DisplayStage", stage);
    player.SetService("interstitial", false);
    player.Launch();
}

void OpenCalendar(Player& player) {
    LaunchIntoLobby(player);
    player.WaitAndTap("LobbyTaskbar.btnTasks#0");
    player.Run(0.5f);
}

// Replaces the whole calendar record. Bit n - 1 stands for day n, so 0b11 is the 1st and the 2nd,
// and their month is that of the written date.
void StoreDays(Player& player, int64_t bits, DateTime written) {
    player.SetPref("dailyChallenge", Json::Object({{"completeInMonth", bits}, {"timeStamp", written.ToIso()}}).Dump());
}

// Needs a calendar day's board to be starting and ends back on the calendar. The last 1.5 seconds
// leave time for what the win sets off there, such as the track's reward popup.
void WinDay(Player& player) {
    player.Solve();
    player.WaitAndTap("UIWinDailyChallenge.btnClaim");
    player.Until("UIDailyChallenge");
    player.Run(1.5f);
}

// Wins the four days up to 4 March by four ways in: free, gold, token and video.
TEST_F(DailyChallenge, TodayIsFreeMissedDaysArePaidAndTheTrackPaysOnce) {
    Player player({.utcNow = {2027, 3, 4, 12}});
    player.SetPref("GOLD", 260);
    player.SetPref("TOKEN", 1);
    OpenCalendar(player);
    EXPECT_TRUE(player.Sees("2027 March"));
    EXPECT_FALSE(player.CanTap("UIDailyChallenge.btnPlayCoin"));
    player.WaitAndTap("UIDailyChallenge.btnPlayToday");
    WinDay(player);
    EXPECT_EQ(Days::GetCompleteDays(), 0b1000);
    EXPECT_THAT(TakeEventNames(player), Contains("daily_challenge_win"));
    EXPECT_EQ(Days::GetPlayerEngagementTime().Date(), DateTime::Today());

    player.WaitAndTap("DayButton.m_button#0");
    player.WaitAndTap("UIDailyChallenge.btnPlayCoin");
    WinDay(player);
    EXPECT_EQ(Days::GetCompleteDays(), 0b1001);
    // The 1st cost 250 of the 260 gold, so the 10 left cannot buy another day and must stay
    // untouched.
    player.WaitAndTap("UIDailyChallenge.btnPlayCoin");
    player.WaitAndTap("PopupNotEnoughGold.btnClose");
    EXPECT_EQ(player.Pref<int>("GOLD"), 10);

    // The token buys the third day, and three days reach the track's first entry. With no token
    // left, the same button leads to the shop.
    player.WaitAndTap("UIDailyChallenge.btnPlayToken");
    WinDay(player);
    player.WaitAndTap("PopupRewardEndGame.btnClaim");
    player.WaitAndTap("UIDailyChallenge.btnPlayToken");
    player.Until("ShopIAP");
    player.WaitAndTap("LobbyTaskbar.btnTasks#0");
    player.WaitAndTap("UIDailyChallenge.btnPlayVideo");
    player.WaitAndTap("Ad.close");
    WinDay(player);

    player.Relaunch();
    player.WaitAndTap("ButtonDailyChallenge.m_button");
    player.Run(0.5f);
    EXPECT_EQ(Days::GetCompleteDays(), 0b1111);
    // The 10 gold left plus 300 from the track's first entry; the fourth day and the restart add
    // nothing.
    EXPECT_EQ(player.Pref<int>("GOLD"), 310);
    EXPECT_EQ(player.Pref<int>("TOKEN"), 0);
    EXPECT_EQ(player.Pref<int>("DisplayStage"), 5);
    EXPECT_TRUE(player.Sees("All done! Come back tomorrow."));
    EXPECT_FALSE(player.CanTap("UIDailyChallenge.btnPlayToken"));
}

// Both rounds store the same 31 bits and differ only in the year. December 2025 must not pass for
// December 2026, so in that round all 31 days are open and nothing is paid.
TEST_F(DailyChallenge, AFullMonthGrantsTheWholeTrackAndLastYearsGrantsNothing) {
    for (const int year : {2026, 2025}) {
        Player player({.utcNow = {2026, 12, 31, 12}});
        StoreDays(player, 0x7fffffff, {year, 12, 31});
        OpenCalendar(player);
        const bool counts = year == 2026;
        EXPECT_EQ(Days::CountAvailableDays(), counts ? 0 : 31);
        // A full month pays the track's five entries as the calendar opens, and marks each with a
        // bit in the received rewards.
        EXPECT_EQ(player.Pref<int>("GOLD"), counts ? 1500 : 0);
        EXPECT_EQ(player.Pref<int>("TOKEN"), counts ? 3 : 0);
        EXPECT_EQ(Days::GetReceiveRewards(), counts ? 0b11111 : 0);
    }
}

// The board is begun thirty seconds before the year ends and solved in January. The win belongs to
// December as long as December's record is the stored one. There is room for one month only, so
// once a January record has taken its place the win cannot be counted.
TEST_F(DailyChallenge, ADayWonAfterItsMonthEndedCountsForThatMonthAndPaysItsTrack) {
    for (const bool januaryBegun : {false, true}) {
        SCOPED_TRACE(januaryBegun ? "January has a record" : "the usual case");
        Player player({.utcNow = {2026, 12, 31, 23, 59, 30}});
        player.SetPref("GOLD", 0);
        StoreDays(player, 0b11, {2026, 12, 2});
        OpenCalendar(player);
        player.WaitAndTap("UIDailyChallenge.btnPlayToday");
        player.Until("IN_GAME");
        player.Skip(60);
        // A clock set back and forth again.
        if (januaryBegun) StoreDays(player, 0b1, {2027, 1, 1});
        player.Solve();
        player.Until("UIWinDailyChallenge.btnClaim");
        EXPECT_TRUE(player.Sees(januaryBegun ? "Its month is over: not counted" : "Counted for 2026 December"));
        const Json stored = Json::Parse(player.Pref<std::string>("dailyChallenge"));
        // December keeps its first two days and gains bit 30, the 31st.
        EXPECT_EQ(stored.Get<int64_t>("completeInMonth", 0), januaryBegun ? 0b1 : 0b11 | int64_t{1} << 30);
        EXPECT_EQ(DateTime::Parse(stored.Get<std::string>("timeStamp", ""))->Month(), januaryBegun ? 1 : 12);
        // The helper answers for the current month, so December's three days read as none in
        // January.
        EXPECT_EQ(Days::GetCompleteDays(), januaryBegun ? 0b1 : 0);
        player.WaitAndTap("UIWinDailyChallenge.btnClaim");
        player.Until("UIDailyChallenge");
        player.Run(1.5f);
        EXPECT_TRUE(player.Sees("2027 January"));
        // Three days reach the track's first entry.
        if (!januaryBegun) player.WaitAndTap("PopupRewardEndGame.btnClaim");
        EXPECT_EQ(player.Pref<int>("GOLD"), januaryBegun ? 0 : 300);

        player.Relaunch();
        player.WaitAndTap("ButtonDailyChallenge.m_button");
        player.Run(0.5f);
        EXPECT_EQ(player.Pref<int>("GOLD"), januaryBegun ? 0 : 300);
        // 31 days on from 1 January is 1 February, and the calendar turns its page while open.
        player.SkipDays(31);
        player.Run(0.1f);
        EXPECT_TRUE(player.Sees("2027 February"));
    }
}

// One record is kept, so a win in an earlier month would overwrite the later one. Five days back
// from 4 March is 27 February: that month is shown but cannot be played, and 2 March is still
// there when the clock returns.
TEST_F(DailyChallenge, AMonthsRecordIsNotReplacedByAnEarlierMonthsWhenTheClockIsPutBack) {
    Player player({.utcNow = {2027, 3, 4, 12}});
    StoreDays(player, 0b10, {2027, 3, 2});
    OpenCalendar(player);
    player.Quit();
    player.SkipDays(-5);
    OpenCalendar(player);
    EXPECT_TRUE(player.Sees("2027 February"));
    EXPECT_TRUE(player.Sees("The clock is behind a month already played: no day can count"));
    EXPECT_FALSE(player.CanTap("UIDailyChallenge.btnPlayToday"));
    player.Quit();
    player.SkipDays(5);
    OpenCalendar(player);
    EXPECT_EQ(Days::GetCompleteDays(), 0b10);
}

TEST_F(DailyChallenge, ADayThatIsGivenUpStaysOpen) {
    Player player;
    OpenCalendar(player);
    player.WaitAndTap("UIDailyChallenge.btnPlayToday");
    player.WaitAndTap("UiController.PauseButton");
    player.WaitAndTap("UIPauseGame.HomeBtn");
    player.Until("LOBBY");
    EXPECT_EQ(Days::CountCompleteDay(), 0);
    player.WaitAndTap("UiMainLobby.btnHide");
    player.Solve();
}

TEST(Challenges, TheirRecordsKeepTheDateAsTextAndStillReadTheIsoFormOfEarlierVersions) {
    Player player({.utcNow = {2027, 3, 4, 12}});
    player.SetPref("Challenge100progress", R"({"index":2,"timestamp":"2027-03-04T00:00:00"})");
    player.SetPref("dailyChallenge", R"({"completeInMonth":3,"timeStamp":"2027-03-02T18:15:00.1234567"})");
    player.SetPref("dailyChallengeReceive", R"({"rewardReceived":1,"timeStamp":"2027-03-02T18:15:00"})");
    LaunchIntoLobby(player);
    EXPECT_EQ(LiveopsChallengeHelper::GetChallengeProgressIndex(), 2);
    EXPECT_EQ(Days::GetCompleteDays(), 0b11);
    EXPECT_EQ(Days::GetReceiveRewards(), 0b1);

    LiveopsChallengeHelper::SetChallengeProgressIndex(3);
    // Days count from 1 and rewards from 0. Day 4 sets bit 3, turning 0b11 into 0b1011, which is
    // 11; reward 1 sets bit 1, turning 1 into 3.
    Days::SetCompleteDay(4);
    Days::SetReceiveReward(1);
    // The game is not run between the writes and this line, so the clock still gives the time they
    // stored. The streak's record keeps the date alone, at midnight.
    const std::string now = DateTime::Now().ToString();
    EXPECT_EQ(player.Pref<std::string>("Challenge100progress"), R"({"index":3,"timestamp":"03/04/2027 00:00:00"})");
    EXPECT_EQ(player.Pref<std::string>("dailyChallenge"), R"({"completeInMonth":11,"timeStamp":")" + now + R"("})");
    EXPECT_EQ(player.Pref<std::string>("dailyChallengeReceive"),
              R"({"rewardReceived":3,"timeStamp":")" + now + R"("})");
    player.Run(0.1f);
    player.Relaunch();
    EXPECT_EQ(LiveopsChallengeHelper::GetChallengeProgressIndex(), 3);
    EXPECT_EQ(Days::GetCompleteDays(), 0b1011);
    EXPECT_EQ(Days::GetReceiveRewards(), 0b11);
}

void StartTry(Player& player) {
    player.WaitAndTap("BtnChallenge.m_button");
    player.WaitAndTap("UILiveopsChallenge.btnPlay");
    player.Until("IN_GAME");
}

// Makes the solution's first move, then buys the booster that starts the board over, so that a
// following Solve can play the solution from its beginning.
void BuyReplayAfterAMove(Player& player) {
    player.Run(1.5f);
    const SolutionMove move = player.Board().level->solution.front();
    player.MoveScrew(move.from, move.to);
    player.WaitAndTap("BoosterButton.button#3");
    player.WaitAndTap("PopupBooster.btnCoin");
    player.Run(2);
}

TEST(StreakChallenge, ThreeWinsPayThreePrizesAndCloseItUntilUtcMidnight) {
    Player player;
    player.SetPref("GOLD", 3 * 250);
    player.SkipIntroductions();
    LaunchIntoLobby(player, 7);
    for (int win = 0; win < kWinsPerDay; ++win) {
        StartTry(player);
        const std::vector<int> levels = GameManager::Instance()->CurrentStage.Levels;
        EXPECT_EQ(levels, LiveopsChallengeData::Get().Stages[win].Levels);
        for (size_t i = 0; i < levels.size(); ++i) {
            player.Until("IN_GAME");
            // Each try buys a fresh start on another of its boards.
            if (static_cast<int>(i) == win) BuyReplayAfterAMove(player);
            player.Solve();
        }
        player.WaitAndTap("UIWinChallenge.btnClaim");
        player.Until("LOBBY");
    }
    // The starting 750 gold went into three replays at 250, so this is the prizes alone: 300 for
    // the first win, 600 for the third, leaving 400 for the second.
    EXPECT_EQ(player.Pref<int>("GOLD"), 1300);
    // Thirty hours after today's midnight is 06:00 tomorrow, local time.
    EXPECT_THAT(platform::StandIns::Current().notifications.Pending(),
                Contains(Field(&Notification::deliveryTime, DateTime::Today().AddHours(30))));
    EXPECT_EQ(player.Pref<int>("DisplayStage"), 7);

    player.Relaunch();
    player.Until("UiMainLobby.btnHide");
    EXPECT_FALSE(player.CanTap("BtnChallenge.m_button"));
    // As a quest's go-to button does.
    GameManager::Instance()->uiController->OpenUILiveOpsChallenge();
    player.Run(1);
    EXPECT_FALSE(player.CanTap("UILiveopsChallenge.btnPlay"));
    // The time left reaches exactly to the reopening, so one more second is enough for the open
    // popup to offer play again.
    player.Skip(LiveopsChallengeHelper::GetTimeLeft());
    player.Until("UILiveopsChallenge.btnPlay", 1);
    player.Tap("UILiveopsChallenge.btnExit");
    player.Until("BtnChallenge.m_button", 1);
}

// A try keeps the day and the prize it began with. This one begins at 23:58:30 UTC as the third of
// 26 December and passes midnight on its first board, yet it pays 600 and is stored as win 3 of
// the 26th.
TEST(StreakChallenge, ATryWonAfterUtcMidnightPaysWhatItPromisedAndCountsForTheDayItBegan) {
    // Thirteen hours ahead, so that the local date is already the next one.
    const TimeZone zone("AHEAD-13");
    // In a POSIX zone string a minus means east of UTC, so local time is already 12:58:30 on the
    // 27th; a record dated by it would carry the wrong day.
    Player player({.utcNow = {2026, 12, 26, 23, 58, 30}});
    player.SetPref("GOLD", 0);
    player.SetPref("Challenge100progress", R"({"index": 2, "timestamp": "12/26/2026 00:00:00"})");
    LaunchIntoLobby(player);
    player.WaitAndTap("BtnChallenge.m_button");
    EXPECT_TRUE(player.Sees("+600"));
    player.WaitAndTap("UILiveopsChallenge.btnPlay");
    for (size_t level = 0; level < LiveopsChallengeData::Get().Stages[2].Levels.size(); ++level) {
        player.Until("IN_GAME");
        if (level == 0) player.Skip(120);
        player.Solve();
    }
    player.Until("UIWinChallenge.btnClaim");
    EXPECT_TRUE(player.Sees("+600"));
    EXPECT_FALSE(player.Sees("+300"));
    EXPECT_EQ(player.Pref<std::string>("Challenge100progress"), R"({"index":3,"timestamp":"12/26/2026 00:00:00"})");
    player.WaitAndTap("UIWinChallenge.btnClaim");
    player.Until("LOBBY");
    EXPECT_EQ(player.Pref<int>("GOLD"), 600);

    player.Relaunch();
    EXPECT_EQ(LiveopsChallengeHelper::GetChallengeProgressIndex(), 0);
    player.WaitAndTap("BtnChallenge.m_button");
    EXPECT_TRUE(player.Sees("+300"));
}

// Each day since the first start takes the next three stages: 1 day gives stage 0 and 2 days give
// stage 3. A first day still to come gives stage 6, whether it is 1 day ahead or 400.
TEST(StreakChallenge, TheScheduleWalksThreeStagesADayWhicheverWayTheClockMoves) {
    struct Case {
        double daysSinceFirstStart;
        int stage;
    };
    for (const auto& [days, stage] : {Case{1, 0}, {2, 3}, {-1, 6}, {-400, 6}}) {
        Player player;
        player.SetPref("Challenge100", 1);
        // At noon, in whatever zone the machine keeps: a start at midnight, where the days are whole, would count one
        // more.
        const DateTime firstDay = PlayerOptions().utcNow.ToLocalTime().Date().AddHours(12).AddDays(-days);
        player.SetPref("Challenge100FirstDay", firstDay.ToString());
        LaunchIntoLobby(player);
        StartTry(player);
        EXPECT_EQ(GameManager::Instance()->CurrentStage.Levels, LiveopsChallengeData::Get().Stages[stage].Levels);
    }
}

// The shifts lead to 25, 26, 23 and again 26 December, the record's own day. The finished record
// must come through unchanged, or going back and forth would open that day's prizes again.
TEST(StreakChallenge, ADaysPrizesAreWonOnceThoughTheClockIsPutBackAndForward) {
    constexpr char kDone[] = R"({"index":3,"timestamp":"12/26/2026 00:00:00"})";
    Player player;
    player.SetPref("Challenge100progress", kDone);
    LaunchIntoLobby(player);
    for (const double days : {-1.0, 1.0, -3.0, 3.0}) {
        SCOPED_TRACE(days);
        player.SkipDays(days);
        player.Relaunch();
        player.Until("UiMainLobby.btnHide");
        // Behind the record's day, the popup tells why no try can begin.
        EXPECT_EQ(player.CanTap("BtnChallenge.m_button"), days < 0);
        if (days < 0) {
            player.Tap("BtnChallenge.m_button");
            player.Run(0.5f);
            EXPECT_TRUE(player.Sees("The clock is behind a day already played: no try can count"));
            EXPECT_FALSE(player.CanTap("UILiveopsChallenge.btnPlay"));
        }
        EXPECT_EQ(player.Pref<std::string>("Challenge100progress"), kDone);
    }
    player.SkipDays(1);
    player.Relaunch();
    player.Until("BtnChallenge.m_button");
}

// The booster takes 250 of the 300 gold. The remote value shortens the try so that it runs out of
// time, and the loss leaves the index at 1.
TEST(StreakChallenge, AGoldBoosterIsBoughtWithGoldAndALossKeepsTheStreak) {
    Player player;
    player.SetPref("GOLD", 300);
    player.SetPref("Challenge100progress", R"({"index": 1, "timestamp": "12/26/2026 00:00:00"})");
    player.SetRemote("config_level_challenge_time_1", 8);
    LaunchIntoLobby(player);
    StartTry(player);
    player.Run(1.5f);
    const SolutionMove move = player.Board().level->solution.front();
    player.MoveScrew(move.from, move.to);
    player.WaitAndTap("BoosterButton.button#2");
    player.WaitAndTap("PopupBooster.btnCoin");
    EXPECT_EQ(player.Pref<int>("GOLD"), 50);
    player.WaitAndTap("PopupTimeOut.btnClose");
    player.WaitAndTap("UiLose.btnHome");
    player.Until("LOBBY");
    EXPECT_EQ(LiveopsChallengeHelper::GetChallengeProgressIndex(), 1);
}

// Each way in starts the second stage and takes one price: the video costs neither gold nor token,
// the token button takes the one token, the coin button 500 gold.
TEST(StreakChallenge, ThePaidWaysIntoATryTakeTheirPrice) {
    struct Case {
        std::string button;
        int gold, tokens;
    };
    for (const auto& [button, gold, tokens] :
         {Case{"btnRechallenge", 600, 1}, {"btnRechallengeToken", 600, 0}, {"btnRechallengeCoin", 100, 1}}) {
        Player player;
        player.SetPref("GOLD", 600);
        player.SetPref("TOKEN", 1);
        player.SetPref("Challenge100progress", R"({"index": 1, "timestamp": "12/26/2026 00:00:00"})");
        LaunchIntoLobby(player);
        player.WaitAndTap("BtnChallenge.m_button");
        // Our popup keeps their row hidden.
        for (Button* each : Scenes::Find<UILiveopsChallenge>()->GetNode().GetAllInChildren<Button>(true))
            each->GetNode().Parent()->SetActive(true);
        player.WaitAndTap("UILiveopsChallenge." + button);
        if (button == "btnRechallenge") player.WaitAndTap("Ad.close");
        player.Until("IN_GAME");
        EXPECT_EQ(GameManager::Instance()->CurrentStage.Levels, LiveopsChallengeData::Get().Stages[1].Levels);
        EXPECT_EQ(player.Pref<int>("GOLD"), gold) << button;
        EXPECT_EQ(player.Pref<int>("TOKEN"), tokens) << button;
    }
}

// Both rounds use the same player, so what the first launch stored keeps the second from
// suggesting the challenge again.
TEST(StreakChallenge, ItIsSuggestedOnceWhenTheRemoteSwitchIsOn) {
    Player player;
    player.SetRemote("enable_combodash_popup_suggestion", true);
    player.SetPref("DisplayStage", 8);
    for (const bool isFirst : {true, false}) {
        player.Launch();
        player.CloseSales();
        player.Run(0.5f);
        EXPECT_EQ(player.Shows("UILiveopsChallenge"), isFirst);
        player.Quit();
    }
}

}  // namespace
