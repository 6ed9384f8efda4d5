#include <gmock/gmock.h>

#include <fmt/format.h>

#include "board/boosters/BoosterPopups.h"
#include "engine/assets/StringTable.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Text.h"
#include "platform/Prefs.h"
#include "platform/Strings.h"
#include "playtest/Player.h"
#include "progress/profile/UiProfile.h"
#include "progress/rankings/UiTopChart.h"
#include "support/Cramped.h"

namespace {

// A number that the game stores and shows, on the screen that shows it.
struct Count {
    const char* what;
    const char* key;
    const char* screen;
};

// Every count that the save holds and a screen shows in a badge, a counter or a box of its own reads whole, its
// thousands grouped, at no less than the kit's smallest size, on the screen and under nothing, at the most that the
// save keeps: the boosters on a level's bar and in a booster's offer, the tickets and keys of the level's top bar and
// the one of them that pays in the offer, the stars and first-try wins of the profile and the player's score in the
// rankings; in every language, on a usual, a narrow and a wide screen. The wallet's gold has a test of its own.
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
        {"unscrew boosters", "RemovePin", "a booster's offer"},
        {"the tickets or keys that pay for it", "TOKEN", "a booster's offer"},
    };
    const std::string shown = Strings::GroupThousands(Prefs::kLargestInt);
    for (const auto& [width, height] : kScreenShapes) {
        for (int language = 0; language < std::ssize(StringTable::kLocales); ++language) {
            Player player({.width = width, .height = height});
            ReadAtStage15(player, language);
            for (const Count& count : counts) player.SetPref(count.key, Prefs::kLargestInt);
            player.SetRemote("enable_top_chart_endgame", true);
            player.SetService("interstitial", false);
            player.SkipIntroductions();
            player.Launch();
            player.Until("UiMainLobby.btnHide");
            // `Owner` is the screen's class, whose own texts are counted, and not those of the screens beneath.
            const auto check = [&]<class Owner>(const std::string& screen, const Owner*) {
                player.Run(0.6f);
                const std::string where =
                    fmt::format("{} at {}x{} in {}", screen, width, height, StringTable::kLocales[language].code);
                std::vector<std::string> texts;
                for (const Text* label : Scenes::FindAll<Text>())
                    if (label->GetNode().ActiveInHierarchy() && label->GetNode().template GetInParent<Owner>())
                        texts.push_back(label->PlainValue());
                const auto held = std::ranges::count(texts, shown);
                std::vector<std::string> wanted;
                for (const Count& count : counts)
                    if (count.screen == screen) wanted.emplace_back(count.what);
                EXPECT_GE(held, std::ssize(wanted)) << where << ", " << fmt::format("{}", fmt::join(wanted, ", "))
                                                    << " among " << fmt::format("{}", fmt::join(texts, " | "));
                for (const Inspect::Lettering& text : player.CrampedTexts())
                    ADD_FAILURE() << where << ": " << Describe(text);
            };
            player.WaitAndTap("ProfileLobby.m_button");
            check("the profile", static_cast<UiProfile*>(nullptr));
            player.Tap("UiProfile.btnBack");
            player.WaitAndTap("LobbyTaskbar.btnTasks#4");
            check("the rankings", static_cast<UiTopChart*>(nullptr));
            player.WaitAndTap("LobbyTaskbar.btnTasks#2");
            player.WaitAndTap("UiMainLobby.btnHide");
            player.Until("IN_GAME");
            player.Run(1.4f);
            check("a level", static_cast<Canvas*>(nullptr));
            player.WaitAndTap("BoosterButton.button#1");
            check("a booster's offer", static_cast<PopupBooster*>(nullptr));
        }
    }
}

}  // namespace
