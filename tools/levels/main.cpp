// The level tool, for authors: see docs/levels.md.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "levels/Commands.h"
#include "platform/Log.h"

namespace {

using namespace levels;

// Each is played in the game: more would take hours.
constexpr int kMostGames = 1000;
// A sheet of all the boards is 20 wide at most.
constexpr int kMostColumns = 20;
// A level's clock.
constexpr double kLongestSolution = 600;

const std::map<std::string, SpecialKind> kSpecialNames{
    {"ice", SpecialKind::Ice},   {"countdown", SpecialKind::CountDown}, {"switch", SpecialKind::Switch},
    {"weak", SpecialKind::Weak}, {"lock", SpecialKind::Lock},           {"bomb", SpecialKind::Bomb}};

// Declares the subcommands and holds the values that their options fill in. Several commands share
// a member, such as seed_ or output_, which works because main requires exactly one command per
// run. The options and callbacks refer to this object, so it has to stay in place until parsing is
// over.
class Tool {
public:
    explicit Tool(CLI::App& app) : app_(app) {
        AddBoardCommands();
        AddMakingCommands();
    }

    bool Succeeded() const { return succeeded_; }

private:
    CLI::App& Command(const char* name, const char* description, std::function<bool()> run) {
        // CLI11 calls this during parsing, once the command's options are stored. The result is
        // kept in a member because the callback itself cannot return one.
        return *app_.add_subcommand(name, description)->callback([this, run] { succeeded_ = run(); });
    }
    // This and the next two helpers add one option and hand back the same command, so that calls
    // can be nested and further options chained on.
    CLI::App& OnBoards(CLI::App& command) {
        command.add_option("boards", boards_, "Level files; by default, every board in the stage tables");
        return command;
    }
    CLI::App& Seeded(CLI::App& command) {
        command.add_option("--seed", seed_, "Each seed gives another result")->check(Unsigned64());
        return command;
    }
    CLI::App& Writing(CLI::App& command) {
        command.add_option("-o,--output", output_, "The file to write")->required();
        return command;
    }

    void AddBoardCommands() {
        // The lambda reads the members when the command runs, not here, where they still hold
        // their defaults.
        OnBoards(Command("check", "Check boards against their places in the stage tables", [this] {
            return Check(boards_, play_);
        })).add_flag("--play", play_, "Also replay their solutions in the game");
        Seeded(OnBoards(Command("solve", "Find a solution, prove it in the game, and store it",
                                [this] { return Solve(boards_, seed_); })));
        OnBoards(Command("rate", "Measure how often a random and a careless player win",
                         [this] { return Rate(boards_, games_); }))
            .add_option("--games", games_, "For each board and player")
            ->check(WholeNumber(1, kMostGames));
        Writing(OnBoards(Command("sheet", "Draw a contact sheet as SVG",
                                 [this] { return Sheet(boards_, output_, columns_); })))
            .add_option("--columns", columns_)
            ->check(WholeNumber(1, kMostColumns));
    }

    void AddMakingCommands() {
        CLI::App& generate = Writing(Seeded(
            Command("generate", "Draw a symmetric ornament", [this] { return Generate(motifs_, seed_, output_); })));
        generate.add_option("--pieces", motifs_.pieces)->check(WholeNumber(3, 40));
        generate.add_flag("--shapes", motifs_.shapes, "With shaped bars");
        generate.add_flag("--chains", motifs_.chains, "With chains");
        generate.add_flag("--float", motifs_.antiGravity, "With anti-gravity bars");

        CLI::App& furnish =
            Writing(Seeded(Command("furnish", "Give a drawing spare holes, specials and a solution",
                                   [this] { return FurnishFile(drawing_, furnishing_, seed_, output_); })));
        furnish.add_option("drawing", drawing_, "A level file with screws and pieces")->required();
        furnish.add_option("--spare", furnishing_.spareHoles, "Empty holes")->check(WholeNumber(0, 6));
        furnish.add_flag("--covered", furnishing_.coveredHole, "With a covered hole");
        furnish.add_flag("--secret", furnishing_.secretHoles, "With two secret holes");
        // Splits at commas and turns each name into its SpecialKind before storing it, so
        // "ice,bomb" gives Ice and Bomb, while a word that kSpecialNames lacks is refused. The
        // blank description keeps the table out of the help text, which already lists the names.
        furnish
            .add_option("--special", furnishing_.specials,
                        "ice, countdown, switch, weak, lock or bomb; one of each named")
            ->delimiter(',')
            ->transform(CLI::CheckedTransformer(kSpecialNames).description(""));
        furnish.add_option("--seconds", furnishing_.seconds, "How long the solution may take at a brisk pace")
            ->check(Seconds(1, kLongestSolution));
    }

    CLI::App& app_;
    // Starts as false, so only a command that ran and returned true makes the tool succeed.
    bool succeeded_ = false;
    Boards boards_;
    std::filesystem::path drawing_;
    std::filesystem::path output_;
    // The values given to this and the members below are the defaults when an option is left out,
    // and the help shows those of options that take a value.
    uint64_t seed_ = 1;
    bool play_ = false;
    int games_ = 40;
    int columns_ = 11;
    MotifOptions motifs_;
    Furnishing furnishing_;
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Makes, checks and measures Timberfall's boards", "levels");
    // Has to come before the Tool is made: subcommands copy these option defaults when they are
    // added, and options take them over when they are created.
    app.require_subcommand(1)->option_defaults()->always_capture_default();
    try {
        Tool tool(app);
        // The chosen command has already run by the time this returns, so its success can be read
        // only afterwards. A status returned here ends the program with that exit code.
        if (const auto status = ParseCommandLine(app, argc, argv)) return *status;
        return tool.Succeeded() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "levels: {}\n", Log::Escaped(error.what()));
        // The same exit code as for a command that returned false, so a script sees both as
        // failure and only the message tells them apart.
        return 1;
    }
}
