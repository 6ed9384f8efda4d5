/*
 * Plays the race from joining to claiming, across restarts and changes of zone, and checks its
 * helper's sums directly. The stage at joining, the start and the finish are kept in prefs, so the
 * tests shift these or the clock instead of playing many levels. The order is join, at most an
 * hour of racing, an end that the player confirms on the finish panel, and then a wait of twelve
 * hours.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>

#include "liveops/events/EventMoves.h"
#include "liveops/events/race/RaceHelper.h"
#include "liveops/events/solo/thanksgiving/ThanksGivingHelper.h"
#include "monetisation/ReportedEvents.h"
#include "platform/Prefs.h"
#include "support/TimeZone.h"

namespace RaceHelper = Nimbrel::Challenge::Race::RaceHelper;

namespace {

constexpr char kRaceButton[] = "BtnRace.m_button";

void JoinAt(Player& player, int stage) {
    player.SetPref("DisplayStage", stage);
    OpenQuietLobby(player);
    player.Tap(kRaceButton);
    player.WaitAndTap("UIRace.BtnJoin");
}

}  // namespace

TEST(Race, IsJoinedWonAndClaimedAndComesBackAfterTwelveHours) {
    Player player;
    JoinAt(player, 31);
    EXPECT_EQ(player.Pref<int>("FirstRace"), 1);
    const std::string rival = RaceHelper::GetNamePlayersInRace(2);
    // A start at 22 gives a player at stage 31 nine wins, so the next is the tenth and reaches the
    // default target.
    player.SetPref("StartRaceLevel", 22);
    OpenQuietLobby(player);
    player.Tap(kRaceButton);
    player.Until("UIRace.BtnPlay");
    EXPECT_TRUE(player.Sees(rival));
    player.WaitAndTap("UIRace.BtnPlay");
    DecideStageAsWon(player);
    EXPECT_TRUE(player.Sees("YOU"));
    LeaveWinScreen(player);
    EXPECT_TRUE(player.Shows("UIRace"));

    OpenQuietLobby(player);
    // Gold is read only now, after the stage's own reward, so that the difference is the chest's
    // 450.
    const int gold = player.Pref<int>("GOLD");
    player.WaitAndTap("PanelFinish.BtnClaim");
    CloseChest(player);
    EXPECT_EQ(player.Pref<int>("GOLD"), gold + 450);
    EXPECT_EQ(player.Pref<int>("race_win_time"), 1);
    EXPECT_EQ(Nimbrel::Event::Solo::ThanksGivingHelper::GetQuestProgress(2, 3), 1);
    EXPECT_THAT(TakeEventNames(player), testing::IsSupersetOf({"race_join", "race_win"}));

    // The thirty seconds held back outlast the restart, so the new lobby first lacks the button
    // and then gains it.
    player.Skip(12 * 3600 - 30);
    OpenQuietLobby(player);
    EXPECT_FALSE(player.CanTap(kRaceButton));
    player.Until(kRaceButton);
}

// The player wins no level and so comes last of five, with no prize to claim. Confirming the end
// clears InRace and shows the full wait.
TEST(Race, RunsOutAcrossARestartAndPaysNothingToTheLast) {
    Player player;
    JoinAt(player, 12);
    player.Skip(3600 - 20);
    OpenQuietLobby(player);
    player.Tap(kRaceButton);
    EXPECT_FALSE(player.CanTap("PanelFinish.BtnEnd"));
    player.Until("PanelFinish.BtnEnd");

    OpenQuietLobby(player);
    const int gold = player.Pref<int>("GOLD");
    EXPECT_EQ(RaceHelper::GetPlayerRank(), 5) << "every tie is lost";
    EXPECT_FALSE(player.CanTap("PanelFinish.BtnClaim"));
    player.WaitAndTap("PanelFinish.BtnEnd");
    EXPECT_EQ(player.Pref<int>("GOLD"), gold);
    EXPECT_EQ(player.Pref<int>("InRace"), 0);
    EXPECT_TRUE(player.Sees("12h 0m 0s"));
}

// Counting in local time would be wrong by an hour or more in these cases, while the checks allow
// five seconds.
TEST(Race, TheHourAndTheWaitAreElapsedTimeAcrossSummerTimeAndAChangeOfZone) {
    constexpr int kHour = 3600;
    // The race is joined, and its wait ends, in the first zone; it is played and ended in the second. Joined half an
    // hour before a change of summer time, the hour runs across it; four and a half hours before, the wait does.
    std::vector<ZoneMove> cases = AcrossSummerTimeAndTheDateLine(TimeSpan::FromMinutes(30));
    std::ranges::copy(AcrossSummerTimeAndTheDateLine(TimeSpan::FromHours(4.5)), std::back_inserter(cases));
    for (const auto& [joinZone, raceZone, utcJoin] : cases) {
        SCOPED_TRACE(testing::Message() << joinZone << " then " << raceZone << " from " << utcJoin.ToIso());
        Player player({.utcNow = utcJoin});
        {
            const TimeZone zone(joinZone);
            JoinAt(player, 12);
        }
        {
            const TimeZone zone(raceZone);
            player.Skip(35 * 60);
            OpenQuietLobby(player);
            EXPECT_NEAR(RaceHelper::SecondsSinceStart(), 35 * 60, 5);
            EXPECT_FALSE(RaceHelper::CheckEndRace());
            EXPECT_FALSE(player.Shows("UIRace"));
            // 35 minutes and 25 less 10 seconds make 3590 of the hour's 3600 seconds; the 15 that
            // follow pass the end.
            player.Skip(25 * 60 - 10);
            EXPECT_FALSE(RaceHelper::CheckEndRace());
            player.Skip(15);
            EXPECT_TRUE(RaceHelper::CheckEndRace());
            OpenQuietLobby(player);
            player.WaitAndTap("PanelFinish.BtnEnd");
            player.Run(0.1f);
        }
        const TimeZone zone(joinZone);
        OpenQuietLobby(player);
        EXPECT_NEAR(RaceHelper::SecondsToWait(), 12 * kHour, 5);
        player.Skip(12 * kHour - 10);
        EXPECT_GT(RaceHelper::SecondsToWait(), 0);
        player.Skip(15);
        EXPECT_EQ(RaceHelper::SecondsToWait(), 0);
    }

    // As earlier versions wrote them: local time, without an offset. Berlin is an hour ahead of UTC until 01:00.
    const TimeZone berlin(Zones::kBerlin);
    Player player({.utcNow = {2026, 3, 29, 0, 40}});
    player.Launch();
    Prefs::SetString("StartRaceTime", "03/29/2026 01:30:00");
    Prefs::SetString("FinishRaceTime", "03/28/2026 21:40:00");
    // 00:40 UTC is 01:40 in Berlin, ten minutes after the start. The finish was four hours ago,
    // which leaves eight of the twelve.
    EXPECT_NEAR(RaceHelper::SecondsSinceStart(), 600, 5);
    EXPECT_NEAR(RaceHelper::SecondsToWait(), 8 * kHour, 5);
}

TEST(Race, TheTargetFollowsTheRemoteTableOrTheDefaults) {
    const std::string steps = R"({"RACE_WIN_LEVEL_LIMIT_MIN":10,"RACE_WIN_LEVEL_LIMIT_MAX":30,)"
                              R"("RACE_WIN_LEVEL_STEP":5,"NUMBER_LEVEL_UPDATE_RACE":20})";
    struct Case {
        std::string table;
        int stage, target;
    };
    // Stage 48 is one step above the minimum, 10 + 5 = 15, and stage 200 is held at the maximum of
    // 30. An unreadable table, or one with the step alone, gives 10.
    for (const auto& [table, stage, target] :
         {Case{steps, 48, 15}, {steps, 200, 30}, {"{oops", 48, 10}, {R"({"RACE_WIN_LEVEL_STEP":5})", 48, 10}}) {
        Player player;
        player.SetRemote("JSON_RACE_PARAMETER", table);
        player.SetPref("DisplayStage", stage);
        player.Launch();
        EXPECT_EQ(RaceHelper::GetRaceLevelLimit(), target) << table;
    }
}

TEST(Race, OpponentsLeapOnlyFromBehindAndMoveOnlyWithCampaignLevels) {
    Player player;
    JoinAt(player, 12);
    // At stage 12 this gives the player two wins, so an opponent at 1 is behind and one at 2 is
    // level.
    player.SetPref("StartRaceLevel", 10);
    // ProgressIncrement returns the new progress and varies by chance, so the largest of 200 steps
    // stands for the limit.
    const auto longestStep = [](float from, LevelResult result) {
        float longest = 0;
        for (int i = 0; i < 200; ++i) longest = std::max(longest, RaceHelper::ProgressIncrement(from, result) - from);
        return longest;
    };
    EXPECT_EQ(longestStep(1, LevelResult::Win), 2);
    EXPECT_EQ(longestStep(2, LevelResult::Win), 1);
    EXPECT_EQ(longestStep(1, LevelResult::Lose), 1);

    GameManager& game = *GameManager::Instance();
    // Daily comes first: thirty campaign losses carry an opponent to the target and end the race,
    // after which the other mode would prove nothing.
    for (const GameMode mode : {GameMode::Daily, GameMode::Campain}) {
        game.GameMode = mode;
        for (int i = 0; i < 30; ++i) game.OnLevelEnd.Emit(LevelResult::Lose);
        EXPECT_EQ(RaceHelper::CheckEndRace(), mode == GameMode::Campain);
    }
}
