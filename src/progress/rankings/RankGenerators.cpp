/*
 * Computes the made-up players from a seed instead of storing them. A Ladder turns the seed into a
 * number of users and a logarithmic score curve; ScoreAt reads that curve by rank, and RankOf
 * inverts it for the player's score. The global and weekly helpers share one ladder each through
 * PerRun, so that ranks and scores agree, while the country board has a fixed length and a curve
 * of its own. Names, countries and avatars are remainders of numbers made from rank and seed.
 */
#include "progress/rankings/RankGenerators.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/PerRun.h"
#include "platform/DateTime.h"
#include "progress/catalog/DataTexture.h"
#include "progress/catalog/FlagData.h"
#include "progress/profile/NameGenerator.h"
#include "progress/profile/ProfileHelper.h"

// The formulas are in single precision, and the order of their operations decides the last digit of a score.
namespace {

constexpr float kScoreFactor = 5.5f;
constexpr int kCountries = 253;

// Through double, so that the results are correctly rounded whatever the maths library.
float Log10(float x) {
    return static_cast<float>(std::log10(static_cast<double>(x)));
}
float Pow(float base, float exponent) {
    return static_cast<float>(std::pow(static_cast<double>(base), exponent));
}

int DaysSinceLaunch() {
    // At least 1, even when the clock is set before the launch: a seed of 0 would give no users,
    // and the logarithm of 0 is not finite.
    return std::max(1, (DateTime::UtcNow() - DateTime(2024, 1, 25)).Days());
}

// Scores that fall with the logarithm of the rank, from 5.5 * seed^power at the top to 0 at the last rank.
class Ladder {
public:
    // Each day brings `retention` times the newcomers of the day before; `churn` is 1 - retention.
    struct Growth {
        float firstDay, retention, churn;
    };

    // The users are the sum of a geometric series: the weekly numbers with seed 2 give 6868 * (1 +
    // 0.3), rounded to 8928. Members are initialised in the order of their declaration, so
    // userCount has to stay declared before log10userCount.
    Ladder(int seed, int power, Growth growth)
        : seed(seed),
          userCount(RoundToInt((1 - Pow(growth.retention, seed)) * growth.firstDay / growth.churn)),
          log10userCount(Log10(userCount)) {
        int64_t product = 1;
        for (int i = 0; i < power; ++i) {
            top_ *= static_cast<float>(seed);
            product *= seed;
        }
        // For that weekly ladder top_ is 5.5 * 8 = 44, and each tenfold rank costs 44 / 3.951 =
        // 11.14, so rank 10 scores 33.
        dropPerDecade_ = static_cast<float>(product) * kScoreFactor / log10userCount;
    }

    // The list around a player near the bottom also asks for ranks past userCount, where the curve
    // is negative; they read 0.
    int ScoreAt(int rank) const { return std::max(0, RoundToInt(top_ - Log10(rank) * dropPerDecade_)); }

    // The best rank with exactly that score, or else the nearest. A score above the leader's leads.
    int RankOf(int playerScore) const {
        // In 64 bits, so that score + 1 cannot overflow for the largest int.
        const int64_t score = std::max(0, playerScore);
        const int last = InverseAt(score);
        // Neighbouring ranks can round to one score, so the search starts just below the rank that
        // belongs to the next higher score. On the weekly ladder with seed 2, 34 inverts to rank 8
        // and 33 to rank 10; rank 9 already scores 33 and is returned.
        for (int rank = InverseAt(score + 1) + 1; rank <= last; ++rank)
            if (ScoreAt(rank) == score) return rank;
        return std::max(last, 1);
    }

    const int seed;
    const int userCount;

private:
    int InverseAt(int64_t score) const {
        return RoundToInt(Pow(10, (top_ - static_cast<float>(score)) / (top_ / log10userCount)));
    }

    const float log10userCount;
    float top_ = kScoreFactor;
    float dropPerDecade_ = 0;
};

struct GlobalLadder : Ladder {
    GlobalLadder() : Ladder(DaysSinceLaunch(), 2, {8689, 0.36f, 0.64f}) {}
};

struct WeekLadder : Ladder {
    WeekLadder() : Ladder(static_cast<int>(DateTime::UtcNow().DayOfWeek()) + 2, 3, {6868, 0.3f, 0.7f}) {}
};

struct CountryBoard {
    int seed = DaysSinceLaunch();
};

int NameAt(int position) {
    return position % static_cast<int>(NameGenerator::Names().size());
}
int AvatarAt(int position) {
    return position % static_cast<int>(DataTexture::Get().ListIconBolts.size());
}

int CountryAt(int base, int exponent) {
    const auto countries = static_cast<float>(FlagData::Get().flags.size());
    // A remainder of 0 would give -1, which abs turns into country 1, so the index stays within
    // the flags.
    return RoundToInt(std::abs(std::fmod(Pow(base, exponent), countries) - 1));
}

}  // namespace

namespace ContentGlobalHelper {
int Seed() {
    return PerRun<GlobalLadder>().seed;
}
int UserCount() {
    return PerRun<GlobalLadder>().userCount;
}
int CalculatePlayerRank(int playerScore) {
    return PerRun<GlobalLadder>().RankOf(playerScore);
}
int CalculateRankScore(int rank) {
    return PerRun<GlobalLadder>().ScoreAt(rank);
}
int CalculateRankName(int rank) {
    return NameAt(rank + Seed());
}
int CalculateRankCountry(int rank) {
    // The exponent runs from 5 to 21. Taking the rank modulo 50 keeps the power within a float:
    // 49^21 is about 3e35.
    return CountryAt(rank % 50, Seed() / 5 % 17 + 5);
}
int CalculateRankAvatar(int rank) {
    return AvatarAt(3 * rank + Seed() / 3);
}
}  // namespace ContentGlobalHelper

namespace ContentWeekHelper {
int Seed() {
    return PerRun<WeekLadder>().seed;
}
int UserCount() {
    return PerRun<WeekLadder>().userCount;
}
int CalculatePlayerRank(int playerScore) {
    return PerRun<WeekLadder>().RankOf(playerScore);
}
int CalculateRankScore(int rank) {
    return PerRun<WeekLadder>().ScoreAt(rank);
}
int CalculateRankName(int rank) {
    return NameAt(rank + Seed());
}
int CalculateRankCountry(int rank) {
    return CountryAt(rank, Seed() / 2);
}
int CalculateRankAvatar(int rank) {
    return AvatarAt(3 * rank + Seed());
}
}  // namespace ContentWeekHelper

namespace ContentCountryHelper {
int Seed() {
    return PerRun<CountryBoard>().seed;
}
int UserCount() {
    return kCountries;
}
int CalculatePlayerRank() {
    return ProfileHelper::GetPlayerCountry() + 1;
}

int64_t CalculateRankScore(int rank) {
    // The 64-bit factor comes first to widen the whole product, which passes the range of int from
    // seed 1193 on.
    const auto top = static_cast<float>(int64_t{1511} * Seed() * Seed());
    // Rank 1 has the full top; rank 10 has log10(100) = 2 fifths less, so 60 percent of it.
    const int64_t score = std::max(0LL, std::llrint(top + Log10(rank * rank) * (top / -5)));
    return score + (rank == CalculatePlayerRank() ? ProfileHelper::GetOverallScore() : 0);
}

int CalculateRankCountry(int rank) {
    return rank - 1;
}
int CalculateRankAvatar(int rank) {
    return AvatarAt(3 * rank + Seed() / 3);
}
}  // namespace ContentCountryHelper
