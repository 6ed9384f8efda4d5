#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "app/Desktop.h"
#include "app/GameScenes.h"

int main(int argc, char** argv) {
    GameOptions options{.registerScenes = RegisterScenes};
    CLI::App command("A puzzle of wooden bars and screws.", "timberfall");
    AddGameOptions(command, options);
    AddDesktopOptions(command, options);
    command.add_option("--link,link", options.device.link, "Open as from this link, such as timberfall://open?ingame")
        ->check(IsLink());
    if (const auto status = ParseCommandLine(command, argc, argv)) return *status;
    return PlayInWindow("timberfall", "Timberfall", options);
}
