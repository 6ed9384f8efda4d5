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
// Refuses what is no whole number from 0 to 2^64 - 1, such as a seed of -1, which would otherwise wrap round.
CLI::Validator Unsigned64();
// Refuse what is no whole number, or no number of seconds, in the bounds, and name them: a count or a duration of a
// program has both, so that it can neither do nothing nor run for ever.
CLI::Validator WholeNumber(int least, int most);
CLI::Validator Seconds(double least, double most);

// --version, --data-dir, --size, --developer and --verbose.
void AddGameOptions(CLI::App& command, GameOptions& options);
// --link LINK, or the link as a word of its own.
void AddLinkOptions(CLI::App& command, GameOptions& options);
// --desktop, for the programs that open a window.
void AddDesktopOptions(CLI::App& command, GameOptions& options);

// The exit status when the program has nothing more to do: after --help, or after one line on a bad option that
// begins with the program's name, as every program's refusals do (from the desktop, it also shows in a message box).
std::optional<int> ParseCommandLine(CLI::App& command, int argc, char** argv);
