/*
 * Feeds small JSON levels through LevelData::FromJson and checks the pieces, holes, solution and
 * tutorial that come out, or the text of the error. Read puts the same five screws in front of the
 * fields a test supplies, so names and indices refer to one layout. The shape test needs no level
 * and compares BarShape outlines with their convex parts.
 */
#include "board/level/LevelData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/level/BoardMetrics.h"
#include "engine/math/Polygon.h"
#include "platform/Json.h"

namespace {

LevelData Read(const std::string& fields) {
    // The holes are numbered in this order, a 0, b 1, c 2. c sits midway between a and b, so a bar
    // on "a b" also takes in screw 2, while d and e lie off that line.
    const std::string holes = R"("screws": {"a": [0, 0], "b": [4, 0], "c": [2, 0], "d": [2, 3], "e": [3, -2]})";
    return LevelData::FromJson(Json::Parse("{" + holes + ", " + fields + "}", "Level7.json"));
}

TEST(BarShapes, EveryShapeCollidesAsItsOutlineAndHasWoodAroundItsHoles) {
    for (BarID id : EnumValues<BarID>()) {
        // The negative stretch mirrors a shape, which reverses the winding of its points.
        for (Vec2 stretch : {Vec2(1), Vec2(0.5f), Vec2(0.75f), Vec2(-1.5f, 1), Vec2(1, 2), Vec2(3)}) {
            SCOPED_TRACE(fmt::format("{} stretched {} x {}", EnumName(id), stretch.x, stretch.y));
            const BarShape shape = BarShape::Of(id, stretch);
            float area = 0;
            for (const auto& part : Polygon::ConvexParts(shape.outline, shape.cutout, 8)) area += Polygon::Area(part);
            EXPECT_NEAR(area, Polygon::Area(shape.outline) + Polygon::Area(shape.cutout), 1e-3);
            // Distances are negative inside the wood, so a hole's centre must lie more than 0.2
            // within the edge.
            for (Vec2 hole : shape.holes) EXPECT_LT(shape.DistanceTo(hole), -0.2f);
        }
    }
}

TEST(LevelData, PlacesPiecesOnTheirHolesAndReadsTheSolution) {
    // The L brings its own holes p and q, and the ~ makes q an empty one.
    const LevelData level = Read(R"("pieces": [{"bar": "a b"}, {"shape": "CORNER", "holes": "d b"},
        {"shape": "L", "at": [-3, 0], "holes": "p ~q"}], "solution": "a>q . b>a 1.5",
        "tutorial": {"hand": 2, "guide": 1})");

    EXPECT_THAT(level.pieces[0].screws, testing::ElementsAre(0, 1, 2)) << "c lies under the bar";
    const PieceData& corner = level.pieces[1];
    EXPECT_LT(glm::distance(corner.ToBoard(corner.shape.holes[1]), level.holes[1].position), 1e-4);
    EXPECT_EQ(level.holes.at(level.FindHole("p")).kind, HoleKind::Screwed);
    EXPECT_EQ(level.holes.at(level.FindHole("q")).kind, HoleKind::Empty);
    EXPECT_EQ(level.SolutionText(), "a>q . b>a 1.5");
    const int a = level.FindHole("a"), b = level.FindHole("b"), q = level.FindHole("q");
    // Two moves give the hand four stops, source then target: a>q and b>a become a, q, b, a.
    EXPECT_THAT(level.tutorial.hand, testing::ElementsAre(a, q, b, a)) << "the hand follows the solution";
    EXPECT_EQ(level.tutorial.start, a);
}

TEST(LevelData, AMalformedLevelIsRefusedWithItsFileAndField) {
    // The second text must occur in the error. In the "d e" row the bar runs from (2, 3) to (3,
    // -2) and passes about 0.59 from c at (2, 0), which it does not name. In the last row the
    // solution has one move, so a hand of 2 is outside 1 to 1.
    const std::pair<const char*, const char*> cases[] = {
        {R"("pieces": [])", "pieces: a level needs"},
        {R"("pieces": [{"bar": "a nowhere"}])", "pieces[0].bar: there is no hole named nowhere"},
        {R"("pieces": [{"bar": "a d b"}])", "is not well inside"},
        {R"("pieces": [{"bar": "a b", "layer": 9}])", "pieces[0].layer"},
        {R"("pieces": [{"bar": "a b", "colour": 1}])", "pieces[0].colour"},
        {R"("pieces": [{"bar": "d e"}])", "runs into the screw c"},
        {R"("pieces": [{"bar": "a d", "layer": 2}, {"bar": "b c", "overhang": [0, 1.2], "layer": 2}])", "overlaps"},
        {R"("pieces": [{"shape": "BLOB"}])", "pieces[0].shape"},
        {R"("holes": {"x": [0.5, 0.5]}, "pieces": [{"bar": "a b"}])", "holes.x: the holes a and x"},
        {R"("holes": {"x": [30, 0]}, "pieces": [{"bar": "a b"}])", "too large"},
        {R"("pieces": [{"bar": "a b"}], "specials": [{"bomb": [1, 0.5]}])", "specials[0].bomb: touches"},
        {R"("pieces": [{"bar": "a b"}], "solution": "a-b")", "solution"},
        {R"("pieces": [{"bar": "a b"}], "tutorial": {"hand": 1})", "tutorial.hand: follows the solution"},
        {R"("pieces": [{"bar": "a b"}], "solution": "a>d", "tutorial": {"hand": 2})", "tutorial.hand: expected 1 to 1"},
    };
    for (const auto& entry : cases) {
        const auto names = testing::AllOf(testing::HasSubstr("Level7.json"), testing::HasSubstr(entry.second));
        EXPECT_THAT([&] { Read(entry.first); }, testing::ThrowsMessage<JsonError>(names));
    }
}

}  // namespace
