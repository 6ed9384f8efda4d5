// Where a stage stands in the player's progress.
#pragma once

namespace Nimbrel::Lobby::LevelMap {

// LASTDONE is the stage just finished, on the 3D road only.
enum class StatusLevel { DONE, NOW, LOCK, LASTDONE };

constexpr StatusLevel StatusOf(int stage, int currentStage) {
    return stage < currentStage ? StatusLevel::DONE : (stage == currentStage ? StatusLevel::NOW : StatusLevel::LOCK);
}

}  // namespace Nimbrel::Lobby::LevelMap
