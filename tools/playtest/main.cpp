/*
 * Plays a script, from a file or standard input, on a single Player and prints one line of JSON
 * for each command. main fills PlayerOptions from the command line and hands them to Play, which
 * reads, runs and answers line by line. A failed command does not stop the script but makes the
 * exit status 1, as do reported faults; an exception that reaches main ends the run with a message
 * on stderr.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "app/minigames/MiniGames.h"
#include "engine/scene/Faults.h"
#include "platform/Log.h"
#include "playtest/Player.h"
#include "playtest/Script.h"

namespace {

// Far more than any command needs, also a preference that holds a large record.
constexpr size_t kLongestLine = 1 << 20;

// False at the end of the script. Throws on a line that is longer than the longest, as from a file with no line breaks.
bool ReadLine(std::istream& script, std::string& line) {
    line.clear();
    // An int, so that the end of the stream differs from a byte of 0xFF. A last line without a
    // line break still counts: it returns true, and the next call finds the end with nothing read.
    for (int c; (c = script.get()) != '\n';) {
        if (c == std::char_traits<char>::eof()) return !line.empty();
        if (line.size() == kLongestLine)
            throw std::runtime_error(fmt::format("a line of the script is longer than {} bytes", kLongestLine));
        line += static_cast<char>(c);
    }
    return true;
}

bool Play(const PlayerOptions& options, std::istream& script) {
    Player player(options);
    bool clean = true;
    bool commanded = false;
    for (std::string line; ReadLine(script, line);) {
        const std::optional<Json> answer = RunCommand(player, line);
        if (!answer) continue;
        commanded = true;
        // endl flushes, so a program that drives this through a pipe gets the answer before it
        // sends the next command.
        std::cout << answer->Dump() << std::endl;
        // Once false it stays false, while the script goes on.
        clean = clean && (*answer)["ok"].AsBool() && (*answer)["faults"].Size() == 0;
    }
    if (!commanded) throw std::runtime_error("the script holds no command");
    // Quits before the last look at the faults, so that those raised by quitting count too.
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
            // One trailing Z is dropped before parsing; the time is UTC with or without it.
            const auto now = DateTime::Parse(text.ends_with('Z') ? text.substr(0, text.size() - 1) : text);
            if (!now) throw CLI::ValidationError("--now", "expected a date such as 2026-12-26T12:00:00");
            options.utcNow = *now;
        },
        "The clock at the start, in UTC");
    command.add_option("--seed", options.seed, "The seed of the random numbers")->check(Unsigned64());
    command
        .add_option_function<std::string>(
            "--minigame", [&](const std::string& name) { options.registerScenes = MiniGameScenes(name); },
            "Play this mini-game in place of the screw game")
        ->check(CLI::IsMember(MiniGameNames()));
    command.add_option("script", script, "The commands (standard input)")->check(CLI::ExistingFile);
    if (const auto status = ParseCommandLine(command, argc, argv)) return *status;

    // Copied only now, since parsing is what fills these.
    options.dataDir = game.device.dataDir;
    options.width = game.size.width;
    options.height = game.size.height;
    options.developer = game.developer;
    try {
        // With no script named, this stream fails to open, which does no harm: standard input is
        // read in its place.
        std::ifstream file(script);
        return Play(options, script.empty() ? std::cin : file) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", Log::Escaped(error.what()));
        return 1;
    }
}
