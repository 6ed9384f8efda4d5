/*
 * Pins down the numbers behind the profile and the rankings: stars packed into saved strings, the
 * score of the week, names made from a seed, and the global, weekly and country boards.
 * PlayerOnDay launches the game at a chosen date, because the boards are computed from the clock.
 * SkipDays moves that clock, and a Relaunch is what lets a board take up the new day. The expected
 * values are exact results of the generators, so a change to their arithmetic shows up here.
 */
#include <gtest/gtest.h>

#include "core/flow/StageData.h"
#include "platform/Prefs.h"
#include "playtest/Player.h"
#include "progress/profile/NameGenerator.h"
#include "progress/profile/ProfileHelper.h"
#include "progress/rankings/RankGenerators.h"

namespace {

using namespace ProfileHelper;

// A running game whose global board has that seed.
struct PlayerOnDay : Player {
    // Day 0 is 25 January 2024. Starting at noon keeps midnight twelve hours away on either side.
    explicit PlayerOnDay(int day) : Player({.utcNow = DateTime(2024, 1, 25, 12).AddDays(day)}) { Launch(); }
};

// The filled-in stars add up to the overall score where they can: 3 over two levels reads "12",
// over three levels "111". A score of 0 cannot be met with at least one star each, and gives
// "333".
TEST(Profile, UnrecordedStarsAreFilledInToMatchTheScore) {
    PlayerOnDay player(1000);
    const struct {
        int stage, overall;
        const char* stars;
    } cases[] = {{10, -1, "222333333"}, {3, 3, "12"}, {4, 3, "111"}, {4, 0, "333"}};
    for (const auto& [stage, overall, stars] : cases) {
        // Reading may have stored stars for the previous case, so the block is removed to start
        // again with none recorded.
        Prefs::DeleteKey("LevelScore100");
        StageData::SetDisplayStage(stage);
        SetOverallScore(overall);
        std::string read;
        for (int level = 1; level < stage; ++level) read += std::to_string(GetLevelStar(level));
        EXPECT_EQ(read, stars);
        EXPECT_EQ(GetLevelStar(stage), 0);
    }
}

TEST(Profile, StarsShareDigitsAndCrossBlocks) {
    PlayerOnDay player(1000);
    StageData::SetDisplayStage(101);
    SetLevelStar(7, 2);
    SetLevelStar(8, 3);
    const std::string first = Prefs::GetString("LevelScore100");
    // Two levels share one hexadecimal digit, the earlier one in its low two bits. Levels 7 and 8
    // are in digit 3, and 2 + 3 * 4 = 14 is 'E'.
    EXPECT_EQ(first[3], 'E');

    StageData::SetDisplayStage(102);
    // An unreadable block is started afresh: 50 digits for levels 101 to 200, with level 101 in
    // the first. The block before it stays as it was.
    Prefs::SetString("LevelScore200", "damaged");
    SetLevelStar(101, 1);
    EXPECT_EQ(Prefs::GetString("LevelScore200"), "1" + std::string(49, '0'));
    EXPECT_EQ(Prefs::GetString("LevelScore100"), first);

    // No time was recorded for this level, so one is made up within these limits, and a second
    // read must give the same.
    const int time = GetLevelTime(101);
    EXPECT_TRUE(time >= 161 && time <= 299);
    EXPECT_EQ(GetLevelTime(101), time);
}

TEST(Profile, TheWeekScoreEndsWithTheWeek) {
    PlayerOnDay player(1000);
    SetWeekScore(12);
    EXPECT_EQ(GetWeekScore(), 12);
    player.SkipDays(7);
    EXPECT_EQ(GetWeekScore(), 0);
}

TEST(Names, ASeedAlwaysGivesTheSameName) {
    // The second word changes with every seed and comes round after 64, when the first word moves
    // on. After 64 * 64 = 4096 seeds both are back at the start and the number rises from 100 to
    // 101.
    const std::pair<int, const char*> cases[] = {{0, "SwiftTiger100"},    {63, "SwiftViper100"},
                                                 {64, "BraveTiger100"},   {4095, "SneakyViper100"},
                                                 {4096, "SwiftTiger101"}, {90'000'000, "SlickTiger568"}};
    for (const auto& [seed, name] : cases) EXPECT_EQ(NameGenerator::GetNameRace(seed), name);
}

TEST(Rankings, TheGlobalBoardIsFixedByTheDayOfTheLaunch) {
    using namespace ContentGlobalHelper;
    PlayerOnDay player(1000);
    EXPECT_EQ(UserCount(), 13577);
    // There is no relaunch here, so the scores below still belong to day 1000.
    player.SkipDays(2);
    const std::pair<int, int> scores[] = {{1, 5'500'000},   {2, 5'099'384},    {10, 4'169'184},
                                          {100, 2'838'369}, {1000, 1'507'553}, {13577, 0}};
    for (const auto& [rank, score] : scores) EXPECT_EQ(CalculateRankScore(rank), score);
    // Scores beyond the top one still give rank 1, and 0 gives the last rank, 13577.
    const std::pair<int, int> ranks[] = {{300, 13570}, {100'000, 11420}, {0, 13577}, {5'500'001, 1}, {INT32_MAX, 1}};
    for (const auto& [score, rank] : ranks) EXPECT_EQ(CalculatePlayerRank(score), rank);
    EXPECT_EQ(CalculateRankCountry(1), 0);
    EXPECT_EQ(CalculateRankCountry(50), 1);
    EXPECT_EQ(CalculateRankCountry(100), 1);
    EXPECT_EQ(NameGenerator::Names()[CalculateRankName(142 + 9)], "Accidental Genius");

    // From day 1002 this goes back to day 1; the 19 days after it lead to day 20, which has as
    // many users as day 1000.
    player.SkipDays(-1001);
    player.Relaunch();
    EXPECT_EQ(UserCount(), 8689);
    player.SkipDays(19);
    player.Relaunch();
    EXPECT_EQ(UserCount(), 13577);
}

TEST(Rankings, TheWeeklyBoardGrowsFromSundayToSaturday) {
    using namespace ContentWeekHelper;
    // Day 3 is Sunday, 28 January 2024, and the loop below relaunches on each day up to Saturday.
    // By then the top score has grown from 44 to 2816, which is 64 times as much.
    PlayerOnDay player(3);
    EXPECT_EQ(UserCount(), 8928);
    EXPECT_EQ(CalculateRankScore(1), 44);
    const std::pair<int, int> ranks[] = {{30, 17}, {44, 1}, {0, 8052}, {45, 1}, {60, 1}, {INT32_MAX, 1}};
    for (const auto& [score, rank] : ranks) EXPECT_EQ(CalculatePlayerRank(score), rank);
    for (const int users : {9547, 9732, 9788, 9804, 9809, 9811}) {
        player.SkipDays(1);
        player.Relaunch();
        EXPECT_EQ(UserCount(), users);
    }
    EXPECT_EQ(CalculateRankScore(1), 2816);
    EXPECT_EQ(CalculateRankScore(2), 2604);
}

TEST(Rankings, CountryScoresOutgrowThirtyTwoBits) {
    using namespace ContentCountryHelper;
    PlayerOnDay player(1000);
    EXPECT_EQ(CalculateRankScore(1), 1'511'000'064);
    player.SkipDays(200);
    player.Relaunch();
    SetOverallScore(5);
    // Past 2'147'483'647, the largest signed 32-bit value, so the score needs a wider type all the
    // way through. The overall score of 5 set above shows in its last digit.
    EXPECT_EQ(CalculateRankScore(1), 2'175'840'005);
    EXPECT_EQ(CalculateRankScore(2), 1'913'842'688);
    EXPECT_EQ(CalculateRankScore(253), 84'317'696);
}

}  // namespace
