// Where a stage stands in the player's progress.
#pragma once

namespace Nimbrel::Lobby::LevelMap {

// LASTDONE is the stage just finished, on the 3D road only.
enum class StatusLevel { DONE, NOW, LOCK, LASTDONE };

constexpr StatusLevel StatusOf(int stage, int currentStage) {
    return stage < currentStage ? StatusLevel::DONE : (stage == currentStage ? StatusLevel::NOW : StatusLevel::LOCK);
}

constexpr bool IsHardStageNumber(int stage) {
    return stage % 5 == 0;
}

// A hard stage's stars count double: in gold, and in a solo event's points.
constexpr int StarWorth(int stage) {
    return IsHardStageNumber(stage) ? 2 : 1;
}

}  // namespace Nimbrel::Lobby::LevelMap
