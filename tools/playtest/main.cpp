#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "app/minigames/MiniGames.h"
#include "engine/scene/Faults.h"
#include "playtest/Player.h"
#include "playtest/Script.h"

namespace {

bool Play(const PlayerOptions& options, std::istream& script) {
    Player player(options);
    bool clean = true;
    for (std::string line; std::getline(script, line);) {
        const std::optional<Json> answer = RunCommand(player, line);
        if (!answer) continue;
        std::cout << answer->Dump() << std::endl;
        clean = clean && (*answer)["ok"].AsBool() && (*answer)["faults"].Size() == 0;
    }
    if (player.IsRunning()) player.Quit();
    return clean && Faults::Take().empty();
}

}  // namespace

int main(int argc, char** argv) {
    GameOptions game;
    PlayerOptions options{.greetings = Greetings::Met};
    std::string script;
    CLI::App command("Plays Timberfall from a script, with no window; see docs/playtest.md.", "playtest");
    AddGameOptions(command, game);
    command.add_option_function<std::string>(
        "--now",
        [&](const std::string& text) {
            const auto now = DateTime::Parse(text.ends_with('Z') ? text.substr(0, text.size() - 1) : text);
            if (!now) throw CLI::ValidationError("--now", "expected a date such as 2026-12-26T12:00:00");
            options.utcNow = *now;
        },
        "The clock at the start, in UTC");
    command.add_option("--seed", options.seed, "The seed of the random numbers");
    command
        .add_option_function<std::string>(
            "--minigame", [&](const std::string& name) { options.registerScenes = MiniGameScenes(name); },
            "Play this mini-game in place of the screw game")
        ->check(CLI::IsMember(MiniGameNames()));
    command.add_option("script", script, "The commands (standard input)")->check(CLI::ExistingFile);
    if (const auto status = ParseCommandLine(command, argc, argv)) return *status;

    options.dataDir = game.device.dataDir;
    options.width = game.size.width;
    options.height = game.size.height;
    options.developer = game.developer;
    try {
        std::ifstream file(script);
        return Play(options, script.empty() ? std::cin : file) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 1;
    }
}
