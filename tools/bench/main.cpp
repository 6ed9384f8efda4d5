/*
 * Parses the bench's command line and turns the outcome into an exit code: the full report by
 * default, or a single scenario when a subcommand names it.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "bench/Report.h"
#include "bench/Scenarios.h"
#include "platform/Log.h"

namespace {

// Each takes a few minutes.
constexpr int kMostRuns = 20;

}  // namespace

int main(int argc, char** argv) {
    CLI::App command("Measures the game against its performance targets: see docs/performance.md.", "bench");
    int runs = 3;
    command.add_option("--runs", runs, "How often each timed scenario is played")->check(WholeNumber(1, kMostRuns));
    command.add_subcommand("screens", "Only print the frames of the lobby's screens")->callback(Scenarios::Screens);
    command.add_subcommand("board", "Only print the frames of loading and playing levels")->callback(Scenarios::Board);
    command.add_subcommand("undrawn", "Only print the board's frames without drawing")->callback(Scenarios::Undrawn);
    command.add_subcommand("loads", "Only print the memory after each level load")->callback(Scenarios::Loads);
    command.add_subcommand("start", "Only start the game, and end at its first frame")->callback(Scenarios::Start);
    try {
        if (const auto status = ParseCommandLine(command, argc, argv)) return *status;
        // CLI11 runs a chosen subcommand's callback while it parses, so that scenario has finished
        // by this line and the report is skipped. Without a subcommand the report is printed, and
        // its result decides between 0 and 1.
        return !command.get_subcommands().empty() || PrintReport(runs) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", Log::Escaped(error.what()));
        return 2;
    }
}
