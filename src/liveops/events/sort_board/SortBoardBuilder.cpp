/*
 * Assembles a playable sort board under one root node from data that is already checked and laid
 * out. The tiles' holes go to both the WorldAPI and the manager, the covered hole to the WorldAPI
 * alone. The manager's list must stay without the covered hole, because the board counts as sorted
 * when completedCount is one less than that list's size.
 */
#include "liveops/events/sort_board/SortBoardBuilder.h"

#include "board/level/BoardMetrics.h"
#include "board/level/LevelBuilder.h"
#include "board/physics/Physic2DMechanics.h"
#include "board/world/BoardCamera.h"
#include "board/world/WorldAPI.h"
#include "core/flow/LevelManager.h"
#include "engine/ui/Canvas.h"
#include "liveops/events/sort_board/BoosterDailyController.h"
#include "liveops/events/sort_board/DCHexSortManager.h"
#include "liveops/events/sort_board/DCHexSortPieces.h"
#include "liveops/events/sort_board/DCHexSortTimer.h"
#include "liveops/events/sort_board/DCHexSortTutorial.h"
#include "liveops/events/sort_board/SortBoardData.h"

namespace {

// Over the board's input, and under the HUD, the popups and the curtain.
constexpr int kRulesOrder = -5;

DCHexSortHole& AddHole(WorldAPI& board, Vec2 position, const SortBoardData::Tile& tile) {
    Node& root = board.GetNode();
    Node& node = root.AddChild(fmt::format("Hole {}", board.holes.size()));
    node.SetPosition({position, BoardMetrics::kHoleDepth});
    board.holes.push_back(node);
    auto& hole = node.Add<DCHexSortHole>(tile.wanted);
    if (tile.screw) {
        Node& bolt = root.AddChild("Screw");
        bolt.SetPosition({position, BoardMetrics::kBoltDepth});
        // AddScrew leaves the manager's completedCount alone, which fits a count of zero:
        // ReadTiles refuses a screw that starts on its colour.
        hole.AddScrew(bolt.Add<DCHexSortScrew>(*tile.screw));
    }
    return hole;
}

Node& AddRules(Node& root) {
    Node& canvas = root.AddChild("Rules", false);
    canvas.Add<Canvas>(kRulesOrder);
    // The tutorial sits on a child node because closing it destroys its own node; the canvas that
    // the manager refers to remains.
    canvas.AddChild("Panel").Add<DCHexSortTutorial>();
    return canvas;
}

}  // namespace

void BuildSortBoard(Node& root, const SortBoardData& data) {
    const LevelData& level = data.level;
    auto& manager = root.Add<DCHexSortManager>();
    auto& board = root.Add<WorldAPI>();
    board.level = std::make_shared<LevelData>(level);

    BuildPanel(root, level.zoom);
    // level.holes has one entry more than tiles, the covered hole at its end, so i fits both lists
    // and back() is the one left over.
    for (size_t i = 0; i < data.tiles.size(); ++i)
        manager.holes.push_back(AddHole(board, level.holes[i].position, data.tiles[i]));
    AddHole(board, level.holes.back().position, {SortBoardData::kSpareColour, {}});
    BuildCover(root, level.holes.back());
    manager.tutorialCanvas = AddRules(root);

    root.Add<BoardCamera>(level.zoom);
    root.Add<Physic2DMechanics>();
    root.Add<DCHexSortTimer>(level.duration);
    root.Add<Nimbrel::DailyChanllenge::BoosterDailyController>();
    // Last, so that everything has started by the time it reports the level as loaded.
    root.Add<LevelManager>().worldAPI = board;
}
