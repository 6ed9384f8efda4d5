// The game in a desktop window.
#pragma once

#include "app/Game.h"

// Plays until the window is closed and gives the exit status. Whatever keeps the game from starting is told in one
// line.
int PlayInWindow(const std::string& title, GameOptions options);
