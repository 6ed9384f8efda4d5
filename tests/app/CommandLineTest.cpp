#include <gmock/gmock.h>

#include <CLI/CLI.hpp>

#include "app/CommandLine.h"

namespace {

TEST(CommandLine, RefusesEachBadValueWithOneLineThatNamesTheOption) {
    for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{{"--data-dir", ""},
                                                                                       {"--data-dir="},
                                                                                       {"--data-dir", "   "},
                                                                                       {"--size", ""},
                                                                                       {"--size", "100x960"},
                                                                                       {"--size", "540x960x2"},
                                                                                       {"--nonsense"}}) {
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
        EXPECT_THAT(said, testing::HasSubstr(words.front().substr(0, words.front().find('=')))) << said;
    }
}

}  // namespace
