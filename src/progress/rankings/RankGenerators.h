// The made-up players of the three leaderboards. Everything follows by formula from a seed that the UTC date gives
// at first use, so every device shows the same boards on the same day. Ranks count from 1.
//
// A name is an index into NameGenerator::Names(), a country into FlagData, and an avatar is a screw skin.
#pragma once

#include <cstdint>

namespace ContentGlobalHelper {
int Seed();
int UserCount();
// 1 also for a score above the leader's.
int CalculatePlayerRank(int playerScore);
int CalculateRankScore(int rank);
int CalculateRankName(int rank);
int CalculateRankCountry(int rank);
int CalculateRankAvatar(int rank);
}  // namespace ContentGlobalHelper

namespace ContentWeekHelper {
int Seed();
int UserCount();
int CalculatePlayerRank(int playerScore);
int CalculateRankScore(int rank);
int CalculateRankName(int rank);
int CalculateRankCountry(int rank);
int CalculateRankAvatar(int rank);
}  // namespace ContentWeekHelper

// One row for each country, in the order of the flags.
namespace ContentCountryHelper {
int Seed();
int UserCount();
// The rank of the player's country.
int CalculatePlayerRank();
// The player's stars count towards their country.
int64_t CalculateRankScore(int rank);
int CalculateRankCountry(int rank);
int CalculateRankAvatar(int rank);
}  // namespace ContentCountryHelper
