/*
 * Carries out the sort board's two boosters when broker events ask for them. The swap treats
 * colours as points of a graph and each misplaced screw as an edge from its hole's colour to its
 * own, then moves the screws along the shortest cycle found. BuildGraph, AllCyclic and
 * SwapMinimumScrew must run in that order, as each reads lists that the one before left in the
 * members. The light bulb is a switch, which is also turned off when play ends or a new level
 * loads.
 */
#include "liveops/events/sort_board/BoosterDailyController.h"

#include <algorithm>

#include "board/boosters/CanvasButtonBooster.h"
#include "board/boosters/UIBoosterDaily.h"
#include "board/pieces/Screw.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "liveops/events/sort_board/DCHexSortManager.h"
#include "liveops/events/sort_board/DCHexSortPieces.h"
#include "platform/Log.h"
#include "ui/shell/UiController.h"

namespace Nimbrel::DailyChanllenge {
namespace {

auto EqualTo(Color colour) {
    return [colour](Color other) { return IsSameColour(colour, other); };
}

}  // namespace

void BoosterDailyController::Start() {
    EventBroker& broker = *EventBroker::Instance();
    broker.OnActiveBoosterSwap.Add(this, &BoosterDailyController::ActiveSwapColorScrews);
    broker.OnActiveLightbulb.Add(this, &BoosterDailyController::ActiveLightbulb);
    broker.CancelActiveLightbulb.Add(this, &BoosterDailyController::CancelLightbulb);
    // The countdown goes with the booster bar, and would never report its end.
    broker.OnExitIngameState.Add(this, &BoosterDailyController::CancelLightbulb);
    broker.OnLoadNewLevel.Add(this, &BoosterDailyController::CancelLightbulb);
}

void BoosterDailyController::ActiveSwapColorScrews() {
    // One list serves both the graph and the swap, so the edges and the holes later picked for
    // them agree. Empty holes are not in it, so currentScrew can be followed freely.
    const Holes notDone = DCHexSortManager::Instance()->HolesNotDone();
    BuildGraph(notDone);
    // A cycle is found once from each of its colours.
    if (AllCyclic() <= 1) return Log::Error("No Screw can Swap");
    SwapMinimumScrew(notDone);
}

void BoosterDailyController::BuildGraph(const Holes& notDone) {
    allColor.clear();
    for (const auto& hole : DCHexSortManager::Instance()->GetListHoles())
        if (std::ranges::none_of(allColor, EqualTo(hole->color))) allColor.push_back(hole->color);
    allColor.push_back(Color::Black());

    graphColor.clear();
    // Keeps the order of allColor, because CyclicUtil uses one position for both lists.
    for (const Color colour : allColor) graphColor.push_back({colour, {}});
    // A red hole with a blue screw in it adds blue to the list of red. Two such holes add it
    // twice.
    for (const auto& hole : notDone)
        for (GraphColor& vertex : graphColor)
            if (IsSameColour(vertex.ColorVertex, hole->color))
                vertex.ListColorAdjust.push_back(hole->currentScrew->color);
}

int BoosterDailyController::AllCyclic() {
    allCycle.clear();
    listColorAnswer.clear();
    for (int start = 0; start < std::ssize(allColor); ++start) {
        StartColor = allColor[start];
        // The marks are fresh for each start; those of an earlier search would stop this one from
        // entering colours that it needs.
        std::vector<bool> visited(allColor.size()), recStack(allColor.size());
        std::vector<Color> path;
        CyclicUtil(start, visited, recStack, path);
    }
    if (allCycle.empty()) return 0;
    const auto& shortest = std::ranges::min_element(allCycle, {}, &InforCyclicInGraph::Length)->ColorCyclic;
    // The remainder closes the ring. Red, blue, green gives red-blue, blue-green and green-red,
    // each a hole's colour followed by the colour of the screw to take from it.
    for (size_t i = 0; i < shortest.size(); ++i)
        listColorAnswer.push_back({shortest[i], shortest[(i + 1) % shortest.size()]});
    return static_cast<int>(allCycle.size());
}

// A depth-first search in which recStack and the path grow and shrink together, so the path is the
// route from StartColor to the present colour.
void BoosterDailyController::CyclicUtil(int positionColor, std::vector<bool>& visited, std::vector<bool>& recStack,
                                        std::vector<Color>& cyclicColorInGraph) {
    // Has to come before the test of visited: the start is already marked when the search returns
    // to it, and the cycle would go unrecorded.
    if (recStack[positionColor] && IsSameColour(allColor[positionColor], StartColor))
        allCycle.push_back({cyclicColorInGraph});
    if (visited[positionColor]) return;
    cyclicColorInGraph.push_back(allColor[positionColor]);
    visited[positionColor] = true;
    recStack[positionColor] = true;
    for (const Color next : graphColor[positionColor].ListColorAdjust)
        CyclicUtil(GetIdColor(next), visited, recStack, cyclicColorInGraph);
    recStack[positionColor] = false;
    cyclicColorInGraph.pop_back();
}

int BoosterDailyController::GetIdColor(Color colour) const {
    const auto found = std::ranges::find_if(allColor, EqualTo(colour));
    return found == allColor.end() ? 0 : static_cast<int>(found - allColor.begin());
}

void BoosterDailyController::SwapMinimumScrew(const Holes& notDone) {
    if (listColorAnswer.size() <= 1) return Log::Info("No More Swap");
    Holes chosen;
    for (const PairScrewHoles& pair : listColorAnswer) {
        const auto hole = std::ranges::find_if(notDone, [&](const Ref<DCHexSortHole>& other) {
            return IsSameColour(other->color, pair.ColorHole) &&
                   IsSameColour(other->currentScrew->color, pair.ColorScrew);
        });
        if (hole != notDone.end()) chosen.push_back(*hole);
    }

    std::vector<Ref<DCHexSortScrew>> screws;
    // All the screws come out before one is seated, since each target hole still holds another
    // screw of the ring. The list keeps hold of them once their holes have let go.
    for (const auto& hole : chosen) {
        screws.push_back(hole->currentScrew);
        hole->currentScrew->baseScrew->PullOut();
        hole->RemoveScrew();
    }
    Log::Info("Hole: {}, Screw:{}", chosen.size(), screws.size());
    // The screw of one pair has the colour of the next pair's hole, so each moves one place on.
    // With red-blue, blue-green and green-red, the blue screw goes to the blue hole and the last
    // one, red, to the first hole.
    for (size_t i = 0; i < chosen.size(); ++i)
        MoveWithCommand(*chosen[i], *chosen[(i + 1) % chosen.size()], *screws[i]);
}

void BoosterDailyController::MoveWithCommand(DCHexSortHole& preHole, DCHexSortHole& desHole,
                                             DCHexSortScrew& screwMove) {
    DCHexSortManager::Instance()->Move(screwMove, preHole, desHole, QueueType::Concurrent);
}

void BoosterDailyController::ActiveLightbulb() {
    GameManager::Instance()->uiController->UIBoosterDaily->ActiveLightbulb();
    SetLightbulb(true);
}

void BoosterDailyController::CancelLightbulb() {
    // Leaving play and loading a level come here with the bulb off too, and the test then leaves
    // the booster buttons as they are.
    if (useLightBulb) SetLightbulb(false);
}

// The state is held here and in the board manager, whose copy ActiveLightblub reads, so change it
// through this method to keep them and the buttons in step.
void BoosterDailyController::SetLightbulb(bool isOn) {
    useLightBulb = isOn;
    DCHexSortManager::Instance()->isActiveLightBulb = isOn;
    GameManager::Instance()->uiController->CanvasButtonBooster->SetDisableBoosterDaily(isOn);
}

}  // namespace Nimbrel::DailyChanllenge
