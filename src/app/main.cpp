/*
 * Starts the game: options are added, then parsed, and the window opens only if parsing gives no
 * exit status, as it does after --help.
 */
#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "app/Desktop.h"
#include "app/GameScenes.h"

int main(int argc, char** argv) {
    GameOptions options{.registerScenes = RegisterScenes};
    CLI::App command("A puzzle of wooden bars and screws.", "timberfall");
    AddGameOptions(command, options);
    AddDesktopOptions(command, options);
    AddLinkOptions(command, options);
    if (const auto status = ParseCommandLine(command, argc, argv)) return *status;
    return PlayInWindow("timberfall", "Timberfall", options);
}
