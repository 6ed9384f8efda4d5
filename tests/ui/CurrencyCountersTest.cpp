#include <gmock/gmock.h>

#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/save/Profile.h"
#include "engine/assets/StringTable.h"
#include "platform/Strings.h"
#include "playtest/Player.h"

namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Every amount that the wallet can hold, up to its limit, reads whole and at no less than the kit's smallest size on
// every counter of the wallet: the top bar of the lobby, the profile, a level and its win, and the headers of the two
// shops; in every language, on a usual, a narrow and a wide screen. Where a counter widens, nothing else is covered.
TEST(CurrencyCounters, EveryAmountTheWalletCanHoldReadsWhole) {
    const int amounts[] = {0, 9'999'999, 10'000'199, 999'999'999, 1'000'000'000};
    const std::pair<int, int> sizes[] = {{540, 960}, {540, 1170}, {960, 960}};
    for (const auto& [width, height] : sizes) {
        for (int language = 0; language < std::ssize(StringTable::kLocales); ++language) {
            Player player({.width = width, .height = height});
            player.SetPref("Language", language);
            player.SetPref("DisplayStage", 11);
            player.SetPref("StagePass", 10);
            player.SetService("interstitial", false);
            player.SkipIntroductions();
            player.Launch();
            player.Until("UiMainLobby.btnHide");
            const auto check = [&](const std::string& screen) {
                for (const int amount : amounts) {
                    ::Profile& wallet = GameManager::Instance()->Profile();
                    wallet.AddGold(amount - wallet.GetGold(), "test");
                    wallet.AddToken(amount - wallet.GetToken(), "test");
                    wallet.AddSemiToken(amount - wallet.GetSemiToken(), "test");
                    player.Run(0.6f);
                    const std::string what = fmt::format("{} at {}x{} in {}, {}", screen, width, height,
                                                         StringTable::kLocales[language].code, amount);
                    EXPECT_TRUE(player.Sees(Strings::GroupThousands(amount))) << what;
                    for (const Inspect::Lettering& text : player.CrampedTexts())
                        ADD_FAILURE() << what << ": \"" << text.text << "\" at " << text.size
                                      << (text.shortened ? ", shortened" : "")
                                      << (text.overflows ? ", overflowing" : "");
                    const std::vector<Inspect::ControlInfo> controls = Inspect::Controls();
                    for (const Inspect::ControlInfo& plus : controls) {
                        if (!plus.id.starts_with("UiTop.")) continue;
                        for (const Inspect::ControlInfo& other : controls)
                            if (!other.id.starts_with("UiTop.") && Overlap(plus.rect, other.rect))
                                ADD_FAILURE() << what << ": " << plus.id << " covers " << other.id;
                    }
                }
            };
            check("the lobby");
            player.WaitAndTap("ProfileLobby.m_button");
            player.Run(0.6f);
            check("the profile");
            player.Tap("UiProfile.btnBack");
            player.WaitAndTap("LobbyTaskbar.btnTasks#1");
            check("the shop");
            player.WaitAndTap("LobbyTaskbar.btnTasks#3");
            check("the skins");
            player.WaitAndTap("LobbyTaskbar.btnTasks#2");
            player.WaitAndTap("UiMainLobby.btnHide");
            player.Until("IN_GAME");
            player.Run(2);
            check("a level");
            GameManager& game = *GameManager::Instance();
            game.levelPassInStage = static_cast<int>(game.CurrentStage.Levels.size()) - 1;
            LevelManager::Instance()->EndGame(LevelResult::Win);
            player.Until("UiWin");
            player.Run(1);
            check("the win");
        }
    }
}

}  // namespace
