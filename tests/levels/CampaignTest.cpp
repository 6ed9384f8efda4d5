/*
 * Checks the campaign's tables and boards as they are stored. The table tests read the stage sets
 * and load the boards they name, to see how many there are, that none repeats within a set, and
 * when each mechanic is first met. The booking test looks for flaws in each board for the place it
 * fills. Replay then proves the stored solutions, sharing the bookings out among its parameters so
 * that they can run in parallel.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/flow/StageData.h"
#include "levels/Campaign.h"
#include "levels/Proof.h"
#include "platform/Json.h"

namespace {

using namespace levels;

LevelData Board(int id) {
    return LevelData::FromJson(Json::LoadAsset(fmt::format("levels/Level{}.json", id)));
}

std::vector<StageData> StageSets() {
    std::vector<StageData> sets;
    for (const Json& set : Json::LoadAsset("tables/stages.json").Items()) sets.push_back(StageData::FromJson(set));
    return sets;
}

// Names what a board has beyond plain bars: six specials, chains, other shapes and floating
// pieces, nine in all, which is the number the tests below expect. Being a set, it counts a
// mechanic once however many pieces use it.
std::set<std::string> MechanicsOf(const LevelData& level) {
    // Indexed by the value of SpecialKind, so the order here has to follow that enum.
    constexpr const char* kSpecials[] = {"ice", "countdown", "switch", "weak", "lock", "bomb"};
    std::set<std::string> mechanics;
    for (const SpecialData& special : level.specials) mechanics.insert(kSpecials[static_cast<int>(special.kind)]);
    for (const PieceData& piece : level.pieces) {
        if (piece.IsChain()) mechanics.insert("chain");
        if (piece.shape.id != BarID::BAR) mechanics.insert("shape");
        if (piece.antiGravity) mechanics.insert("float");
    }
    return mechanics;
}

// The stage in which each mechanic is first met, which must be alone and on a warm-up.
std::map<std::string, int> Introductions(const StageData& set) {
    std::map<std::string, int> introductions;
    // Stages are numbered from 1 and stored from 0, hence the stage - 1 below.
    for (int stage = 1; stage <= std::ssize(set.Stages); ++stage) {
        for (const int id : set.Stages[stage - 1].Levels) {
            std::set<std::string> mechanics = MechanicsOf(Board(id));
            const bool isWarmUp = id == set.Stages[stage - 1].Levels.front();
            for (const std::string& mechanic : mechanics) {
                // emplace leaves an existing entry alone, so the earliest stage is kept and later
                // meetings skip the check.
                if (!introductions.emplace(mechanic, stage).second) continue;
                // The size covers old mechanics too: a board that brings in ice beside a familiar
                // chain has two, and fails.
                EXPECT_TRUE(isWarmUp && mechanics.size() == 1) << mechanic << " comes in with level " << id;
            }
        }
    }
    return introductions;
}

TEST(StageTables, EachSetHasAHundredStagesOfDifferentBoards) {
    const std::vector<StageData> sets = StageSets();
    ASSERT_EQ(sets.size(), 3u);
    for (const StageData& set : sets) {
        ASSERT_EQ(set.Stages.size(), 100u);
        EXPECT_EQ(set.StartLoopLevel, 51);
        // Begins empty for each set, so a board may serve in several sets but not twice in one.
        std::set<int> met;
        for (size_t i = 0; i < set.Stages.size(); ++i) {
            // Stages 5, 10 and so on up to 100 have three boards and the others two, which makes
            // 80 * 2 + 20 * 3 = 220 a set.
            EXPECT_EQ(set.Stages[i].Levels.size(), i % 5 == 4 ? 3u : 2u) << "stage " << i + 1;
            for (const int id : set.Stages[i].Levels) EXPECT_TRUE(met.insert(id).second) << "level " << id;
        }
    }
}

TEST(StageTables, MechanicsComeInOneAtATimeAndSoonerInTheirOwnSet) {
    const std::vector<StageData> sets = StageSets();
    const auto usual = Introductions(sets[0]), sooner = Introductions(sets[1]);
    EXPECT_EQ(usual.size(), 9u);
    for (const auto& [mechanic, stage] : usual) {
        EXPECT_TRUE(stage >= 3 && stage <= 45) << mechanic;
        EXPECT_LE(sooner.at(mechanic), stage) << mechanic;
    }
    // As no mechanic may come later than usual, a difference means that at least one comes sooner.
    EXPECT_NE(sooner, usual);
    EXPECT_EQ(Introductions(sets[2]).size(), 9u);
}

TEST(StageTables, EveryBoardSuitsItsPlacesAndEveryShapeIsUsed) {
    std::set<BarID> shapes;
    for (const Booking& booking : Bookings()) {
        const LevelData level = Board(booking.id);
        EXPECT_THAT(FindFlaws(level, booking), testing::IsEmpty()) << "level " << booking.id;
        for (const PieceData& piece : level.pieces) shapes.insert(piece.shape.id);
    }
    // The set drops repeats, so this compares the number of distinct shapes with the enum's count,
    // taking ARROW_HEAD as its last value and 0 as its first.
    EXPECT_EQ(shapes.size(), static_cast<size_t>(BarID::ARROW_HEAD) + 1);
}

// The boards are dealt out over shards, which ctest runs side by side.
constexpr int kShards = 24;
#ifdef TIMBERFALL_SANITIZE
// Eight times the usual step, so a sanitized run proves about one board in eight.
constexpr int kStride = 8 * kShards;
#else
constexpr int kStride = kShards;
#endif

class Replay : public testing::TestWithParam<int> {};

TEST_P(Replay, EveryStoredSolutionWinsInTheGame) {
    // Shard 5 normally takes the bookings 5, 29, 53 and so on. With the sanitizer's stride of 192
    // it starts at 5 * 8 = 40 and goes on to 232.
    const std::vector<Booking> bookings = Bookings();
    // With a longer stride, the shards' first boards still spread over the whole campaign.
    for (size_t i = GetParam() * (kStride / kShards); i < bookings.size(); i += kStride) {
        // Caught for each board, so that one failure is reported with its level and the rest of
        // the shard still runs.
        try {
            Prove(Board(bookings[i].id), bookings[i]);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "level " << bookings[i].id << " " << error.what();
        }
    }
}

// The end of the range is left out, so the shards are 0 to 23, as the start index in Replay needs.
INSTANTIATE_TEST_SUITE_P(Campaign, Replay, testing::Range(0, kShards));

}  // namespace
