/*
 * Visits a list of crowded screens in every language and checks that each text on them can be read
 * whole. Each entry brings a fresh player to its screen and calls back at every view worth
 * checking. The callback, which belongs to the test, measures what is drawn at that moment, so an
 * entry must let the screen come to rest before it calls. To cover another screen, add an entry;
 * the checks stay as they are.
 */
#include <gmock/gmock.h>

#include "engine/assets/StringTable.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Text.h"
#include "playtest/Player.h"
#include "progress/rewards/GiftViews.h"
#include "ui/kit/Options.h"

namespace {

// Room for rounding on each side: a box from 0 to 100 accepts text drawn from -0.5 to 100.5.
constexpr float kEdgeSlack = 0.5f;

struct Screen {
    const char* name;
    // The clock that the player starts with. Fixing it keeps dated offers and seasonal looks the
    // same on whatever day the test runs.
    DateTime now;
    // Leads a player who has only set the language to the screen, and calls `look` at each view of it.
    std::function<void(Player& player, const std::function<void(const char*)>& look)> visit;
};

// From the lobby at `stage`, taps `control` and lets the screen that it opens come to rest.
void OpenAtStage(Player& player, int stage, const char* control) {
    player.StartAtStage(stage);
    player.WaitAndTap(control);
    // Text measured while the screen is still moving in could give sizes and places that do not
    // last.
    player.Run(0.9f);
}

// The finger moves up by 580, from 740 to 160, which brings lower content into view. The wait lets
// the list stop before it is measured.
void ScrollDown(Player& player) {
    player.Drag({270, 740}, {270, 160}, 1.5f);
    player.Run(0.9f);
}

// The screens where text once shrank out of reading, each in its fullest state.
const Screen kScreens[] = {
    {"the hard level's streak and sale",
     {2026, 12, 26, 12, 0, 0},
     [](Player& player, const auto& look) {
         player.SetPref("end_level_chest_milestone_start", 11);
         player.SetService("interstitial", false);
         player.StartAtStage(15);
         player.WaitAndTap("UiMainLobby.btnHide");
         player.Solve();
         player.Until("PopupHardLevel");
         player.Run(3);
         look("");
     }},
    {"the shop",
     {2026, 12, 26, 12, 0, 0},
     [](Player& player, const auto& look) {
         OpenAtStage(player, 21, "LobbyTaskbar.btnTasks#1");
         // Each page is looked at before the scroll, so page 1 is the top of the shop as it opens.
         for (const char* page : {"page 1", "page 2", "page 3", "page 4", "page 5"}) {
             look(page);
             ScrollDown(player);
         }
     }},
    {"the Black Friday sale",
     {2026, 12, 26, 12, 0, 0},
     [](Player& player, const auto& look) {
         // The sale ends three days after this entry's clock, and its first level of 3 is below
         // stage 12, so it is running when the lobby opens.
         player.SetRemote("time_end_black_friday", R"({"day": 29, "month": 12, "year": 2026})");
         player.SetRemote("level_start_black_friday", 3);
         OpenAtStage(player, 12, "ButtonBlackFriday.btnShow");
         look("");
     }},
    {"the lobby with everything on",
     {2024, 12, 20, 12, 0, 0},
     [](Player& player, const auto& look) {
         // Everything is set before the game starts. The level limits of 4 and 5 lie below stage
         // 45, and the end dates in 2040 outlast both views.
         player.SetRemote("big_feature_pack_sale", true);
         player.SetRemote("time_big_feature", R"({"day": 1, "month": 1, "year": 2040})");
         player.SetRemote("time_end_black_friday", R"({"day": 1, "month": 1, "year": 2040})");
         player.SetRemote("time_start_event", true);
         player.SetRemote("endless_offer_start_level", 5);
         player.SetRemote("live_dictionary", R"({"level_active_live": 4})");
         player.SetRemote("default_noel_background", true);
         player.SetPref("GOLD", 123456);
         player.SetPref("TOKEN", 1200);
         player.StartAtStage(45);
         player.Relaunch();
         player.ReturnToLobby();
         player.Run(0.9f);
         look("at Christmas");
         // The game is stopped before the clock moves, so the second view comes from a fresh start
         // at the later date and not from a lobby left open.
         player.Kill();
         // 63,600,000 seconds are 736 days and 2 hours 40 minutes, which leads from 20 December
         // 2024 to 26 December 2026.
         player.Skip(63600000);
         player.Launch();
         player.ReturnToLobby();
         player.Run(0.9f);
         look("two years on");
     }},
};

TEST(ReadableText, NoTextIsDrawnBelowTheFloorShortenedOrOutOfItsBoxInAnyLanguage) {
    for (const Screen& screen : kScreens) {
        for (int locale = 0; locale < std::ssize(StringTable::kLocales); ++locale) {
            // A new player for each language keeps coins, offers and scroll positions of one visit
            // out of the next. The language is set before the visit, which is what launches the
            // game.
            Player player({.utcNow = screen.now, .greetings = Greetings::Met});
            player.SetPref("Language", locale);
            screen.visit(player, [&](const char* view) {
                for (const Inspect::Lettering& lettering : Inspect::Letterings()) {
                    const std::string where = fmt::format("\"{}\" on {} {} in {}", lettering.text, screen.name, view,
                                                          StringTable::kLocales[locale].code);
                    // The small allowance takes up rounding in the scaled size, so text set at
                    // exactly the floor passes.
                    EXPECT_GE(lettering.size, kit::kSmallestText - 0.05f) << where;
                    EXPECT_FALSE(lettering.overflows) << where;
                    EXPECT_FALSE(lettering.shortened) << where;
                }
                // A prize's label keeps to the prize, and so to the card that holds it.
                for (const GiftView* prize : Scenes::FindAll<GiftView>()) {
                    // A hidden label draws nothing, so its box says nothing about what the player
                    // sees.
                    if (!prize->m_text->GetNode().ActiveInHierarchy()) continue;
                    const Rect drawn = Inspect::DrawnRect(*prize->m_text);
                    const Rect box = CanvasRect(prize->GetNode());
                    const Rect room{box.min - kEdgeSlack, box.max + kEdgeSlack};
                    EXPECT_TRUE(room.Contains(drawn.min) && room.Contains(drawn.max))
                        << fmt::format("\"{}\" under a prize on {} {} in {}", prize->m_text->PlainValue(), screen.name,
                                       view, StringTable::kLocales[locale].code);
                }
            });
        }
    }
}

}  // namespace
