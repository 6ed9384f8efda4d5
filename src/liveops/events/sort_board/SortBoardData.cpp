/*
 * Reads a daily board from JSON, refuses one that breaks the rules, and works out where its holes
 * lie and the zoom it needs. ReadTiles fills the tiles and the level's holes side by side, LayOut
 * appends the covered hole and centres the lot, and ReadSolution checks the moves against the tile
 * count. LayOut needs at least one hole, which ReadTiles guarantees by asking for exactly one free
 * one.
 */
#include "liveops/events/sort_board/SortBoardData.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

#include "board/level/BoardMetrics.h"
#include "platform/Json.h"

namespace {

constexpr int kFirstLevelId = 8001;
constexpr int kBoardCount = 31;
constexpr float kAuthoredSeconds = 240;

constexpr char kSpare = '.';
constexpr float kRowHeight = SortBoardData::kPitch * 0.866f;
constexpr float kCoverDrop = SortBoardData::kPitch * 1.2f;
// The part of the panel that the tiles may take. A small board is shown enlarged, but only so far.
const Vec2 kRoom = BoardMetrics::kPanelSize - Vec2(0.6f, 0.75f);
constexpr float kMinZoom = 0.72f;

Color ColourOf(char letter, const Json& row) {
    switch (letter) {
        case 'r': return Color::Hex(0xf5333a);
        case 'o': return Color::Hex(0xff9018);
        case 'y': return Color::Hex(0xffe62e);
        case 'g': return Color::Hex(0x3cc832);
        case 'c': return Color::Hex(0x74f0ff);
        case 'b': return Color::Hex(0x2a6cff);
        case 'p': return Color::Hex(0xc653f0);
        case kSpare: return SortBoardData::kSpareColour;
        default: row.Fail(std::string("has the unknown colour ") + letter);
    }
}

void ReadTiles(const Json& rows, SortBoardData& board) {
    std::map<char, int> holesLessScrews;
    for (int y = 0; y < rows.Size(); ++y) {
        const Json row = rows[y];
        const std::string holes = row[0].AsString(), screws = row[1].AsString();
        if (holes.size() != screws.size()) row.Fail("draws its holes and its screws at different lengths");
        for (size_t x = 0; x < holes.size(); ++x) {
            // A blank in just one of the two strings is no gap: it goes on to ColourOf, which
            // fails on it.
            if (holes[x] == ' ' && screws[x] == ' ') continue;
            const bool isFree = screws[x] == kSpare;
            if (!isFree && screws[x] == holes[x]) row.Fail("has a screw that starts on its colour");
            ++holesLessScrews[holes[x]];
            --holesLessScrews[screws[x]];
            // A character is half a pitch wide, so a row can be shifted by half a tile against the
            // one above. Column 3 of row 1 lies at x 1.11, y -0.64. The id is the tile's index, as
            // tiles has not grown yet.
            board.level.holes.push_back({std::to_string(board.tiles.size()),
                                         {x * SortBoardData::kPitch / 2, -y * kRowHeight},
                                         isFree ? HoleKind::Empty : HoleKind::Screwed});
            board.tiles.push_back({ColourOf(holes[x], row), {}});
            if (!isFree) board.tiles.back().screw = ColourOf(screws[x], row);
        }
    }
    if (std::ranges::count(board.level.holes, HoleKind::Empty, &HoleData::kind) != 1)
        rows.Fail("must have exactly one free hole");
    // The spare letter is tallied too, so the one free hole calls for one tile that wants the
    // spare colour. No screw can match that tile, which is why a sorted board counts one less than
    // its tiles.
    for (const auto& [letter, surplus] : holesLessScrews)
        if (surplus != 0) rows.Fail(std::string("must have as many screws as holes of the colour ") + letter);
}

// Adds the covered hole below the tiles, and centres the whole on the panel.
void LayOut(LevelData& level) {
    Vec2 low = level.holes.front().position, high = low;
    for (const HoleData& hole : level.holes) {
        low = glm::min(low, hole.position);
        high = glm::max(high, hole.position);
    }
    low.y -= kCoverDrop;
    const Vec2 centre = (low + high) / 2.f;
    level.holes.push_back({"extra", {centre.x, low.y}, HoleKind::Covered});
    for (HoleData& hole : level.holes) hole.position -= centre;
    // Positions are tile centres, so a pitch is added for the half tiles at both edges. The larger
    // ratio wins: 0.5 by 0.9 gives a zoom of 0.9, while 0.5 by 0.6 stops at 0.72.
    const Vec2 needed = (high - low + SortBoardData::kPitch) / kRoom;
    level.zoom = std::max({kMinZoom, needed.x, needed.y});
}

std::vector<SolutionMove> ReadSolution(const Json& text, int holeCount) {
    std::vector<SolutionMove> moves;
    std::istringstream words(text.AsString());
    for (std::string word; words >> word;) {
        SolutionMove& move = moves.emplace_back();
        const bool isMove = std::sscanf(word.c_str(), "%3d>%3d", &move.from, &move.to) == 2;
        // isMove is tested first, since a failed scan may leave a number unread. With 10 tiles,
        // 3>9 passes and 3>10 fails: the covered hole takes no part in a solution.
        if (!isMove || std::min(move.from, move.to) < 0 || std::max(move.from, move.to) >= holeCount)
            text.Fail("has the bad move " + word);
    }
    return moves;
}

}  // namespace

SortBoardData SortBoardData::FromJson(const Json& json) {
    SortBoardData board;
    ReadTiles(json["rows"], board);
    LayOut(board.level);
    board.level.solution = ReadSolution(json["solution"], static_cast<int>(board.tiles.size()));
    board.level.duration = json.Get("duration", kAuthoredSeconds);
    return board;
}

SortBoardData SortBoardData::Load(int levelId) {
    // Expects an id that IsSortLevel accepts: 8001 is entry 0 and 8031 is entry 30.
    return FromJson(Json::LoadAsset("tables/daily_boards.json")[levelId - kFirstLevelId]);
}

bool SortBoardData::IsSortLevel(int levelId) {
    return levelId >= kFirstLevelId && levelId < kFirstLevelId + kBoardCount;
}

StageData SortBoardData::DailyStages() {
    StageData days;
    for (int day = 0; day < kBoardCount; ++day) days.Stages.push_back({{kFirstLevelId + day}});
    return days;
}
