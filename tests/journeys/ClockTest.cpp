/*
 * Moves the game's clock and time zone to awkward moments and checks that nothing is lost, no
 * daily gift comes twice and no countdown turns negative. The clock is set for each Player, the
 * zone by a TimeZone object made before it. A last test runs one script twice under one seed and
 * compares the answers as text.
 */
#include <gmock/gmock.h>

#include "journeys/Journey.h"
#include "playtest/Script.h"
#include "support/TimeZone.h"

namespace {

constexpr double kHour = 3600;

// A countdown that has run below zero, such as "-3h 20m" or "00:-05".
void ExpectNoNegativeTime(const Player& player) {
    // The minus must open the text or follow a space or colon, and its digits must be followed by
    // a unit, a colon or the end. So "3-5d" and "-20%" pass.
    for (const std::string& text : player.Texts())
        EXPECT_THAT(text, testing::Not(testing::ContainsRegex("(^|[ :])-[0-9]+([dhms:]|$)")));
}

void LookAround(Player& player) {
    player.ReturnToLobby();
    ExpectNoNegativeTime(player);
    ClaimWhatIsOffered(player);
    ExpectSound(player);
}

TEST(Clock, AYearBackAndTenYearsOnLoseNothingAndTheGameGoesOn) {
    Player player({.greetings = Greetings::Met});
    TurnEverythingOn(player);
    player.StartAtStage(31);
    LookAround(player);
    // The jumps add up: the second ends 3288 days after the first moment. Gold and stage are read
    // anew in each round, so each jump is measured on its own.
    for (const double days : {-365.0, 3653.0}) {
        SCOPED_TRACE(days);
        const int gold = player.Pref<int>("GOLD");
        const int stage = player.Pref<int>("DisplayStage");
        // First under the running game, then across a start.
        player.SkipDays(days);
        player.Run(2);
        ExpectNoNegativeTime(player);
        player.Relaunch();
        LookAround(player);
        EXPECT_GE(player.Pref<int>("GOLD"), gold);
        if (kShortened) continue;
        player.WinStage();
        player.ReturnToLobby();
        EXPECT_EQ(player.Pref<int>("DisplayStage"), stage + 1);
    }
}

TEST(Clock, DaylightSavingNeitherRepeatsNorSkipsADay) {
    // Clocks change at 02:00 local time in March and 03:00 in October, both 01:00 UTC. From 00:30
    // UTC the half-hour steps reach 02:00 UTC: local time goes from 01:30 to 04:00 in March, and
    // in October from 02:30 back to 02:00, then on to 03:00.
    const TimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    // Half an hour before the clocks go forward, and before they go back.
    for (const DateTime eve : {DateTime(2027, 3, 28, 0, 30, 0), DateTime(2027, 10, 31, 0, 30, 0)}) {
        SCOPED_TRACE(eve.ToIso());
        Player player({.utcNow = eve, .greetings = Greetings::Met});
        const auto greetsWithAGift = [&] {
            player.ReturnToLobby();
            ExpectNoNegativeTime(player);
            return std::ranges::count(player.TakeScreensMet(), "UIDailyReward") > 0;
        };
        player.StartAtStage(31);
        EXPECT_TRUE(greetsWithAGift());
        const int gold = player.Pref<int>("GOLD");
        for (int halfHours = 0; halfHours < 3; ++halfHours) {
            player.Skip(kHour / 2);
            player.Run(1);
            player.Relaunch();
            EXPECT_FALSE(greetsWithAGift());
        }
        EXPECT_EQ(player.Pref<int>("GOLD"), gold);
        // Brings the clock to 01:00 UTC of the next day, 24 and a half hours after the eve,
        // seconds of play aside, so a gift is due again.
        player.Skip(23 * kHour);
        player.Relaunch();
        EXPECT_TRUE(greetsWithAGift());
        ExpectSound(player);
    }
}

// The shop's offers are renewed by a moment that must be stored, and read back, later than now.
TEST(Clock, NoClockAndNoZoneOfTheCLibraryBringsTheGameDown) {
    // In a POSIX zone name a plus means west of UTC. UTC+24 therefore puts local time a day before
    // MinValue, while a zone to the east puts it past MaxValue. The last case lies nearly 25 hours
    // east.
    const std::pair<DateTime, const char*> cases[] = {{DateTime::MaxValue().AddSeconds(-1), "UTC0"},
                                                      {DateTime::MaxValue().AddSeconds(-1), Zones::kKiritimati},
                                                      {DateTime::MinValue(), "UTC+24"},
                                                      {{2026, 12, 26, 12}, "UTC+24"},
                                                      {{2026, 12, 26, 12}, "LMT-24:59:59"}};
    for (const auto& [now, name] : cases) {
        SCOPED_TRACE(fmt::format("{} in {}", now.ToIso(), name));
        const TimeZone zone(name);
        Player player({.utcNow = now, .greetings = Greetings::Met});
        TurnEverythingOn(player);
        player.SetPref("DisplayStage", 12);
        player.Launch();
        player.ReturnToLobby();
        player.WaitAndTap("LobbyTaskbar.btnTasks#1");
        player.Run(3);
        EXPECT_TRUE(player.CanTap("FlashSalePack.btnRefresh"));
        ExpectNoNegativeTime(player);
        player.Monkey(100);
    }
}

std::string StatesOf(uint64_t seed) {
    Player player({.seed = seed, .greetings = Greetings::Met});
    std::string answers;
    for (const char* line : {"pref DisplayStage 12", "launch", "lobby", "win", "state", "lobby", "monkey 150", "state",
                             "kill", "skip 90000", "launch", "monkey 150", "state"})
        answers += RunCommand(player, line)->Dump(1);
    return answers;
}

TEST(Determinism, OneSeedAndScriptGiveTheSameStateTwice) {
    const std::string first = StatesOf(5);
    // Without this, a script whose commands all fail could give the same text twice and pass.
    EXPECT_THAT(first, testing::Not(testing::HasSubstr("\"ok\": false")));
    EXPECT_EQ(StatesOf(5), first);
    if (!kShortened) EXPECT_NE(StatesOf(6), first);
}

}  // namespace
