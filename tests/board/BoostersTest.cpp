/*
 * Drives the boosters through the player's own taps and checks what they do to the board, the
 * wallet and the HUD. Most tests write prefs and remote values first, start a board at a chosen
 * stage, then open a booster's popup and choose how to pay for it. The order matters, because
 * prices, stock and game mode have to be in place before the board that uses them starts. Time
 * moves by Run, Until and WaitAndTap, so the waits decide whether an animation or popup is over
 * when a check is made. Some tests end the level directly through LevelManager to catch a tool, an
 * undo or a falling bar halfway.
 */
#include <gmock/gmock.h>

#include "board/BoosterTest.h"
#include "board/boosters/BoosterPopups.h"
#include "board/boosters/CanvasButtonBooster.h"
#include "board/look/RenderController.h"
#include "board/tutorials/HintController.h"
#include "core/flow/Statistic.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "liveops/events/sort_board/SortBoardData.h"
#include "platform/Strings.h"
#include "ui/shell/UiController.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

UiController& Ui() {
    return *GameManager::Instance()->uiController;
}

class Boosters : public BoosterTest {
protected:
    // Stage 8 lies past stages 1, 2, 4 and 6, where GuidanceTest expects the four boosters to be
    // introduced. The stage is written before the board starts, and a test may call this again
    // after a Kill.
    void Start(int stage = 8) {
        SetStage(stage);
        StartOn(kBoard);
    }
};

// How a booster is come by.
struct Source {
    const char* name;
    GameMode mode;
    int stock;
    // Pays for the extra hole, the screwdriver and the hammer; the semi-token button below pays
    // for the undo and the replay.
    const char* tokenButton;
    const char* semiTokenButton;
    // What is left of 9 tokens, 9 semi-tokens and 2000 gold after one of each of the five boosters.
    int tokens, semiTokens, gold;
};

class EveryBooster : public Boosters, public testing::WithParamInterface<Source> {
protected:
    // Pays in a popup that is already open or about to open. A video also has an ad to close, and
    // the wait for the popup to go keeps the next tap from landing on it instead of the board.
    void Take(const std::string& button) {
        player.WaitAndTap("PopupBooster." + button);
        if (button == "btnVideo") player.WaitAndTap("Ad.close");
        player.Until([this] { return !player.Shows("PopupBooster"); }, "the popup to close");
    }
    void Take(Slot slot) {
        player.WaitAndTap(ButtonOf(slot));
        // Relies on the order of Slot: the hammer and screwdriver come before kUndo and cost
        // tokens, while the undo and replay cost semi-tokens. A new slot has to keep to that
        // split.
        Take(slot >= kUndo ? GetParam().semiTokenButton : GetParam().tokenButton);
    }
};

// Uses each of the five boosters once on one board, so the final balances can be reckoned. With
// tokens, three uses leave 9 - 3 = 6 and two semi-token uses leave 9 - 2 = 7. With gold, five
// first purchases at 250 leave 2000 - 1250 = 750.
TEST_P(EveryBooster, DoesItsWorkOnTheBoard) {
    const Source& source = GetParam();
    const auto kinds = {"BreakOff", "RemovePin", "Undo", "Replay", "AddHole"};
    for (const char* kind : kinds) player.SetPref(kind, source.stock);
    player.SetPref("TOKEN", 9);
    player.SetPref("KEY", 9);
    player.SetPref("GOLD", 2000);
    SetStage(8);
    player.Launch();
    // The mode is set between the launch, which provides the GameManager, and the start of the
    // board that is to be played in it.
    GameManager::Instance()->GameMode = source.mode;
    StartOn(kBoard);

    EXPECT_FALSE(IsFree("z"));
    // The extra hole has no button in the row; a tap on the covered hole itself opens its popup.
    Tap("z");
    Take(source.tokenButton);
    EXPECT_FALSE(player.CanTap(ButtonOf(kUndo))) << "nothing to take back yet";
    Move("a", "z");
    ASSERT_TRUE(HasScrew("z"));

    Take(kUndo);
    EXPECT_FALSE(player.CanTap(ButtonOf(kHammer))) << "the bar leaves while the pieces fly back";
    player.Run(1.2f);
    EXPECT_TRUE(HasScrew("a"));
    // The one move has been taken back, so there is nothing left to undo and the button is dead
    // again.
    EXPECT_FALSE(player.CanTap(ButtonOf(kUndo)));

    Take(kScrewdriver);
    Tap("c");
    // The second tap comes after the screwdriver is spent, so it must act as an ordinary tap and
    // leave d in its hole.
    Tap("d");
    player.Run(1.2f);
    EXPECT_FALSE(HasScrew("c"));
    EXPECT_TRUE(HasScrew("d")) << "one screw for one booster";

    Take(kHammer);
    // Hole x is empty and no bar lies there, so this strike hits nothing. The dead pause button
    // shows that the hammer is still armed, and the next tap, at (-2, 0) midway between a and b,
    // breaks that bar.
    Tap("x");
    player.Run(1);
    EXPECT_FALSE(player.CanTap("UiController.PauseButton")) << "a miss leaves the hammer waiting";
    TapBetween("a", "b");
    player.Run(1);
    EXPECT_EQ(player.Pieces(), 1);
    EXPECT_FALSE(GameManager::Instance()->IsPause);

    Take(kReplay);
    player.Run(2);
    EXPECT_EQ(player.Pieces(), 2);
    player.Solve();

    player.Kill();
    EXPECT_EQ(player.Pref<int>("TOKEN"), source.tokens);
    EXPECT_EQ(player.Pref<int>("KEY"), source.semiTokens);
    EXPECT_EQ(player.Pref<int>("GOLD"), source.gold);
    // A stock of 2 drops to 1, and a stock of 0 stays at 0 because the booster was paid for in
    // another way.
    for (const char* kind : kinds) EXPECT_EQ(player.Pref<int>(kind), std::max(source.stock - 1, 0)) << kind;
}

// The empty prefix and the lambda make the source's name the last part of the test's name, as in
// EveryBooster.DoesItsWorkOnTheBoard/Stock. GoogleTest wants these names unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(, EveryBooster,
                         testing::Values(Source{"Stock", GameMode::Campain, 2, "btnUse", "btnUse", 9, 9, 2000},
                                         Source{"Tokens", GameMode::Campain, 0, "btnTicket", "btnSemiToken", 6, 7,
                                                2000},
                                         Source{"Video", GameMode::Campain, 0, "btnVideo", "btnVideo", 9, 9, 2000},
                                         Source{"Gold", GameMode::Challenge, 0, "btnCoin", "btnCoin", 9, 9, 750}),
                         [](const auto& test) { return test.param.name; });

TEST_F(Boosters, TheBarShowsAStockOfAnySizeWholeAndReadable) {
    for (const int stock : {1002, 123456}) {
        player.SetPref("Undo", stock);
        Start();
        player.Run(1);
        const std::string count = Strings::GroupThousands(stock);
        EXPECT_TRUE(player.Sees(count));
        // Being on screen is not enough: the count must also be missing from the list of cramped
        // texts.
        for (const Inspect::Lettering& text : player.CrampedTexts()) EXPECT_NE(text.text, count) << text.size;
        player.Kill();
    }
}

TEST_F(Boosters, ThePriceClimbsWithinALevelAndAReplayResetsIt) {
    player.SetPref("Undo", 0);
    player.SetPref("KEY", 6);
    Start();
    const auto offerUndo = [&] {
        Move("a", "x");
        player.WaitAndTap(ButtonOf(kUndo));
        player.Until("PopupBooster.btnSemiToken");
    };
    // Starting from 6 semi-tokens, the prices 1, 2 and 3 leave 5, 3 and 0. The video is on offer
    // for the first purchase alone, which is the one that leaves 5.
    for (const int left : {5, 3, 0}) {
        offerUndo();
        EXPECT_EQ(player.CanTap("PopupBooster.btnVideo"), left == 5);
        player.WaitAndTap("PopupBooster.btnSemiToken");
        EXPECT_EQ(player.Pref<int>("KEY"), left);
    }
    player.Run(1.2f);
    std::vector<std::string> reports;
    for (const Json& event : player.TakeEvents()) reports.push_back(event.Dump());
    // Three purchases must give exactly three matching reports, neither a lost one nor a double.
    EXPECT_THAT(reports, Contains(AllOf(HasSubstr("BoosterUndo"), HasSubstr("\"in_game\""))).Times(3));
    EXPECT_THAT(reports, Contains(AllOf(HasSubstr("BoosterUndo"), HasSubstr("\"semi_token\""))).Times(3));

    Press(kReplay, "btnUse");
    player.Run(2);
    // After the replay the video is back, which marks the offer as the first of a level again.
    offerUndo();
    EXPECT_TRUE(player.CanTap("PopupBooster.btnVideo"));
}

TEST_F(Boosters, InAChallengeTheGoldPriceClimbsUntilTheWalletCannotPay) {
    player.SetPref("GOLD", 800);
    SetStage(8);
    player.Launch();
    GameManager::Instance()->GameMode = GameMode::Challenge;
    StartOn(kBoard);
    // The price goes up by 250 each time: 800 - 250 = 550, then 550 - 500 = 50. The third offer
    // asks 750, which 50 cannot cover, so it is shown but cannot be tapped.
    for (const auto& [screw, price, left] : {std::tuple{"a", "250", 550}, {"c", "500", 50}}) {
        player.WaitAndTap(ButtonOf(kScrewdriver));
        player.Until("PopupBooster.btnCoin");
        EXPECT_TRUE(player.Sees(price));
        player.WaitAndTap("PopupBooster.btnCoin");
        Tap(screw);
        player.Run(1.2f);
        EXPECT_FALSE(HasScrew(screw));
        EXPECT_EQ(player.Pref<int>("GOLD"), left);
    }
    player.WaitAndTap(ButtonOf(kScrewdriver));
    player.Until("PopupBooster.btnExit");
    EXPECT_TRUE(player.Sees("750"));
    EXPECT_FALSE(player.CanTap("PopupBooster.btnCoin"));
}

TEST_F(Boosters, AnEmptyWalletOpensTheShopAndSpendsNothing) {
    player.SetPref("BreakOff", 0);
    Start();
    Press(kHammer, "btnTicket");
    EXPECT_EQ(player.Pref<int>("TOKEN"), 0);
    player.WaitAndTap("ShopIAP.btnBack");
    player.WaitAndTap("PopupBooster.btnExit");
    // If the hammer had been armed or the game left paused, a tap on a would not lift it.
    EXPECT_TRUE(CanLift("a"));
}

TEST_F(Boosters, APackFromTheMiniShopServesTheWaitingOffer) {
    player.SetRemote("enable_minishop", true);
    player.SetPref("BreakOff", 0);
    Start();
    Press(kHammer, "btnTicket");
    player.WaitAndTap("ElementPackIap.btnBuy#0");
    player.WaitAndTap("Store.pay");
    player.WaitAndTap("PopupOpenChest.btnClaim");
    // The offer stayed open under the shop and now has stock to use, so no second press on the
    // hammer is needed. The game has to remain paused until that choice is made.
    player.Until("PopupBooster.btnUse");
    EXPECT_TRUE(GameManager::Instance()->IsPause);
    player.WaitAndTap("PopupBooster.btnUse");
    TapBetween("a", "b");
    player.Run(1);
    EXPECT_EQ(player.Pieces(), 1);
}

TEST_F(Boosters, TheLoseScreenSellsExtraTime) {
    // The level time is cut to 3 so that the clock runs out by itself while the next line waits
    // for the popup.
    player.SetRemote("config_level_time_easy", 3);
    Start();
    player.WaitAndTap("PopupTimeOut.btnClose");
    player.WaitAndTap("UiLose.btnRevive");
    player.WaitAndTap("PopupBooster.btnVideo");
    player.WaitAndTap("Ad.close");
    player.Until(ButtonOf(kHammer));
    EXPECT_FALSE(player.Shows("UiLose"));
    player.Solve();
}

TEST_F(Boosters, TheHudStaysAwayWhenTheLevelEndsUnderAToolOrAnUndo) {
    // Checks after 1.1 seconds, so that a HUD brought back late by the tool or the undo is caught
    // too. It ends with Kill, so each case starts from a new launch.
    const auto expectNoHud = [&] {
        ASSERT_EQ(player.GameStateName(), "END_GAME");
        player.Run(1.1f);
        EXPECT_FALSE(Ui().CanvasButtonBooster->ActiveSelf());
        EXPECT_FALSE(Ui().PauseButton->ActiveSelf());
        EXPECT_FALSE(player.Shows("UILevelInfo"));
        EXPECT_FALSE(GameManager::Instance()->IsPause);
        player.Kill();
    };
    // Two hammers cover the two presses below: one for the win, one for the last pass of the loop.
    player.SetPref("BreakOff", 2);
    Start();
    Move("a", "x");
    // With a and b moved the first bar is free to fall, so the hammer strike on the bar between c
    // and d wins the level.
    Move("b", "y");
    player.Settle();
    Press(kHammer, "btnUse");
    TapBetween("c", "d");
    player.Run(0.9f);
    expectNoHud();
    // The next start pays the gold that the win screen offered.
    player.Launch();
    player.WaitAndTap("PopupOpenChest.btnClaim");

    for (const Slot slot : {kUndo, kHammer}) {
        Start();
        Move("a", "x");
        Press(slot, "btnUse");
        // The level is lost right after the press, with no Run between, while the undo is still
        // under way or the hammer still waits for its target.
        LevelManager::Instance()->EndGame(LevelResult::Lose);
        expectNoHud();
    }
}

TEST_F(Boosters, TheBarStaysAwayWhenAReviveFindsTheLevelWon) {
    player.SetPref("KEY", 1);
    Start();
    Move("a", "x");
    Move("b", "y");
    Move("c", "a");
    player.Settle();
    Move("d", "b");
    // The last screw has just left the second bar, and the loss is declared before that bar can
    // fall. A Settle here would let the level be won first. The 3 seconds then let it drop while
    // the popup is open, and the one semi-token pays for the revive.
    LevelManager::Instance()->EndGame(LevelResult::Lose);
    player.Run(3);
    player.WaitAndTap("PopupTimeOut.btnSemiToken");
    EXPECT_EQ(Result(), LevelResult::Win) << "the last bar fell behind the popup";
    EXPECT_FALSE(Ui().CanvasButtonBooster->ActiveSelf());
}

TEST_F(Boosters, AReplayOfTheLastBoardGivesBackTheStarsWithTheTime) {
    player.SetRemote("config_level_time_hard", 64);
    // Stage 6 introduces the replay on its second level, and that popup would stand in the way of
    // the button pressed below.
    player.SkipIntroductions();
    SetStage(6);
    ReachSecondLevel();
    player.Until([] { return Statistic::GetField(Statistic::StarInStage) == 2; }, "a star to go");
    Press(kReplay, "btnUse");
    player.Run(2);
    EXPECT_EQ(Statistic::GetField(Statistic::StarInStage), 3);
    player.Solve();
}

TEST_F(Boosters, HintsNumberTheScrewsThatHaveNotMoved) {
    // Collects the numbers of the hint markers now in the scene, in the order in which they are
    // found.
    const auto shownNumbers = [] {
        std::vector<int> numbers;
        for (const HintObject* marker : Scenes::FindAll<HintObject>()) numbers.push_back(marker->hintNumber);
        return numbers;
    };
    player.SetPref("KEY", 1);
    Start();
    Move("a", "x");
    EXPECT_THAT(shownNumbers(), IsEmpty());
    // The row has no hint slot, so the popup is set up for the hint and opened directly.
    Ui().PopupBooster->Init(Booster::Hint);
    Ui().OpenPopupBooster();
    player.WaitAndTap("PopupBooster.btnSemiToken");
    // The solution is a, b, c, d in turn. The move of a was made before the hint was bought, so
    // the numbers start at 2 and are not counted afresh; moving b then removes its marker.
    EXPECT_THAT(shownNumbers(), ElementsAre(2, 3, 4));
    Move("b", "y");
    EXPECT_THAT(shownNumbers(), ElementsAre(3, 4));
    Ui().OpenPopupHint();
    player.WaitAndTap("PopupHint.btnClose");
    EXPECT_FALSE(player.Shows("PopupHint"));
}

// Bar a b c has all its screws in and d holds no bar, so with no hole to move to, the board raises
// its warning without a single move.
class StuckBoard : public Boosters {
protected:
    // The only empty hole is covered.
    void GetStuck(int stage) {
        SetStage(stage);
        StartOn(R"({"screws": {"a": [-2, 0], "b": [0, 0], "c": [2, 0], "d": [0, 3]}, "covered": {"z": [2, 3]},
                    "pieces": [{"bar": "a b c"}]})");
        player.Until("Hole2DWarning.btnWarning");
    }
};

TEST_F(StuckBoard, SuggestsTheHoleTheScrewdriverAndTheHammerInTurn) {
    GetStuck(8);
    const char* const hints[] = {"Tap for an extra hole!", "Remove a screw with the screwdriver!",
                                 "Smash a bar with the hammer!", "Tap for an extra hole!"};
    // Each pass expects one text and taps the warning to go on to the next; the fourth pass shows
    // that the round starts over. As expected is a std::string, the comparison is by text, and the
    // repeated first hint matches at both its places.
    for (const std::string expected : hints) {
        player.Run(2);
        for (const char* hint : hints) EXPECT_EQ(player.Sees(hint), hint == expected) << hint;
        player.Run(4);
        player.Tap("Hole2DWarning.btnWarning");
    }
    Tap("z");
    player.WaitAndTap("PopupBooster.btnUse");
    player.Run(0.5f);
    for (const char* hint : hints) EXPECT_FALSE(player.Sees(hint)) << hint;
}

TEST_F(StuckBoard, InAChallengeOnlyTheExtraHoleIsSuggestedInWords) {
    SetStage(8);
    player.Launch();
    GameManager::Instance()->GameMode = GameMode::Challenge;
    GetStuck(8);
    // The round still has three steps here, but the second and third show none of the words
    // checked, so the hole's text returns on the fourth pass.
    for (const bool pointsAtTheHole : {true, false, false, true}) {
        player.Run(2);
        EXPECT_EQ(player.Sees("Tap for an extra hole!"), pointsAtTheHole);
        EXPECT_FALSE(player.Sees("Smash a bar with the hammer!"));
        player.Run(4);
        player.Tap("Hole2DWarning.btnWarning");
    }
}

TEST_F(StuckBoard, NeitherTheWarningNorAWaitingToolsOutlinesOutlastTheLevel) {
    GetStuck(8);
    Press(kHammer, "btnUse");
    LevelManager::Instance()->EndGame(LevelResult::Win);
    // The hammer was pressed but never used, so its outlines would still be lit if the end of the
    // level did not clear them.
    player.Run(0.1f);
    EXPECT_FALSE(player.CanTap("Hole2DWarning.btnWarning"));
    EXPECT_FALSE(RenderController::Instance()->ChainSelectFeatures.active);
}

TEST_F(StuckBoard, APlayerWhoWouldLeaveIsOfferedABooster) {
    player.SetPref("watch_video_count", 1);
    GetStuck(31);
    player.WaitAndTap("UiController.PauseButton");
    player.WaitAndTap("UIPauseGame.HomeBtn");
    player.WaitAndTap("PopupSuggest.btnExit");
    player.WaitAndTap("PopupLoseWinStreak.btnKeepPlaying");

    player.WaitAndTap("UiController.PauseButton");
    player.WaitAndTap("UIPauseGame.RetryBtn");
    player.WaitAndTap("PopupSuggest.btnUse");
    // The offer taken here is the one that removes a screw: a single tap on d empties its hole.
    Tap("d");
    player.Run(1.2f);
    EXPECT_TRUE(IsFree("d"));
    EXPECT_FALSE(GameManager::Instance()->IsAutoStart()) << "the retry is off";
}

TEST_F(Boosters, TheDailyRowOpensMoveByMoveAndItsBulbBurnsForTenSeconds) {
    SetStage(8);
    player.Launch();
    GameManager::Instance()->SetIsAutoStart(true);
    GameManager::Instance()->LoadStage(SortBoardData::DailyStages().Stages.front());
    player.WaitAndTap("DCHexSortTutorial.closeBtn");
    // StartOnBoard skips every introduction, and these two are what is under test.
    player.SetPref("tut_booster_interactDaily_Swap", 0);
    player.SetPref("tut_booster_interactDaily_LightBulb", 0);
    // The row was set up before the two prefs were reset, so it is initialised again to take them
    // in.
    Ui().CanvasButtonBooster->Init();
    const std::vector<SolutionMove> moves = player.Board().level->solution;
    // Buttons are named by place in the row, and in a daily stage places 0 and 1 hold the swap and
    // the light bulb instead of the hammer and screwdriver. The cast only picks the place.
    const std::string swap = ButtonOf(Slot(0)), bulb = ButtonOf(Slot(1));
    EXPECT_FALSE(player.CanTap(swap));
    player.MoveScrew(moves[0].from, moves[0].to);
    EXPECT_TRUE(player.CanTap(swap));
    EXPECT_FALSE(player.CanTap(bulb));
    player.MoveScrew(moves[1].from, moves[1].to);

    int burntOut = 0;
    EventBroker::Instance()->CancelActiveLightbulb.Add(Owner::Run(), [&] { ++burntOut; });
    Press(Slot(1), "btnUse");
    // Checks both sides of ten seconds: nothing at about 9.8, and exactly one event by about 10.8.
    player.Run(9.8f);
    EXPECT_EQ(burntOut, 0);
    player.Run(1);
    EXPECT_EQ(burntOut, 1);
}

}  // namespace
