// The command-line options that the programs share.
#pragma once

#include <optional>

#include "app/Game.h"

namespace CLI {
class App;
class Validator;
}  // namespace CLI

// Refuses an empty value, which would otherwise pass for a missing option.
CLI::Validator NotEmpty();
// Refuses what can be no link (platform::LinkInbox::Problem).
CLI::Validator IsLink();

// --version, --data-dir, --size, --developer and --verbose.
void AddGameOptions(CLI::App& command, GameOptions& options);
// --desktop, for the programs that open a window.
void AddDesktopOptions(CLI::App& command, GameOptions& options);

// The exit status when the program has nothing more to do: after --help, or after one line on a bad option (which,
// from the desktop, also shows in a message box).
std::optional<int> ParseCommandLine(CLI::App& command, int argc, char** argv);
