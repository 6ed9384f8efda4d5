// The campaign's table of stages, and the player's saved place in it.
#pragma once

#include <vector>

class Json;

// The ids of levels that are played in a row.
struct Stage {
    std::vector<int> Levels;
};

struct StageData {
    std::vector<Stage> Stages;
    // From 1: the stage from which the set repeats after its last.
    int StartLoopLevel = 1;

    // From {"StartLoopLevel": 1, "Stages": [[1], [2, 3]]}. Throws on an empty stage or a loop start outside the set.
    static StageData FromJson(const Json& json);

    // From 1: the number that the player sees, and that unlocks features. It keeps growing past the last stage.
    static int DisplayStage() { return GetDisplayStage(); }
    static int GetDisplayStage();
    static void SetDisplayStage(int stage);
    // From 0: the stage to load. It differs from the display stage in a replay and in the loop.
    static int GetCurrentStageIndex();
    static void SetCurrentStageIndex(int index);

    // Every fifth stage is hard: the map marks it, and the chests stand on it.
    static constexpr bool IsHardStageNumber(int stage) { return stage % 5 == 0; }
    // A hard stage's stars count double: in gold, and in a solo event's points.
    static constexpr int StarWorth(int stage) { return IsHardStageNumber(stage) ? 2 : 1; }
};
