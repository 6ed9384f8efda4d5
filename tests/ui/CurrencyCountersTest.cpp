#include <gmock/gmock.h>

#include <map>
#include <set>

#include "core/flow/GameManager.h"
#include "core/save/Profile.h"
#include "engine/assets/StringTable.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Text.h"
#include "platform/Strings.h"
#include "playtest/Player.h"
#include "support/Cramped.h"
#include "support/DecideStage.h"

namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The whole screen, in canvas units.
Rect ScreenOf(const Node& node) {
    const Node* root = &node;
    for (const Node* up = &node; up; up = up->Parent())
        if (up->Get<Canvas>()) root = up;
    return CanvasRect(*root);
}

// Every amount that the wallet can hold, up to its limit, reads whole and at no less than the kit's smallest size on
// every counter of the wallet: the top bar of the lobby, the profile, a level and its win, the headers of the two
// shops, a booster's offer and a hard stage's announcement; in every language, on a usual, a narrow and a wide screen.
// Each currency holds its own amount, and each screen shows just those of its counters.
// Where a counter widens, it stays on the screen and covers no button.
TEST(CurrencyCounters, EveryAmountTheWalletCanHoldReadsWhole) {
    const int amounts[] = {0, 9'999'999, 10'000'199, 999'999'999, 1'000'000'000};
    for (const auto& [width, height] : kScreenShapes) {
        for (int language = 0; language < std::ssize(StringTable::kLocales); ++language) {
            Player player({.width = width, .height = height});
            ReadAtStage15(player, language);
            player.SetPref("RemovePin", 0);
            player.SetService("interstitial", false);
            player.SkipIntroductions();
            player.Launch();
            player.Until("UiMainLobby.btnHide");
            // The counters of the screen, and which of the three currencies each shows.
            const auto check = [&](const std::string& screen, const std::set<std::string>& shows) {
                for (const int amount : amounts) {
                    // Each currency its own amount, so that a counter that shows another one reads wrong.
                    const int step = amount == 0 ? 1 : -1;
                    const std::map<std::string, int> held{
                        {"gold", amount}, {"tickets", amount + step}, {"star tickets", amount + 2 * step}};
                    ::Profile& wallet = GameManager::Instance()->Profile();
                    wallet.AddGold(held.at("gold") - wallet.GetGold(), "test");
                    wallet.AddToken(held.at("tickets") - wallet.GetToken(), "test");
                    wallet.AddSemiToken(held.at("star tickets") - wallet.GetSemiToken(), "test");
                    player.Run(0.6f);
                    const std::string what = fmt::format("{} at {}x{} in {}, {}", screen, width, height,
                                                         StringTable::kLocales[language].code, amount);
                    for (const auto& [currency, count] : held) {
                        const std::string shown = Strings::GroupThousands(count);
                        EXPECT_EQ(player.Sees(shown), shows.contains(currency)) << what << ": " << currency;
                        for (const Text* label : Scenes::FindAll<Text>()) {
                            if (!label->GetNode().ActiveInHierarchy() || label->PlainValue() != shown) continue;
                            const Rect drawn = Inspect::DrawnRect(*label);
                            const Rect screen = ScreenOf(label->GetNode());
                            EXPECT_TRUE(screen.Contains(drawn.min) && screen.Contains(drawn.max))
                                << what << ": off the screen";
                        }
                    }
                    for (const Inspect::Lettering& text : player.CrampedTexts())
                        ADD_FAILURE() << what << ": " << Describe(text);
                    const std::vector<Inspect::ControlInfo> controls = Inspect::Controls();
                    for (const Inspect::ControlInfo& plus : controls) {
                        if (!plus.id.starts_with("UiTop.")) continue;
                        for (const Inspect::ControlInfo& other : controls)
                            if (!other.id.starts_with("UiTop.") && Overlap(plus.rect, other.rect))
                                ADD_FAILURE() << what << ": " << plus.id << " covers " << other.id;
                    }
                }
            };
            const std::set<std::string> all{"gold", "tickets", "star tickets"};
            const std::set<std::string> tickets{"tickets", "star tickets"};
            check("the lobby", all);
            player.WaitAndTap("ProfileLobby.m_button");
            player.Run(0.6f);
            check("the profile", all);
            player.Tap("UiProfile.btnBack");
            player.WaitAndTap("LobbyTaskbar.btnTasks#1");
            check("the shop", all);
            player.WaitAndTap("LobbyTaskbar.btnTasks#3");
            check("the skins", {"gold"});
            player.WaitAndTap("LobbyTaskbar.btnTasks#2");
            player.WaitAndTap("UiMainLobby.btnHide");
            player.Until("IN_GAME");
            player.Run(2);
            check("a level", tickets);
            player.WaitAndTap("BoosterButton.button#1");
            player.Run(0.6f);
            check("a booster's offer", tickets);
            player.WaitAndTap("PopupBooster.btnExit");
            player.Solve();
            // Its counters come with its offers, once its badge has done.
            player.Until("PopupHardLevel.btnContinue");
            player.Run(1);
            check("a hard stage's announcement", all);
            player.WaitAndTap("PopupHardLevel.btnContinue");
            DecideStageAsWon(player);
            player.Run(1);
            check("the win", tickets);
        }
    }
}

}  // namespace
