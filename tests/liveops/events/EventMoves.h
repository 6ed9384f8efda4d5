// The moves that the tests of the solo events and the race share.
#pragma once

#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/flow/Statistic.h"
#include "playtest/Player.h"

// Starts the game anew. The link spares the player the lobby's greetings; the screen that it opens is closed again.
inline void OpenQuietLobby(Player& player) {
    if (player.IsRunning()) {
        player.Run(0.1f);
        player.Kill();
    }
    player.SetService("interstitial", false);
    player.SkipIntroductions();
    player.Launch("timberfall://open?event_xmas");
    player.WaitAndTap("UIThanksGiving.btnExit");
    player.Run(0.2f);
}

// Decides the stage with so many stars without playing its boards, and waits for the win screen.
inline void DecideStageAsWon(Player& player, int stars = 3) {
    player.Until("IN_GAME");
    GameManager& game = *GameManager::Instance();
    game.levelPassInStage = static_cast<int>(game.CurrentStage.Levels.size()) - 1;
    Statistic::SetField(Statistic::StarInStage, stars, Statistic::Mode::InStage);
    LevelManager::Instance()->EndGame(LevelResult::Win);
    player.Until("UiWin");
}

inline void LeaveWinScreen(Player& player) {
    player.WaitAndTap("UiWin.btnCollectGold");
    player.Until("LOBBY");
}

inline void CloseChest(Player& player) {
    player.WaitAndTap("PopupOpenChest.btnClaim");
    player.Run(0.1f);
}
