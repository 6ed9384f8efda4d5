// The moves that the tests of the solo events and the race share.
#pragma once

#include "playtest/Player.h"
#include "support/DecideStage.h"

// Starts the game anew. The link spares the player the lobby's greetings; the event's screen that it opens, inside the
// event's window, is closed again.
inline void OpenQuietLobby(Player& player) {
    if (player.IsRunning()) {
        player.Run(0.1f);
        player.Kill();
    }
    player.SetService("interstitial", false);
    player.SkipIntroductions();
    player.Launch("timberfall://open?event_xmas");
    player.Run(1);
    if (player.CanTap("UIThanksGiving.btnExit")) player.Tap("UIThanksGiving.btnExit");
    player.Run(0.2f);
}

inline void LeaveWinScreen(Player& player) {
    player.WaitAndTap("UiWin.btnCollectGold");
    player.Until("LOBBY");
}

inline void CloseChest(Player& player) {
    player.WaitAndTap("PopupOpenChest.btnClaim");
    player.Run(0.1f);
}
