#include <gmock/gmock.h>

#include <fmt/format.h>

#include "engine/assets/StringTable.h"
#include "engine/ui/Inspect.h"
#include "platform/Prefs.h"
#include "platform/Strings.h"
#include "playtest/Player.h"

namespace {

// A number that the game stores and shows, on the screen that shows it.
struct Count {
    const char* what;
    const char* key;
    const char* screen;
};

// Every count that the save holds and a screen shows in a badge, a counter or a box of its own reads whole, its
// thousands grouped, at no less than the kit's smallest size, on the screen and under nothing, at the most that the
// save keeps: the boosters on a level's bar, the tickets and keys of its top bar, the stars and first-try wins of the
// profile and the player's score in the rankings; in every language, on a usual, a narrow and a wide screen. The
// wallet's gold has a test of its own.
TEST(StoredCounts, ReadWholeAtTheirLimitInEveryLanguageAndSize) {
    const Count counts[] = {
        {"break-off boosters", "BreakOff", "a level"},
        {"unscrew boosters", "RemovePin", "a level"},
        {"undo boosters", "Undo", "a level"},
        {"replay boosters", "Replay", "a level"},
        {"tickets", "TOKEN", "a level"},
        {"keys", "KEY", "a level"},
        {"stars", "_OverallScore", "the profile"},
        {"first-try wins", "win_in_first_try", "the profile"},
        {"the score", "_OverallScore", "the rankings"},
    };
    const std::string shown = Strings::GroupThousands(Prefs::kLargestInt);
    const std::pair<int, int> sizes[] = {{540, 960}, {540, 1170}, {960, 960}};
    for (const auto& [width, height] : sizes) {
        for (int language = 0; language < std::ssize(StringTable::kLocales); ++language) {
            Player player({.width = width, .height = height});
            player.SetPref("Language", language);
            player.SetPref("DisplayStage", 15);
            player.SetPref("StagePass", 14);
            for (const Count& count : counts) player.SetPref(count.key, Prefs::kLargestInt);
            player.SetRemote("enable_top_chart_endgame", true);
            player.SetService("interstitial", false);
            player.SkipIntroductions();
            player.Launch();
            player.Until("UiMainLobby.btnHide");
            const auto check = [&](const std::string& screen) {
                player.Run(0.6f);
                const std::string where =
                    fmt::format("{} at {}x{} in {}", screen, width, height, StringTable::kLocales[language].code);
                const std::vector<std::string> texts = player.Texts();
                const auto held = std::ranges::count(texts, shown);
                int wanted = 0;
                for (const Count& count : counts) wanted += count.screen == screen;
                EXPECT_GE(held, wanted) << where << ": " << fmt::format("{}", fmt::join(texts, " | "));
                for (const Inspect::Lettering& text : player.CrampedTexts())
                    ADD_FAILURE() << where << ": \"" << text.text << "\" at " << text.size
                                  << (text.shortened ? ", shortened" : "") << (text.overflows ? ", overflowing" : "")
                                  << (text.offScreen ? ", off the screen" : "") << (text.covered ? ", covered" : "");
            };
            player.WaitAndTap("ProfileLobby.m_button");
            check("the profile");
            player.Tap("UiProfile.btnBack");
            player.WaitAndTap("LobbyTaskbar.btnTasks#4");
            check("the rankings");
            player.WaitAndTap("LobbyTaskbar.btnTasks#2");
            player.WaitAndTap("UiMainLobby.btnHide");
            player.Until("IN_GAME");
            player.Run(1.4f);
            check("a level");
        }
    }
}

}  // namespace
