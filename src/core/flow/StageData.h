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

    // Where the display stage stops: far beyond any real save, and low enough that the stars of every passed stage can
    // be written out at the start.
    static constexpr int kHighestStage = 999'999;

    // From 1: the number that the player sees, and that unlocks features. It keeps growing past the last stage.
    static int DisplayStage() { return GetDisplayStage(); }
    static int GetDisplayStage();
    static void SetDisplayStage(int stage);
    // From 0: the stage to load. It differs from the display stage in a replay and in the loop.
    static int GetCurrentStageIndex();
    static void SetCurrentStageIndex(int index);

    // Every fifth stage is hard: the map marks it, and the chests stand on it.
    static constexpr bool IsHardStageNumber(int stage) { return stage % 5 == 0; }
    // Whether the stage that the player is on, the display stage, is hard: a hard stage earns a solo event double.
    static bool IsHardCurentLevel() { return IsHardStageNumber(DisplayStage()); }
    // A hard stage's stars count double: in gold, and in a solo event's points.
    static constexpr int StarWorth(int stage) { return IsHardStageNumber(stage) ? 2 : 1; }
};
