#include <gmock/gmock.h>
#include <sys/wait.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/CommandLine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Strings.h"
#include "support/TemporaryFolder.h"

namespace {

TEST(CommandLine, RefusesEachBadValueWithOneLineThatNamesTheOption) {
    for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{{"--data-dir", ""},
                                                                                       {"--data-dir="},
                                                                                       {"--data-dir", "   "},
                                                                                       {"--size", ""},
                                                                                       {"--size", "100x960"},
                                                                                       {"--size", "540x960x2"},
                                                                                       {"--nonsense"},
                                                                                       {"--non\nsense\x1b[2J"}}) {
        std::vector<char*> argv{const_cast<char*>("timberfall")};
        for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
        GameOptions options;
        CLI::App command("", "timberfall");
        AddGameOptions(command, options);
        testing::internal::CaptureStderr();
        const std::optional<int> status = ParseCommandLine(command, static_cast<int>(argv.size()), argv.data());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 2) << words.front();
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        EXPECT_THAT(said, testing::HasSubstr(Log::Escaped(words.front().substr(0, words.front().find('='))))) << said;
    }
}

struct Outcome {
    int status = 0;
    std::string said;
};

// One of the programs beside this one, with no input, and what it wrote to standard error. A game that starts where it
// should have refused plays on a folder of its own, with no display, and is ended after a while. Under the sanitizers
// the leak check stays off: what the display and font libraries keep until the process ends is theirs, and its report
// would bury the one line.
Outcome RunProgram(const std::string& program, const std::vector<std::string>& words) {
    const TemporaryFolder folder;
    std::string line = fmt::format(
        "ASAN_OPTIONS=detect_leaks=0 XDG_DATA_HOME={} SDL_VIDEODRIVER=offscreen timeout 120 {}", folder.path.string(),
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / program).string());
    for (const std::string& word : words) line += " '" + Strings::Replace(word, "'", "'\\''") + "'";
    line += " </dev/null >/dev/null 2>" + (folder.path / "said").string();
    const int status = std::system(line.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Files::Read(folder.path / "said").value_or("")};
}

struct Case {
    std::vector<std::string> words;
    std::string named;
};

// The option given each of `values`, each a case that must name the option.
std::vector<Case> EachValue(const std::string& option, std::initializer_list<const char*> values) {
    std::vector<Case> cases;
    for (const char* value : values) cases.push_back({{option, value}, option});
    return cases;
}

std::vector<Case> Together(std::initializer_list<std::vector<Case>> parts) {
    std::vector<Case> cases;
    for (const std::vector<Case>& part : parts) cases.insert(cases.end(), part.begin(), part.end());
    return cases;
}

// The bad values of a count or a duration: too large for any number, past its bound, no number, below it.
std::vector<Case> EachBadCount(const std::string& option, const std::vector<std::string>& prefix,
                               std::initializer_list<const char*> pastTheBounds) {
    std::vector<Case> cases;
    for (std::initializer_list<const char*> values :
         {{"99999999999", "1e30", "inf", "nan", "-1", "1.5x", ""}, pastTheBounds}) {
        for (const char* value : values) {
            std::vector<std::string> words = prefix;
            words.insert(words.end(), {option, value});
            cases.push_back({words, option});
        }
    }
    return cases;
}

// Every option of every program, with each kind of bad value: each ends the program before it starts, with one line
// that begins with the program's name, as the game's own refusals do, and names the option.
TEST(CommandLine, EveryProgramRefusesEachBadValueOfEachOptionWithOneLine) {
    const std::vector<Case> shared =
        Together({EachValue("--data-dir", {""}),
                  EachValue("--size", {"", "540", "100x960", "540x99999999999", "-540x960", "540x960x2"}),
                  {{{"--size"}, "--size"}, {{"--nonsense"}, "--nonsense"}, {{"--verbose=maybe"}, "--verbose"}}});
    const std::vector<Case> playtest =
        Together({EachValue("--seed", {"-1", "18446744073709551616", "1.5", "seven", ""}),
                  EachValue("--now", {"noon", "2026-13-01T00:00:00", ""}),
                  EachValue("--minigame", {"golf"}),
                  {{{"/nonexistent/script"}, "script"}, {{"/"}, "script"}}});
    const std::vector<Case> minigames = {{{"golf"}, "game"}, {{}, "game"}};
    const std::vector<Case> levels =
        Together({{{{"solve", "--seed", "-1"}, "--seed"},
                   {{"solve", "--seed", "18446744073709551616"}, "--seed"},
                   {{"furnish", "a.json", "--special", "fire", "-o", "x.json"}, "--special"},
                   {{"fly"}, "subcommand"},
                   {{}, "subcommand"}},
                  EachBadCount("--games", {"rate"}, {"0", "1001"}),
                  EachBadCount("--pieces", {"generate", "-o", "x.json"}, {"2", "41"}),
                  EachBadCount("--spare", {"furnish", "a.json", "-o", "x.json"}, {"7"}),
                  EachBadCount("--columns", {"sheet", "-o", "x.svg"}, {"0", "21"}),
                  EachBadCount("--seconds", {"furnish", "a.json", "-o", "x.json"}, {"0", "601"})});
    const std::vector<Case> bench =
        Together({EachBadCount("--runs", {}, {"0", "21"}), {{{"--runs"}, "--runs"}, {{"fly"}, "fly"}}});
    const auto refuses = [](const std::string& program, std::vector<std::string> prefix, const Case& bad) {
        prefix.insert(prefix.end(), bad.words.begin(), bad.words.end());
        const Outcome outcome = RunProgram(program, prefix);
        const std::string what = program + " " + Strings::Join(prefix, " ");
        EXPECT_EQ(outcome.status, 2) << what;
        EXPECT_EQ(std::ranges::count(outcome.said, '\n'), 1) << what << ": " << outcome.said;
        EXPECT_THAT(outcome.said, testing::StartsWith(program + ": ")) << what;
        EXPECT_THAT(outcome.said, testing::HasSubstr(bad.named)) << what;
        // A word on its own names no option that was not given.
        if (std::ranges::find(bad.words, "--link") == bad.words.end())
            EXPECT_THAT(outcome.said, testing::Not(testing::HasSubstr("--link"))) << what;
    };
    for (const Case& bad : shared) {
        refuses("timberfall", {}, bad);
        refuses("timberfall-minigames", {"city"}, bad);
        refuses("playtest", {}, bad);
    }
    for (const Case& bad : {Case{{"--link", ""}, "--link"}, Case{{"--link", "open?ingame"}, "--link"},
                            Case{{"--link", "timberfall://open?a b"}, "--link"},
                            Case{{"nolink"}, "\"nolink\" is no link: it has no scheme"},
                            Case{{"--developer", "ingame"}, "\"ingame\" is no link: it has no scheme"},
                            Case{{"timberfall://open?" + std::string(3000, 'x')},
                                 "\"timberfall://open?" + std::string(42, 'x') + "…\" is no link: it is longer than"}})
        refuses("timberfall", {}, bad);
    for (const Case& bad : playtest) refuses("playtest", {}, bad);
    for (const Case& bad : minigames) refuses("timberfall-minigames", {}, bad);
    for (const Case& bad : levels) refuses("levels", {}, bad);
    for (const Case& bad : bench) refuses("bench", {}, bad);

    // A start refused for a folder whose name holds a line break and a terminal's control gives one line, with them
    // escaped as in the log.
    for (const auto& [program, words] :
         {std::pair<std::string, std::vector<std::string>>{"timberfall", {}}, {"timberfall-minigames", {"city"}}}) {
        std::vector<std::string> refusedFolder = words;
        refusedFolder.insert(refusedFolder.end(), {"--data-dir", "/proc/a\nb\x1b[2J"});
        const Outcome refused = RunProgram(program, refusedFolder);
        EXPECT_EQ(refused.status, 1) << program;
        EXPECT_EQ(std::ranges::count(refused.said, '\n'), 1) << refused.said;
        EXPECT_THAT(refused.said, testing::HasSubstr("/proc/a\\nb\\x1b[2J")) << refused.said;
    }
}

}  // namespace
