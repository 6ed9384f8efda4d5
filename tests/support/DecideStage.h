// A stage won without playing its boards, for the tests that only need what a win shows or keeps.
#pragma once

#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/flow/Statistic.h"
#include "playtest/Player.h"

// Decides the stage with so many stars without playing its boards, and waits for the win screen.
inline void DecideStageAsWon(Player& player, int stars = 3) {
    player.Until("IN_GAME");
    GameManager& game = *GameManager::Instance();
    game.levelPassInStage = static_cast<int>(game.CurrentStage.Levels.size()) - 1;
    Statistic::SetField(Statistic::StarInStage, stars, Statistic::Mode::InStage);
    LevelManager::Instance()->EndGame(LevelResult::Win);
    player.Until("UiWin");
}
