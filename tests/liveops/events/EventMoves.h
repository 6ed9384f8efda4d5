// The moves that the tests of the solo events and the race share.
#pragma once

#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/flow/Statistic.h"
#include "playtest/Player.h"

// A lobby that was opened by a link greets the player with no popup.
inline void OpenQuietLobby(Player& player) {
    if (player.IsRunning()) player.Kill();
    player.SetService("interstitial", false);
    player.Launch("timberfall://open?ingame");
    player.Until("LOBBY");
    GameManager::Instance()->SetIsAutoStart(false);
    player.Run(1.5f);
}

// Decides the running stage without playing its boards, and waits for the win screen.
inline void DecideStageAsWon(Player& player, int stars = 3) {
    player.Until("IN_GAME");
    GameManager& game = *GameManager::Instance();
    game.levelPassInStage = static_cast<int>(game.CurrentStage.Levels.size()) - 1;
    LevelManager::Instance()->EndGame(LevelResult::Win);
    Statistic::SetField(Statistic::StarDiff, stars, Statistic::Mode::Global);
    player.Until("UiWin");
}
