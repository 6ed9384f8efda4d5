// A board of the daily challenge as read from its table (see docs/challenges.md), checked and laid out.
#pragma once

#include <optional>
#include <vector>

#include "board/level/LevelData.h"
#include "core/flow/StageData.h"

struct SortBoardData {
    struct Tile {
        Color wanted;
        std::optional<Color> screw;
    };

    // From the middle of a tile to the middle of the next.
    static constexpr float kPitch = 0.74f;
    // Of the hole that starts free and of the covered one. No screw has it.
    static constexpr Color kSpareColour = Color::Hex(0xfff6e4);

    // In reading order.
    std::vector<Tile> tiles;
    // A hole for each tile, then the covered one; the zoom and the solution.
    LevelData level;

    // Both throw a JsonError that names the file and the field.
    static SortBoardData FromJson(const Json& json);
    static SortBoardData Load(int levelId);

    static bool IsSortLevel(int levelId);
    // Entry d - 1 is the stage of day d.
    static StageData DailyStages();
};
