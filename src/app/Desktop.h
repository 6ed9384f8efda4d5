// The game in a desktop window.
#pragma once

#include <optional>

#include "app/Game.h"
#include "platform/Refusal.h"

// Plays until the window is closed and gives the exit status. Whatever keeps the game from starting is told in one
// line that begins with the program's name, and from the desktop also in a message box with what the player can do.
// A start on a folder that a running game holds hands its link to that game, and ends with 0.
int PlayInWindow(const std::string& program, const std::string& title, GameOptions options);

// The line, and from the desktop the message box, of a start that ends before the game is seen. Gives the exit status.
int Refuse(const std::string& program, const std::string& line, std::optional<platform::Refusal> refusal,
           bool fromDesktop);
