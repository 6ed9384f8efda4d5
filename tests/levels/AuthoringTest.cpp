/*
 * Checks the tools that make and vet boards, mostly on small boards written as JSON in the tests.
 * The board model must win with stored solutions, the solver must find a way round a trap and give
 * up where there is none, and Prove must turn down bad solutions. The last test takes a drawn
 * ornament through furnishing, formatting and parsing to the flaw check and the proof.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "levels/Furnisher.h"
#include "levels/Motifs.h"
#include "levels/Proof.h"
#include "levels/Solver.h"

namespace {

using namespace levels;

LevelData Parsed(const std::string& text) {
    return LevelData::FromJson(Json::Parse(text));
}

// Only the left screw may go first: the other way round, the plank swings into the bomb.
constexpr char kBombBoard[] = R"({"screws": {"a": [-1.5, 2], "b": [1.5, 2]}, "holes": {"x": [-1, 4], "y": [1, 4]},
    "pieces": [{"bar": "a b"}], "specials": [{"bomb": [-1.5, -0.5]}]})";

// The model has rules of its own; this is what keeps them in step with the game's.
TEST(BoardModel, WinsTheProvingLevelsAsTheGameDoes) {
    // Both ends count, so the levels are 900 to 908, each rehearsed with the solution stored in
    // its own file.
    for (int id = 900; id <= 908; ++id) {
        const LevelData level = LevelData::FromJson(Json::LoadAsset(fmt::format("levels/Level{}.json", id)));
        BoardModel model(level);
        EXPECT_TRUE(Rehearse(model, level.solution, kBriskPace)) << level.name;
    }
}

// Two screws can go first and one of them loses, so a player who picks blindly should win about
// half the time. The tolerance lets 0.3 to 0.7 pass, as the rate comes from a limited number of
// tries.
TEST(Solver, AvoidsWhatABlindPlayerWalksInto) {
    const LevelData level = Parsed(kBombBoard);
    const auto solution = FindSolution(level, 60, 1);
    ASSERT_TRUE(solution);
    EXPECT_EQ(solution->front().from, level.FindHole("a"));
    EXPECT_NEAR(WinRate(level, Habit::Careless, 60, 60), 0.5f, 0.2f);
}

// Taking out b leaves the bar hanging on a, and a stays capped until something falls, so neither
// order frees the piece.
TEST(Solver, FindsNothingOnABoardThatCannotBeWon) {
    // The cap waits for a fall, and the only piece hangs on the capped screw.
    const LevelData level = Parsed(R"({"screws": {"a": [0, 2], "b": [0, 0]}, "holes": {"x": [2, 2]},
        "pieces": [{"bar": "a b"}], "specials": [{"countdown": "a", "falls": 1}]})");
    EXPECT_FALSE(FindSolution(level, 60, 1));
}

TEST(Proof, RefusesALosingSolutionASlowOneAndABoardThatMovesUntouched) {
    const auto with = [](const char* solution) { return Json::Parse(kBombBoard).Set("solution", solution); };
    // Gives the message with which Prove refuses the board, or an empty string if it accepts,
    // which then fails the substring checks below.
    const auto refusal = [](const Json& board) -> std::string {
        try {
            Prove(LevelData::FromJson(board), {.seconds = 15});
            return {};
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    };
    EXPECT_THAT(refusal(with("b>x . a>y")), testing::HasSubstr("lost"));
    // The order is the winning one. What differs is the 12 in place of the dot, so the refusal is
    // about pace and not about losing.
    EXPECT_THAT(refusal(with("a>x 12 b>y")), testing::HasSubstr("three stars"));
    // The second bar spans y and x. Below, y turns from a hole into a screw while x stays an empty
    // hole, so this bar hangs by one end and swings before any move. Pieces count from 0, hence
    // pieces[1] in the message.
    const Json loose = Json::Parse(R"([{"bar": "a b"}, {"bar": "y x", "overhang": [0, 1]}])");
    Json board = with("a>x . b>y").Set("pieces", loose);
    board.Set("holes", Json::Parse(R"({"x": [-1, 4]})")).Set("screws", board["screws"].Set("y", CellPair({1, 4})));
    EXPECT_THAT(refusal(board), testing::HasSubstr("pieces[1] moves"));
}

TEST(Authoring, AnOrnamentBecomesAPuzzleThatTheGameAccepts) {
    const Furnishing furnishing{.spareHoles = 3,
                                .coveredHole = true,
                                .secretHoles = true,
                                .specials = {SpecialKind::CountDown, SpecialKind::Switch}};
    std::optional<Json> puzzle = Furnish(DrawOrnament({.pieces = 6}, 1), furnishing, 1);
    // Furnish may come back empty, and the lines after this dereference the result, so the test
    // has to stop here.
    ASSERT_TRUE(puzzle);
    ASSERT_TRUE(OfferBarToAssist(*puzzle));

    // Going through text tests the formatter and the parser as well, and the checks below see what
    // a stored level would give.
    const LevelData level = Parsed(FormatLevel(*puzzle));
    const Booking booking{.isMain = true, .losesBar = true, .needsSecretHoles = true};
    EXPECT_EQ(level.specials.size(), 2u);
    EXPECT_THAT(FindFlaws(level, booking), testing::IsEmpty());
    EXPECT_NO_THROW(Prove(level, booking));
}

}  // namespace
