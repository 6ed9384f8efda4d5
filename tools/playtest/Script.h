// playtest's command language: one command a line, each answered by one JSON object.
#pragma once

#include <optional>
#include <string>

#include "platform/Json.h"

class Player;

// Nothing for a blank line or a comment. A command that fails answers {"ok": false, "error": "..."}.
std::optional<Json> RunCommand(Player& player, const std::string& line);
