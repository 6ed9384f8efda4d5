/*
 * Drives the whole game through a simulated player: preferences are written, the game is launched
 * into the lobby of a stage, controls are tapped by their ids, and the outcome is read from the
 * screen, the game's objects or the stored preferences. A preference has to be set before the
 * launch that is to read it. Wins on the way home are staged by advancing GameManager instead of
 * solving a board. Relaunching shows that a result was stored and that a reward is not paid again.
 * The later tests check how a name is broken, shrunk or cut to fit the lobby's plate.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"
#include "core/save/PlayerDataManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Text.h"
#include "platform/Files.h"
#include "platform/Prefs.h"
#include "playtest/Player.h"
#include "progress/lives/LivesHelper.h"
#include "progress/profile/ProfileLobby.h"
#include "ui/kit/Options.h"
#include "ui/lobby/FeatureColumn.h"
#include "ui/map/LevelMap2D.h"
#include "ui/road/LevelMap.h"
#include "ui/road/RoadInput.h"
#include "ui/shell/UiController.h"

using namespace Nimbrel::Lobby::LevelMap;

namespace {

// Starts the game with the developer option on, which the tests of the level picker need, and
// holds the steps that lead to the lobby and back to it from a win.
class Lobby : public testing::Test {
protected:
    // Stages count from 1 and StagePass stays one behind DisplayStage. Both are written before the
    // launch, and the call returns once the play button can be seen.
    void EnterAt(int stage) {
        player.SetPref("DisplayStage", stage);
        player.SetPref("StagePass", stage - 1);
        player.Launch();
        player.Until("UiMainLobby.btnHide");
    }
    // As the win screen does when it leads home.
    void ComeBackFromAWin() {
        player.WaitAndTap("UiMainLobby.btnHide");
        player.Until("IN_GAME");
        // The stage goes up and the flag for the animation is set before LoadStage, as the lobby
        // that it loads decides by them whether to play the advance.
        GameManager::Instance()->IncreaseStage();
        Statistic::SetField(Statistic::showLobbyAnimationNextLevel, 1, Statistic::Mode::Global);
        GameManager::Instance()->LoadStage();
        // Waits for the advance to begin, so that UntilTheMapRests cannot mistake the moment
        // before it for its end. There may be no map while the scenes change, hence the check for
        // null.
        player.Until([] { return Map() && Map()->IsPlayingAnimation(); }, "the advance");
    }
    // Needs a map in the scene, as after ComeBackFromAWin.
    void UntilTheMapRests() {
        player.Until([] { return !Map()->IsPlayingAnimation(); }, "the end of the advance", 10);
    }
    static LevelMap2D* Map() { return Scenes::Find<LevelMap2D>(); }
    // Returns 0, which is no stage's number, when no item is marked as the current one.
    static int HighlightedStage() {
        for (const StageItem* item : Scenes::FindAll<StageItem>())
            if (item->StatusLevel() == StatusLevel::NOW) return item->StageNumber();
        return 0;
    }

    Player player{{.developer = true}};
};

TEST_F(Lobby, AHardStagePaysItsChestOnceAndMovesOnAfterTheClaim) {
    player.SetPref("end_level_chest_milestone_start", 11);
    EnterAt(15);
    ComeBackFromAWin();
    player.Until("PopupOpenChest.btnClaim");
    // The map holds still on the stage just won until the chest is claimed.
    EXPECT_EQ(HighlightedStage(), 15);
    player.WaitAndTap("PopupOpenChest.btnClaim");
    UntilTheMapRests();
    EXPECT_EQ(HighlightedStage(), 16);
    // The values are read after a new launch, so they were stored, and a chest paid a second time
    // would show as more than 150.
    player.Relaunch();
    EXPECT_EQ(player.Pref<int>("GOLD"), 150);
    EXPECT_EQ(player.Pref<int>("end_level_chest_milestone_start"), 16);
}

// With the milestone counted from 14 instead of 11, stage 15 earns no chest, so the advance has no
// claim to wait for and must finish by itself.
TEST_F(Lobby, AHardStageShortOfItsMilestoneStillMovesOn) {
    player.SetPref("end_level_chest_milestone_start", 14);
    EnterAt(15);
    ComeBackFromAWin();
    UntilTheMapRests();
    EXPECT_EQ(HighlightedStage(), 16);
    EXPECT_EQ(player.Pref<int>("GOLD"), 0);
}

// This win does not pass through the lobby: the chest is paid on the map of the end-of-level
// screen, and its button leads straight on to level 6.
TEST_F(Lobby, AnEarlyWinPaysItsChestOnTheEndOfLevelMapAndPlaysOn) {
    EnterAt(5);
    player.WaitAndTap("UiMainLobby.btnHide");
    player.Until("IN_GAME");
    GameManager::Instance()->IncreaseStage();
    GameManager::Instance()->UiController()->OpenPopupEndLevelChest();
    player.WaitAndTap("PopupOpenChest.btnClaim");
    UntilTheMapRests();
    player.WaitAndTap("UiEndLevelChest.btnContinue");
    player.Until([&] { return player.Sees("LEVEL 6"); }, "the next level");
    EXPECT_EQ(player.GameStateName(), "IN_GAME");
    EXPECT_EQ(player.Pref<int>("GOLD"), 150);
}

TEST_F(Lobby, ASemiTokenReplayCostsOneAndGrantsItsBonusOnce) {
    player.SetPref("KEY", 2);
    EnterAt(8);
    // The replay buttons count back from the stage before the current one: at stage 8, number 0
    // replays stage 7 and number 4 replays stage 3.
    player.WaitAndTap("StageItem.btnReplay#4");
    player.WaitAndTap("PopupReplayLevel.btnSemiToken");
    player.Until("IN_GAME");
    EXPECT_EQ(GameManager::Instance()->PlayedStage(), 3);
    EXPECT_EQ(player.Pref<int>("KEY"), 1);
    // Announces the start of play once more; a bonus granted per event would now stand at 60
    // instead of 30.
    EventBroker::Instance()->EmitEnterIngameState();
    EXPECT_EQ(Statistic::GetField(Statistic::time_bonus_second), 30);
}

TEST_F(Lobby, TabsReplaceEachOtherAndAClosedOneLeadsHome) {
    EnterAt(3);
    player.WaitAndTap("LobbyTaskbar.btnTasks#3");
    player.WaitAndTap("LobbyTaskbar.btnTasks#4");
    EXPECT_EQ(player.Screens().back(), "UiTopChart");
    EXPECT_FALSE(player.Shows("UiShopEvent"));
    player.WaitAndTap("UiTopChart.btnBack");
    player.Run(0.3f);
    EXPECT_TRUE(player.Sees("Home"));
    // The same tab is tapped again after its screen was closed from within, which works only if
    // closing also released the tab.
    player.WaitAndTap("LobbyTaskbar.btnTasks#4");
    EXPECT_TRUE(player.Shows("UiTopChart"));
}

TEST_F(Lobby, SettingsAndTheNameSurviveAKill) {
    EnterAt(3);
    player.WaitAndTap("UiMainLobby.btnEditName");
    // The tags must show as typed and not be taken as formatting.
    player.Type("<b>Ada</b>");
    player.WaitAndTap("UiMainLobby.btnEditName");
    // A name of spaces is refused, so the one typed before it has to remain.
    player.Type("   ");
    player.WaitAndTap("UiMainLobby.btnSetting");
    player.WaitAndTap("UISetting.btnMusic");
    player.WaitAndTap("LanguageSelectionDropdown.dropdown");
    player.WaitAndTap("LanguageSelectionDropdown.dropdown.Item#1");
    EXPECT_TRUE(player.Sees("NIVEL 3"));
    player.Relaunch();
    player.Until("UiMainLobby.btnHide");
    EXPECT_TRUE(player.Sees("<b>Ada</b>"));
    EXPECT_FALSE(PlayerDataManager::Instance()->GetMusicSetting());
}

TEST_F(Lobby, RateUsOpensTheStoreLinkOfTheSettings) {
    // Launches, taps and quits on every call, so the second call starts a game that sees the
    // changed settings. Without a link in them the store's own address is used.
    const auto rate = [this] {
        EnterAt(3);
        player.WaitAndTap("UiMainLobby.btnSetting");
        player.WaitAndTap("UISetting.btnRateUs");
        std::string events = Files::Read(player.DataDir() / "events.jsonl").value_or("");
        player.Quit();
        return events;
    };
    EXPECT_THAT(rate(), testing::HasSubstr("market://details?id=com.qorvan.game"));
    player.SetService("settings", Json::Object({{"store_link", "https://example.org/timberfall"}}));
    EXPECT_THAT(rate(), testing::HasSubstr("https://example.org/timberfall"));
}

// Uses a player of its own, without the fixture's developer option, to show what that option adds.
TEST(LobbyForPlayers, HasNoLevelPickerAndNoLives) {
    Player player;
    player.SetPref("DisplayStage", 3);
    player.Launch();
    player.Until("UiMainLobby.btnHide");
    EXPECT_FALSE(player.CanTap("UiMainLobby.btnSelectLevel"));
    EXPECT_FALSE(LivesHelper::IsUseLive());
    EXPECT_FALSE(player.Sees("Full"));
}

TEST_F(Lobby, ANameSavedInTheProfileShowsInTheLobby) {
    EnterAt(3);
    player.WaitAndTap("ProfileLobby.m_button");
    player.WaitAndTap("UiProfile.btnEditName");
    player.Type("Grace");
    player.WaitAndTap("UiProfile.btnSave");
    EXPECT_TRUE(player.Sees("Grace"));
}

// Lives are switched on by the remote value and then emptied. Both ways into a level must offer
// the refill, and the replay must do so before it takes the semi token, so KEY stays at 1.
TEST_F(Lobby, WithoutALifePlayAndReplayOfferARefill) {
    player.SetPref("KEY", 1);
    player.SetRemote("live_dictionary", R"({"level_active_live": 1})");
    EnterAt(3);
    LivesHelper::SetLives(0);
    player.WaitAndTap("UiMainLobby.btnHide");
    player.WaitAndTap("PopupRefillLife.btnClose");
    player.WaitAndTap("StageItem.btnReplay#0");
    player.WaitAndTap("PopupReplayLevel.btnSemiToken");
    EXPECT_TRUE(player.Shows("PopupRefillLife"));
    EXPECT_EQ(player.Pref<int>("KEY"), 1);
    EXPECT_EQ(player.GameStateName(), "LOBBY");
}

TEST_F(Lobby, ACounterEndsOnTheNewestBalanceEvenWhilePaused) {
    EnterAt(3);
    GameManager::Instance()->Pause();
    GameManager::Instance()->Profile().AddGold(500, "test");
    // The second sum arrives while the counter is still running towards 500, so it has to change
    // its goal on the way and end on 500 + 277 = 777. The game is paused, so the counter cannot
    // depend on scaled time.
    player.Run(0.1f);
    GameManager::Instance()->Profile().AddGold(277, "test");
    EXPECT_FALSE(player.Sees("777"));
    player.Run(0.4f);
    EXPECT_TRUE(player.Sees("777"));
}

TEST_F(Lobby, ThePickerJumpsToAStage) {
    EnterAt(3);
    player.WaitAndTap("UiMainLobby.btnSelectLevel");
    player.Run(0.5f);
    // The buttons count from 0, so number 41 is stage 42, with 41 stages passed.
    player.Tap("ButtonSellectLevel.selectButton#41");
    player.Until([&] { return player.Sees("LEVEL 42"); }, "the lobby of stage 42");
    EXPECT_EQ(player.Pref<int>("StagePass"), 41);
}

TEST_F(Lobby, ACrowdedColumnKeepsItsButtonsInside) {
    EnterAt(3);
    const FeatureColumn& column = *Scenes::Find<FeatureColumn>();
    for (int i = 0; i < 9; ++i) column.Stack().AddChild("Button").SetSize({170, 200});
    player.Run(0.1f);
    // The last button is the lowest, so if its lower edge is inside the column, give or take one
    // unit, the stack has made room for the nine added ones.
    EXPECT_GE(CanvasRect(*column.Stack().Children().back()).min.y, CanvasRect(column.GetNode()).min.y - 1);
}

TEST_F(Lobby, MissedDaysOfAVipPackArePaidOnce) {
    EnterAt(3);
    // In the form of a single payout, as earlier versions wrote it.
    Prefs::SetRecord("DailyExtra", DailyPayout{10, 10, 70, DateTime::Now().AddDays(7).ToString()});
    player.Run(0.1f);
    // The tokens are running totals. One day pays 10, a relaunch on the same day pays nothing
    // more, and the nine days after that outlast the pack, so just five of them are paid: 10 + 5 *
    // 10 = 60.
    for (const auto& [days, tokens] : {std::pair(0, 0), {1, 10}, {0, 10}, {9, 60}}) {
        player.SkipDays(days);
        player.Relaunch();
        player.Until("LOBBY");
        EXPECT_EQ(player.Pref<int>("TOKEN"), tokens);
    }
}

TEST_F(Lobby, TheRoadAdvancesScrollsWithinItsBoundsAndOpensReplays) {
    EnterAt(4);
    Node& node = Scenes::Active().AddChild("Road");
    node.SetLayer(20);
    auto& road = node.Add<Nimbrel::Lobby::LevelMap::LevelMap>();
    Node& view = Stretch(GameManager::Instance()->UiController()->GetNode().AddChild("View"));
    // Invisible, but a target for touches, so that taps and drags on the empty view reach the
    // selector and the scrolling.
    view.Add<Image>(Color::Clear()).SetRaycastTarget(true);
    view.Add<LevelSelector>(road);
    view.Add<ScrollCamera>(road);

    road.Init();
    const Vec3 current = road.Avatar().Position();
    // Sets the avatar back on the finished stage at once and then walks it forward, so its
    // position right after the call is that of the stage before, and after 2.5 s it is the current
    // one again.
    road.PlayAnimation();
    const Vec3 finished = road.Avatar().Position();
    player.Run(2.5f);
    EXPECT_EQ(road.Avatar().Position(), current);

    const auto tapBlockUnder = [&](Vec3 avatar) {
        // Aims 0.6 below the avatar's position, at the block it stands on.
        player.TapAt(Screen::ToWindow(road.RoadCamera().WorldToScreenPoint(avatar - Vec3(0, 0.6f, 0))));
    };
    tapBlockUnder(current);
    EXPECT_FALSE(player.Shows("PopupReplayLevel"));
    tapBlockUnder(finished);
    EXPECT_TRUE(player.Shows("PopupReplayLevel"));

    // A long, quick drag, after which two seconds let the camera settle at the end of its range.
    player.Drag({270, 900}, {270, 100}, 0.2f);
    player.Run(2);
    EXPECT_NEAR(road.RoadCamera().GetNode().LocalPosition().y, -1100, 1);
}

TEST_F(Lobby, TheLongestMadeUpNameIsShownWhole) {
    player.SetPref("_PlayerName", "CheerfulGuardian512");
    EnterAt(3);
    EXPECT_TRUE(player.Sees("Cheerful\nGuardian512"));
}

// The label of the name on the lobby's plate, beside the level's.
const Text& PlateName() {
    const Node& plate = *Scenes::Find<ProfileLobby>()->GetNode().Parent();
    // Tells the level's label apart by its text, so the lobby has to be at stage 3 and in English.
    for (const Node* child : plate.Children())
        if (const Text* label = child->Get<Text>(); label && child->ActiveInHierarchy() && label->Value() != "LEVEL 3")
            return *label;
    // The result is a reference and cannot be null, so a plate without a name ends the test here.
    throw std::runtime_error("The plate shows no name");
}

// The width decides on a break, not the number of characters: ZestyGryphon456 and little lilliput
// both have 15, yet only the first takes two lines.
TEST_F(Lobby, ANameStaysOnThePlateOnAtMostTwoLinesAndBreaksBeforeAWordWhenItIsLong) {
    // Null where any readable break will do: a name that is too wide for one line breaks where it must.
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"Ann", "Ann"},
        {"ZestyLillian14", "ZestyLillian14"},
        // Fourteen characters in fifteen bytes.
        {"ZestyLilliön14", "ZestyLilliön14"},
        {"ZestyGryphon456", "Zesty\nGryphon456"},
        {"BraveOldOtter12345", "BraveOld\nOtter12345"},
        {"aBcDeFgHiJkLmNoPqRsTuV", "aBcDeFgHiJk\nLmNoPqRsTuV"},
        {"little lilliput", "little lilliput"},
        {"Ana María de la Cruz", "Ana María\nde la Cruz"},
        {"zestygryphon456", nullptr},
        {"ZESTYGRYPHON4567890123", nullptr},
        {"Zesty Gryphon 45678901", nullptr},
        {"WWWWWWWWWWWWWWWWWWWWWW", nullptr},
        {"สวัสดีครับคุณสมชายใจดีมาก", nullptr},
        {"龍之介山田花子佐藤健一郎鈴木美咲高橋翔太田中", nullptr},
        {"مرحبا سارة", "مرحبا سارة"},
        {"عبد الرحمن بن محمد الفاسي", nullptr},
        {"שלום Ann", "שלום Ann"},
        {"😀🎉👍🏽", "😀🎉👍🏽"},
    };
    EnterAt(3);
    // Fetched once and read after every change of name, so renaming has to reuse this label and
    // not build a new one.
    const Text& label = PlateName();
    const Rect plate = CanvasRect(*label.GetNode().Parent());
    for (const auto& [typed, shown] : cases) {
        player.WaitAndTap("UiMainLobby.btnEditName");
        player.Type(typed);
        player.Run(0.1f);
        if (shown) EXPECT_EQ(label.PlainValue(), shown) << typed;
        EXPECT_LE(label.Laid().LineCount(), 2) << typed;
        EXPECT_FALSE(label.Laid().Overflows()) << typed;
        // The size really drawn is the format's size times the factor by which the layout shrank
        // it.
        EXPECT_GE(label.Format().size * label.Laid().Shrink(), kit::kSmallestText) << typed;
        const Rect drawn = Inspect::DrawnRect(label);
        EXPECT_TRUE(plate.Contains(drawn.min) && plate.Contains(drawn.max)) << typed;
        // Glyph 0 is a font's sign for a missing character, so this fails when no font covers a
        // letter of the name.
        for (const TextLayout::Glyph& glyph : label.Laid().Glyphs()) EXPECT_NE(glyph.index, 0u) << typed;
    }
}

TEST_F(Lobby, ANameTooLongForThePlateIsCutShortAndAllOfItStaysStored) {
    const std::string stored = "CheerfulGuardianOfTheNorthernWoods512";
    // Stored directly, because the name field would not take more than 22 characters.
    player.SetPref("_PlayerName", stored);
    EnterAt(3);
    const Text& label = PlateName();
    EXPECT_THAT(label.PlainValue(), testing::StartsWith("Cheerful"));
    EXPECT_THAT(label.PlainValue(), testing::EndsWith("…"));
    EXPECT_LE(label.Laid().LineCount(), 2);
    EXPECT_FALSE(label.Laid().Overflows());
    EXPECT_EQ(player.Pref<std::string>("_PlayerName"), stored);
}

TEST_F(Lobby, AStoredNameOfThousandsOfCharactersIsFittedInTimeThatGrowsWithIt) {
    const auto repeated = [](std::string_view part) {
        std::string name;
        while (name.size() < 12000) name += part;
        return name;
    };
    // The length is counted in bytes, so the last name, at three bytes a character, has about 4000
    // characters and the W's 12000.
    for (const std::string& stored : {repeated("Ana María de la Cruz "), repeated("W"), repeated("山田花子")}) {
        player.SetPref("_PlayerName", stored);
        // The limit covers the whole launch into the lobby, in which the name is first laid out.
        const auto start = std::chrono::steady_clock::now();
        EnterAt(3);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << stored.substr(0, 20);
        const Text& label = PlateName();
        // Three bytes are Ana, WWW or one whole Japanese character, so the comparison never splits
        // a character.
        EXPECT_THAT(label.PlainValue(), testing::StartsWith(stored.substr(0, 3)));
        // Read as the name field would have taken it: 22 characters, on two lines, perhaps cut short.
        EXPECT_LE(Strings::Graphemes(label.PlainValue()).size(), 22u + 2) << stored.substr(0, 20);
        EXPECT_FALSE(label.Laid().Overflows());
        player.Quit();
    }
}

TEST_F(Lobby, ANameThatShowsNothingIsRefusedAsAnEmptyOneIs) {
    const char* blanks[] = {
        "", "   ", "\u00a0\u00a0", "\u0301\u0308", "\u200b\u200d\u2060", "\u3164", " \u00a0\u200b\u0301 "};
    EnterAt(3);
    player.WaitAndTap("UiMainLobby.btnEditName");
    player.Type("Ann");
    // Each blank goes through both ways of changing the name, the lobby's field and the profile's
    // save button. Ann was stored first, so a blank that got through would show as a change.
    for (const char* blank : blanks) {
        player.WaitAndTap("UiMainLobby.btnEditName");
        player.Type(blank);
        player.Run(0.1f);
        EXPECT_EQ(player.Pref<std::string>("_PlayerName"), "Ann");
        EXPECT_TRUE(player.Sees("Ann"));

        player.WaitAndTap("ProfileLobby.m_button");
        player.WaitAndTap("UiProfile.btnEditName");
        player.Type(blank);
        player.WaitAndTap("UiProfile.btnSave");
        EXPECT_EQ(player.Pref<std::string>("_PlayerName"), "Ann");
        EXPECT_TRUE(player.Sees("Ann"));
    }
    // As an older version may have stored it.
    player.SetPref("_PlayerName", "\u200b");
    // The refusal guards only what is typed, so a blank name already in the store has to be caught
    // when it is shown, and YOU stands in for it.
    player.Relaunch();
    player.Until("UiMainLobby.btnHide");
    EXPECT_TRUE(player.Sees("YOU"));
}

TEST_F(Lobby, AVideoReplaysALoopedStageAndNoSemiTokenLeadsToTheShop) {
    EnterAt(3);
    const int count = std::ssize(GameManager::Instance()->StageData().Stages);
    // Puts the player two past the last stage of the data, so that the stage before, count + 1, is
    // already a looped one.
    StageData::SetDisplayStage(count + 2);
    GameManager::Instance()->UiController()->OpenPopupReplayLevel(count + 1);
    player.WaitAndTap("PopupReplayLevel.btnSemiToken");
    EXPECT_EQ(player.Screens().back(), "ShopIAP");
    player.WaitAndTap("LobbyTaskbar.btnTasks#2");

    player.WaitAndTap("StageItem.btnReplay#0");
    player.WaitAndTap("PopupReplayLevel.btnVideo");
    player.WaitAndTap("Ad.close");
    player.Until("IN_GAME");
    // The replay keeps the number count + 1 but plays the levels of StartLoopLevel, which counts
    // from 1, hence the index one lower.
    EXPECT_EQ(GameManager::Instance()->PlayedStage(), count + 1);
    EXPECT_EQ(
        GameManager::Instance()->CurrentStage.Levels,
        GameManager::Instance()->StageData().Stages.at(GameManager::Instance()->StageData().StartLoopLevel - 1).Levels);
}

TEST_F(Lobby, ThePickerFillsTheWalletAndWinsTheLoadedLevel) {
    EnterAt(3);
    player.WaitAndTap("UiMainLobby.btnSelectLevel");
    player.WaitAndTap("PopupLevelSellected.btnWallet");
    EXPECT_EQ(player.Pref<int>("GOLD"), 10000);
    player.WaitAndTap("PopupLevelSellected.btnVersions#1");
    player.Run(3);
    player.WaitAndTap("PopupLevelSellected.nextbtn");
    // Either screen counts as the end, since the win may lead to a hard stage's announcement
    // first.
    player.Until([&] { return player.Shows("UiWin") || player.Shows("PopupHardLevel"); }, "the level's end");
}

}  // namespace
