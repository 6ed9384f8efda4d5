/*
 * Starts the game, quits, moves the stored stage to 30 and expects the second start to reach the
 * lobby.
 */
#include <gtest/gtest.h>

#include "playtest/Player.h"

TEST(Smoke, TheGameStartsQuitsAndStartsAgain) {
    Player player;
    player.Launch();
    player.Run(2);
    player.Quit();
    player.SetPref("DisplayStage", 30);
    player.Launch();
    player.Run(2);
    EXPECT_EQ(player.GameStateName(), "LOBBY");
}
