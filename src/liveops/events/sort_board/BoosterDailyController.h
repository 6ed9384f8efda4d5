// The sort board's two boosters: the swap, which solves the shortest cycle of misplaced colours, and the light bulb.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class DCHexSortHole;
class DCHexSortScrew;

namespace Nimbrel::DailyChanllenge {

class BoosterDailyController : public Component {
private:
    using Holes = std::vector<Ref<DCHexSortHole>>;

    // A colour of holes, with an edge to the colour of each wrong screw in them.
    struct GraphColor {
        Color ColorVertex;
        std::vector<Color> ListColorAdjust;
    };
    struct InforCyclicInGraph {
        std::vector<Color> ColorCyclic;
        int Length() const { return static_cast<int>(ColorCyclic.size()); }
    };
    // One move of the swap: out of a hole of this colour that holds a screw of that.
    struct PairScrewHoles {
        Color ColorHole;
        Color ColorScrew;
    };

    void Start() override;

    void ActiveSwapColorScrews();
    void BuildGraph(const Holes& notDone);
    // Returns how many cycles it found, and leaves the moves of the first of the shortest in listColorAnswer.
    int AllCyclic();
    void CyclicUtil(int positionColor, std::vector<bool>& visited, std::vector<bool>& recStack,
                    std::vector<Color>& cyclicColorInGraph);
    // 0 for a colour that no hole has.
    int GetIdColor(Color colour) const;
    void SwapMinimumScrew(const Holes& notDone);
    static void MoveWithCommand(DCHexSortHole& preHole, DCHexSortHole& desHole, DCHexSortScrew& screwMove);

    void ActiveLightbulb();
    void CancelLightbulb();
    void SetLightbulb(bool isOn);

    std::vector<Color> allColor;
    std::vector<GraphColor> graphColor;
    std::vector<InforCyclicInGraph> allCycle;
    std::vector<PairScrewHoles> listColorAnswer;
    Color StartColor;
    bool useLightBulb = false;
};

}  // namespace Nimbrel::DailyChanllenge
