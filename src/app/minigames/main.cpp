/*
 * Parses the command line, picks the chosen mini-game's scenes and plays them in a window.
 */
#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "app/Desktop.h"
#include "app/minigames/MiniGames.h"

int main(int argc, char** argv) {
    GameOptions options;
    std::string name;
    CLI::App command("The other games of Timberfall's framework.", "timberfall-minigames");
    AddGameOptions(command, options);
    AddDesktopOptions(command, options);
    // The check admits only listed names, so MiniGameScenes below finds its game.
    command.add_option("game", name, "The game to play")->required()->check(CLI::IsMember(MiniGameNames()));
    if (const auto status = ParseCommandLine(command, argc, argv)) return *status;

    options.registerScenes = MiniGameScenes(name);
    // Each game saves apart, for example in timberfall-minigames/city.
    options.device.defaultFolder = "timberfall-minigames/" + name;
    return PlayInWindow("timberfall-minigames", "Timberfall mini-games", options);
}
