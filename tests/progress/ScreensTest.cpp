/*
 * Plays the profile, ranking and skin screens through their controls and checks the result in the
 * visible text and the stored preferences. A test first writes the save it needs, then Open
 * launches the game and taps its way to a screen. Controls are named by screen and field, with a
 * number from zero after # where there are several alike. The save outlives Quit, so tests that
 * loop over cases must quit before they open again and must overwrite whatever an earlier case
 * left behind.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "core/save/PlayerDataManager.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "playtest/Player.h"
#include "progress/profile/ProfileHelper.h"
#include "progress/rankings/ContentTopChart.h"
#include "progress/rankings/ItemTopChart.h"
#include "progress/skins/ShopEventTab.h"
#include "progress/skins/SkinGacha.h"

namespace {

constexpr char kHomeTab[] = "LobbyTaskbar.btnTasks#2";
constexpr char kSkinsTab[] = "LobbyTaskbar.btnTasks#3";
constexpr char kRankingTab[] = "LobbyTaskbar.btnTasks#4";

class ProgressScreens : public testing::Test {
protected:
    // Writes stage and gold at each call, so a test that sets GOLD itself loses it here; other
    // preferences are kept if set before. The game must not be running yet. The run at the end
    // gives the screen time to come up.
    void Open(const char* control, int gold = 0) {
        player.SetPref("DisplayStage", 3);
        player.SetPref("GOLD", gold);
        player.Launch();
        player.WaitAndTap(control);
        player.Run(0.6f);
    }

    Player player;
};

TEST_F(ProgressScreens, SavingAProfileKeepsTheCountryUnlessAFlagWasPicked) {
    player.SetPref("player_country", 7);
    Open("ProfileLobby.m_button");
    player.Tap("UiProfile.btnEditName");
    // A name with a markup tag and a format placeholder, which must appear as typed and be neither
    // styled nor filled in.
    player.Type("<b>Ann {0}");
    player.Tap("UiProfile.btnSave");
    EXPECT_EQ(player.Pref<int>("player_country"), 7);
    EXPECT_TRUE(player.Sees("<b>Ann {0}"));

    player.WaitAndTap("ProfileLobby.m_button");
    player.WaitAndTap("UiProfile.btnFlag");
    player.WaitAndTap("FlagButton.m_button#3");
    EXPECT_TRUE(player.Sees("Brazil"));
    player.Tap("PopupFlagSelection.btnClose");
    // Picking a flag and closing the list changes only the open form. The 7 is replaced by the 3
    // of the picked button when the profile is saved.
    EXPECT_EQ(player.Pref<int>("player_country"), 7);
    player.Tap("UiProfile.btnSave");
    player.Relaunch();
    EXPECT_EQ(player.Pref<int>("player_country"), 3);
    EXPECT_TRUE(player.Sees("<b>Ann {0}"));
}

// A name draws in the order in which it was typed, and holds only valid text.
TEST_F(ProgressScreens, ANameTakesValidTextOnlyAndNoControlOfTheWritingDirection) {
    const std::pair<const char*, const char*> cases[] = {
        {"RTL\u202ename", "RTLname"}, {"\u2067Ann\u0085\u2069\u200f\u061c", "Ann"}, {"Bo\xff\xfe\xc3\x28", "Bo("}};
    Open("ProfileLobby.m_button");
    for (const auto& [typed, stored] : cases) {
        player.WaitAndTap("UiProfile.btnEditName");
        player.Type(typed);
        player.Tap("UiProfile.btnSave");
        EXPECT_EQ(player.Pref<std::string>("_PlayerName"), stored) << typed;
        EXPECT_TRUE(player.Sees(stored)) << typed;
        // Saving has closed the profile, so it is opened again for the next round.
        player.WaitAndTap("ProfileLobby.m_button");
    }
    // As an older version or a damaged save holds it: with a control, as bytes that are no text, and as a blob.
    const std::pair<const char*, const char*> stored[] = {
        {"'RTL' || char(0x202e) || 'name'", "RTLname"}, {"CAST(X'FFFEC328' AS TEXT)", "YOU"}, {"X'FFFEC328'", "YOU"}};
    for (const auto& [value, shown] : stored) {
        // The game has to be closed while its database is changed from outside, or it could go on
        // with the name it holds in memory.
        player.Quit();
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open((player.DataDir() / "prefs.db").c_str(), &database), SQLITE_OK);
        // The value is an SQL expression, not a text, so it is put into the statement unquoted;
        // that is how a blob or broken bytes get in. UPDATE needs a row that exists, which the
        // saves above have made, and would report success without one.
        const std::string sql = fmt::format("UPDATE prefs SET value = {} WHERE key = '_PlayerName'", value);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
        player.Launch();
        player.Until("UiMainLobby.btnHide");
        // Typed text loses only its bad bytes, but a stored name that is not valid text is given
        // up whole and shown as YOU.
        EXPECT_TRUE(player.Sees(shown)) << value;
    }
}

TEST_F(ProgressScreens, EachBoardShowsThePlayersPlace) {
    player.SetPref("_PlayerName", "Ann");
    Open(kRankingTab);
    EXPECT_TRUE(player.Sees("Ann"));
    player.Tap("UiTopChart.listBtnTabs#1");
    player.Run(0.1f);
    EXPECT_TRUE(player.Sees("Ann") && player.Sees("2,816"));
    player.Tap("UiTopChart.listBtnTabs#2");
    player.Run(0.1f);
    EXPECT_TRUE(player.Sees("EARTH"));
    // Leaving must close the screen and still let the same tab open it a second time.
    player.Tap("UiTopChart.btnBack");
    EXPECT_FALSE(player.Shows("UiTopChart"));
    player.WaitAndTap(kRankingTab);
    player.Until("UiTopChart", 1);
}

TEST_F(ProgressScreens, ANameTooLongForOneReadableLineTakesTwoInItsRankingRow) {
    // Width decides, not length: the second and the third name both have 22 characters, yet one
    // fits a line and the other needs two.
    for (const auto& [name, lines] : {std::pair("aBcDeFgHiJkLmNoPqRsTuV", 2),
                                      {"Zesty Gryphon 45678901", 1},
                                      {"WWWWW WWWWW WWWWW WWWW", 2},
                                      {"WWWWWWWWWWWWWWWWWWWWWW", 2},
                                      {"Wooden Dumpling", 1}}) {
        player.SetPref("_PlayerName", name);
        Open(kRankingTab);
        // Broken where a space was, or between letters.
        const auto letters = [](std::string text) {
            // A break may stand in place of a space or be put between letters, so both sides are
            // compared without either.
            std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
            return text;
        };
        const auto labels = Scenes::FindAll<Text>();
        // The name may stand in other labels too; only an active one inside a ranking row is
        // measured.
        const auto row = std::ranges::find_if(labels, [&](const Text* label) {
            return letters(label->Value()) == letters(name) && label->GetNode().ActiveInHierarchy() &&
                   label->GetNode().GetInParent<ItemTopChart>();
        });
        // Stops the test here, as the iterator is followed in the next lines.
        ASSERT_NE(row, labels.end()) << name;
        EXPECT_EQ((*row)->Laid().LineCount(), lines) << name;
        EXPECT_FALSE((*row)->Laid().Overflows()) << name;
        // The size as drawn, after shrinking to fit: 40 shrunk to 0.65 would just reach 26.
        EXPECT_GE((*row)->Format().size * (*row)->Laid().Shrink(), 26) << name;
        player.Quit();
    }
}

TEST_F(ProgressScreens, TheCountryBoardStartsFifteenAboveThePlayerButEndsWithTheLastCountry) {
    // The board holds 30 rows. Country 20 stands at place 21, so its rows run from 21 - 15 = 6 to
    // 35. For country 0 the start is held at 1. Country 240 at place 241 would give 226 to 255,
    // but the last place is 252, so the rows move up to start at 223.
    for (const auto& [country, first, last] : {std::tuple(0, 1, 30), {20, 6, 35}, {240, 223, 252}}) {
        player.SetPref("player_country", country);
        Open(kRankingTab);
        player.Tap("UiTopChart.listBtnTabs#2");
        player.Run(0.1f);
        std::set<std::string> texts;
        for (const Text* text : Scenes::Find<ContentCountry>()->GetNode().GetAllInChildren<Text>(true))
            texts.insert(text->Value());
        // Looks at both ends and one step beyond each, which is enough to catch a window that is
        // shifted, longer or shorter.
        for (const int rank : {first - 1, first, last, last + 1})
            EXPECT_EQ(texts.contains(std::to_string(rank)), rank == first || rank == last) << country << ": " << rank;
        player.Quit();
    }
}

TEST(Rankings, APlayerAboveEveryMadeUpScoreLeadsTheBoard) {
    // On 26 January 2024 the global leader has 6 stars; on a Sunday the weekly leader has 44.
    const struct {
        const char* tab;
        DateTime day;
        void (*setScore)(int);
    } boards[] = {{"UiTopChart.listBtnTabs#0", DateTime(2024, 1, 26, 12), ProfileHelper::SetOverallScore},
                  {"UiTopChart.listBtnTabs#1", DateTime(2026, 12, 27, 12), ProfileHelper::SetWeekScore}};
    const auto says = [](const std::vector<Text*>& texts, const char* words) {
        // Compares the whole text, so that "1" is not found in "11" or "148".
        return std::ranges::any_of(texts, [=](const Text* text) { return text->Value() == words; });
    };
    for (const auto& [tab, day, setScore] : boards) {
        SCOPED_TRACE(tab);
        Player player({.utcNow = day});
        player.SetPref("DisplayStage", 3);
        player.SetPref("_PlayerName", "Ann");
        player.Launch();
        // 48 beats both the 6 and the 44 of the made-up leaders. It is set through the running
        // game, hence after Launch.
        setScore(48);
        player.WaitAndTap(kRankingTab);
        player.WaitAndTap(tab);
        player.Run(0.2f);
        // A multiset, so that the player listed twice in the rows would fail. The name is expected
        // once in the list and once in the separate label, and both must give place 1 and the 48
        // stars.
        std::multiset<std::string> places;
        // Only the chosen tab's board is active.
        for (const ItemTopChart* item : Scenes::Find<ContentTopChart>()->GetNode().GetAllInChildren<ItemTopChart>()) {
            const auto texts = item->GetNode().GetAllInChildren<Text>();
            if (!says(texts, "Ann")) continue;
            places.insert(item->GetNode().Name());
            EXPECT_TRUE(says(texts, "1") && says(texts, "48"));
        }
        EXPECT_EQ(places, (std::multiset<std::string>{"Label", "Row"}));
    }
}

TEST_F(ProgressScreens, SkinsAreBoughtWithGoldOrVideosAndWornAtOnce) {
    Open(kSkinsTab, 700);
    player.Tap("BoltItem.btnCoin#0");
    // The purchase also puts the skin on, and its price of 600 leaves 100, too little for the next
    // coin button.
    EXPECT_EQ(player.Pref<int>("DataEquipSkinBOLT"), 38);
    EXPECT_EQ(player.Pref<int>("GOLD"), 100);
    EXPECT_FALSE(player.CanTap("BoltItem.btnCoin#0"));

    // The counter is read before each video, and the skin is granted only after the second.
    for (const char* count : {"0/2", "1/2"}) {
        player.Run(0.1f);
        EXPECT_TRUE(player.Sees(count));
        player.Tap("BoltItem.btnVideo#0");
        player.WaitAndTap("Ad.close");
    }
    player.Run(0.1f);
    player.Relaunch();
    EXPECT_EQ(player.Pref<int>("DataEquipSkinBOLT"), 37);
    // The bolt bought before stays owned, although the one earned by videos is now worn.
    EXPECT_EQ(player.Pref<int>("DataTypeSkinBOLT38"), 1);
}

TEST_F(ProgressScreens, TheFirstDrawIsABarThemeAndLeavesNothingToSpend) {
    Open(kSkinsTab, 1000);
    player.Tap("UiShopEvent.btnGacha");
    player.WaitAndTap("PopupOpenGacha.btnTapChest");
    player.WaitAndTap("PopupOpenGacha.btnClaim");
    EXPECT_EQ(player.Pref<int>("DataTypeSkinBAR_THEME1"), 1);
    // Unlike a bought skin, a drawn one is owned but not put on.
    EXPECT_EQ(player.Pref<int>("DataEquipSkinBAR_THEME"), 0);

    // The first draw took all 1000 gold, so a second press leads to the offer to play, which must
    // also close the shop on its way into a stage.
    player.WaitAndTap("UiShopEvent.btnGacha");
    player.WaitAndTap("PopupNotEnoughGold.btnPlay");
    player.Until("IN_GAME");
    EXPECT_FALSE(player.Shows("UiShopEvent"));
    EXPECT_EQ(player.Pref<int>("GOLD"), 0);
}

TEST_F(ProgressScreens, ADrawSwitchesOffTheCardsThatItMadeTooDear) {
    // With this bar theme already owned the draw has to give something else, and the test does not
    // know what. It therefore checks only what must hold for any prize.
    player.SetPref("DataTypeSkinBAR_THEME1", 1);
    Open(kSkinsTab, 1000);
    player.Tap("UiShopEvent.btnGacha");
    player.WaitAndTap("PopupOpenGacha.btnTapChest");
    player.WaitAndTap("PopupOpenGacha.btnClaim");
    const auto cards = std::ranges::count_if(player.Controls(),
                                             [](const std::string& id) { return id.starts_with("BoltItem.btnCoin"); });
    // Numbers start at zero, so this is the last coin button that can still be tapped. One left on
    // from before the draw would take the gold below zero.
    if (cards > 0) player.Tap("BoltItem.btnCoin#" + std::to_string(cards - 1));
    EXPECT_GE(player.Pref<int>("GOLD"), 0);
}

TEST_F(ProgressScreens, TheOddsOfADrawChangeWhenNoSkinIsLeft) {
    using enum TypeEquipment;
    Open(kHomeTab);
    const struct {
        float roll;
        TypeEquipment withSkins, withNone;
    } cases[] = {{0.49f, COIN, COIN},
                 {0.5f, TOKEN, COIN},
                 {0.65f, TOKEN, COIN},
                 {0.8f, SEMI_TOKEN, TOKEN},
                 {0.85f, PANEL, SEMI_TOKEN}};
    for (const auto& [roll, withSkins, withNone] : cases) {
        EXPECT_EQ(SkinGacha::Draw(PANEL, {4}, roll).Type, withSkins) << roll;
        EXPECT_EQ(SkinGacha::Draw(PANEL, {}, roll).Type, withNone) << roll;
    }
}

TEST_F(ProgressScreens, ArrowsStepACardAtATimeAndASkinCanBeTakenOff) {
    player.SetPref("DataTypeSkinBOLT0", 1);
    Open(kSkinsTab);
    const ScrollView& strip = *Scenes::Find<TabBolt>()->GetNode().GetInChildren<ScrollView>();
    // The first step goes left from the first card and must stay there, not wrap round to the
    // last.
    for (const auto& [arrow, card] : {std::pair("Left", 0), {"Right", 1}, {"Right", 2}, {"Left", 1}}) {
        player.Tap(std::string("TabBolt.btnArrow") + arrow);
        player.Run(0.5f);
        // The position runs from 0 to 1 over 37 steps between the cards, so card 1 lies at 1/37,
        // about 0.027.
        EXPECT_NEAR(strip.NormalizedPosition(), card / 37.f, 0.001f);
    }
    player.Tap("BoltItem.btnRemove");
    EXPECT_EQ(player.Pref<int>("DataEquipSkinBOLT"), 0);
    EXPECT_FALSE(player.CanTap("BoltItem.btnRemove"));
}

// The screws' default is 39, the backgrounds' and panels' 11; skin 0 of each is sold.
TEST_F(ProgressScreens, TakingASkinOffPutsOnSkinZeroOnlyWhenItIsOwned) {
    using enum TypeEquipment;
    const struct {
        TypeEquipment kind;
        const char* tab;
        bool ownsZero;
        int worn;
        // -1: the card offers no Remove.
        int afterwards;
    } cases[] = {
        {BOLT, "UiShopEvent.btnTabs#2", false, 39, -1}, {BOLT, "UiShopEvent.btnTabs#2", false, 5, 39},
        {BOLT, "UiShopEvent.btnTabs#2", true, 5, 0},    {BOLT, "UiShopEvent.btnTabs#2", true, 39, 0},
        {BG, "UiShopEvent.btnTabs#0", false, 11, -1},   {BG, "UiShopEvent.btnTabs#0", false, 4, 11},
        {PANEL, "UiShopEvent.btnTabs#1", false, 5, 11}, {PANEL, "UiShopEvent.btnTabs#1", true, 5, 0},
    };
    for (const auto& [kind, tab, ownsZero, worn, afterwards] : cases) {
        const std::string kindName = EnumName(kind);
        const std::string remove = (kind == BOLT ? "BoltItem"
                                    : kind == BG ? "BackgroundItem"
                                                 : "PanelItem") +
                                   std::string(".btnRemove");
        const std::string label = kindName + " " + std::to_string(worn) + (ownsZero ? " with 0" : "");
        // The 0 is written out too, because ownership given by an earlier case stays in the save.
        player.SetPref("DataTypeSkin" + kindName + "0", ownsZero ? 1 : 0);
        player.SetPref("DataTypeSkin" + kindName + std::to_string(worn), 1);
        player.SetPref("DataEquipSkin" + kindName, worn);
        Open(kSkinsTab);
        player.Tap(tab);
        player.Run(0.1f);
        EXPECT_EQ(player.CanTap(remove), afterwards >= 0) << label;
        if (afterwards >= 0) player.Tap(remove);
        // Where no Remove is offered nothing was tapped, and the worn skin must be unchanged.
        EXPECT_EQ(player.Pref<int>("DataEquipSkin" + kindName), afterwards >= 0 ? afterwards : worn) << label;
        const int now = PlayerDataManager::Instance()->GetIdEquip(kind);
        // Whatever is worn in the end must be owned, and being the last fallback it must not offer
        // Remove again.
        EXPECT_TRUE(PlayerDataManager::Instance()->GetUnlockSkin(kind, now)) << label;
        EXPECT_FALSE(player.CanTap(remove)) << label;
        player.Quit();
    }
}

}  // namespace
