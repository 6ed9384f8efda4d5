/*
 * Sends text commands to a game driven by a Player and checks both the answer and what became of
 * the game. Each test brings the Player to a known state, passes a line through Answer, and reads
 * the outcome as JSON text. Success is compared as the whole string, while a failure is matched by
 * "ok":false and a fragment of its reason. Screens, saved values and the clock are then read from
 * the Player or the game itself, so a command cannot pass on its answer alone.
 */
#include <gmock/gmock.h>

#include "core/flow/GameManager.h"
#include "playtest/Player.h"
#include "playtest/Script.h"
#include "ui/shell/UiController.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

// The result is dereferenced without a check, so only lines that yield an answer belong here.
std::string Answer(Player& player, const std::string& line) {
    return RunCommand(player, line)->Dump();
}

// The popup springs in, and a tap at once would miss its close button.
TEST(Script, DismissWaitsForTheWayOutToStandStill) {
    // Such a player closes no sale by itself.
    Player player({.greetings = Greetings::Met});
    player.StartAtStage(12);
    GameManager::Instance()->uiController->OpenPopupNoAds({});
    // Stops the test if the popup never opened, since the last check, that it is gone, would then
    // pass without proving anything.
    ASSERT_TRUE(player.Shows("UINoAds"));
    EXPECT_EQ(Answer(player, "dismiss"), R"({"ok":true})");
    // The game runs on before the popup is looked for, so the test does not need it to vanish in
    // the very frame in which the command answers.
    player.Run(1);
    EXPECT_FALSE(player.Shows("UINoAds"));
}

// Each command, with each kind of bad argument (missing, left over, no number, out of range, past its bound) and with
// nothing to act on, fails with its reason and leaves the game as it was. A bad argument is refused before anything
// runs: no frame, and no tick of the clock.
TEST(Script, ACommandThatWouldDoNothingFailsWithItsReason) {
    // `why` is a fragment of the expected reason, long enough to tell one refusal from another.
    struct Case {
        std::string line, why;
    };
    // Declared before the player because the hook holds a reference to it, and flipping it takes
    // effect at once on the player already built.
    bool refusing = false;
    // The hook stands around every frame. While `refusing` is set it throws instead of calling
    // step, so a command that tries to run a frame cannot give the expected reason: "a frame ran"
    // matches none of the fragments below.
    Player player({.aroundFrame = [&](const std::function<void()>& step) {
        if (refusing) throw std::runtime_error("a frame ran");
        step();
    }});
    // The player has not been started yet, so these lines meet no running game. `board` checks its
    // argument even so: 0 fails by range, while 99999999 fails by the name of its level file.
    refusing = true;
    for (const auto& [line, why] : {Case{"focus false", "not running"},
                                    {"tap 10 10", "not running"},
                                    {"type hello", "not running"},
                                    {"quit", "not running"},
                                    {"shot a.png", "not running"},
                                    {"board 99999999", "Level99999999.json"},
                                    {"board 0", "from 1 to"}})
        EXPECT_THAT(Answer(player, line), AllOf(HasSubstr(R"("ok":false)"), HasSubstr(why))) << line;
    // Frames are allowed again for the start of the stage and for `until`, which has to let its
    // 0.1 pass before it can answer "in vain".
    refusing = false;
    player.StartAtStage(12);
    for (const auto& [line, why] : {Case{"dismiss", "something to answer"}, {"until UINoSuchScreen 0.1", "in vain"}})
        EXPECT_THAT(Answer(player, line), AllOf(HasSubstr(R"("ok":false)"), HasSubstr(why))) << line;
    // Taken after the batch above, whose frames may move the clock, so that the comparison further
    // down covers refused commands only.
    const DateTime clock = DateTime::UtcNow();
    refusing = true;
    // Every duration and count, each with the values that have no place there.
    std::vector<Case> bounds;
    // The value under test is appended last, so `until` and `drag` carry their other arguments
    // already. 3601 lies past the bound of all four; `drag` and `solve` stop at 60, which 61
    // probes more closely below.
    for (const std::string command : {"run", "until UiMainLobby", "drag 10 10 20 20", "solve"}) {
        bounds.insert(bounds.end(), {{command + " 1e30", "at most"},
                                     {command + " 3601", "at most"},
                                     {command + " inf", "is not a number"},
                                     {command + " nan", "is not a number"},
                                     {command + " -1", "cannot be negative"}});
    }
    // The same value can have two reasons here. `monkey` takes a count, so 0 "does nothing",
    // whereas `stage` and `board` take a number from a range, so 0 is outside "from 1 to".
    for (const std::string command : {"monkey", "stage", "board"}) {
        bounds.insert(bounds.end(), {{command + " 99999999999", command == "monkey" ? "at most" : "from 1 to"},
                                     {command + " 1e30", command == "monkey" ? "at most" : "from 1 to"},
                                     {command + " inf", "is not a number"},
                                     {command + " nan", "is not a number"},
                                     {command + " 1.5", "is not an integer"},
                                     {command + " -2", command == "monkey" ? "does nothing" : "from 1 to"},
                                     {command + " 0", command == "monkey" ? "does nothing" : "from 1 to"}});
    }
    // These probe the edges: 10001 is one past 10000, and 1000000 one past 999999. `skip` may go
    // backwards, so -1e30 is refused for its size and not its sign. For `pref`, 99999999999 does
    // not fit a 32-bit integer, and 1e39 fits a double but not a float, whose largest value is
    // about 3.4e38.
    bounds.insert(bounds.end(), {{"monkey 10001", "at most 10000"},
                                 {"drag 10 10 20 20 61", "at most 60"},
                                 {"solve 61", "at most 60"},
                                 {"skip 1e30", "at most 100 years"},
                                 {"skip -1e30", "at most 100 years"},
                                 {"skip inf", "is not a number"},
                                 {"skip nan", "is not a number"},
                                 {"skip 0", "moves no clock"},
                                 {"run 0", "runs no frame"},
                                 {"stage 1000000", "from 1 to 999999"},
                                 {"pref GOLD 99999999999", "99999999999 is out of range"},
                                 {"pref GOLD 1e39", "1e+39 is out of range of a float"}});
    for (const auto& [line, why] : bounds)
        EXPECT_THAT(Answer(player, line), AllOf(HasSubstr(R"("ok":false)"), HasSubstr(why))) << line;
    // Now that the game runs, `type hello` fails for want of focus and no longer as "not running".
    // The coordinates 540 across and 960 down already count as outside. The NUL line gives its
    // length, 7, because a string built from the bare pointer would end at "tap a". The expected
    // control characters have two backslashes because the JSON dump escapes the one in the reason.
    for (const auto& [line, why] : {Case{"run", "missing"},
                                    {"run soon", "is not a number"},
                                    {"run 1 2", "was left over"},
                                    {"skip", "missing"},
                                    {"type hello", "no text field has the focus"},
                                    {"type", "missing"},
                                    {"tap 5000 5000", "outside the window"},
                                    {"tap -1 10", "outside the window"},
                                    {"tap 540 10", "outside the window"},
                                    {"tap 10", "missing"},
                                    {"tap UINoSuch.btn", "hidden or covered"},
                                    {"drag 10 960 10 10 0.2", "outside the window"},
                                    {"focus true", "in front already"},
                                    {"focus", "missing"},
                                    {"focus maybe", "the value"},
                                    {"stage", "missing"},
                                    {"pref", "missing"},
                                    {"pref GOLD", "missing"},
                                    {"pref GOLD {", "the value"},
                                    {"until", "missing"},
                                    {"press", "missing"},
                                    {"shot", "missing"},
                                    {"launch", "running already"},
                                    {"fly", "no command"},
                                    {std::string("tap a\0b", 7), R"(control character: tap a\\x00b)"},
                                    {"type a\x1b[2Jb", R"(control character: type a\\x1b[2Jb)"}})
        EXPECT_THAT(Answer(player, line), AllOf(HasSubstr(R"("ok":false)"), HasSubstr(why))) << line;
    refusing = false;
    // The equality is exact, so not even one refused line may have moved the clock. The lobby and
    // stage 12 are what StartAtStage left behind.
    EXPECT_EQ(DateTime::UtcNow(), clock);
    EXPECT_EQ(player.GameStateName(), "LOBBY");
    EXPECT_EQ(player.Pref<int>("DisplayStage"), 12);

    // The repeated `focus false` is refused because the first one took effect; `focus true` then
    // brings the game back to the front for the board below.
    EXPECT_EQ(Answer(player, "focus false"), R"({"ok":true})");
    EXPECT_THAT(Answer(player, "focus false"), HasSubstr("in the background already"));
    EXPECT_EQ(Answer(player, "focus true"), R"({"ok":true})");

    // Solve plays the board to its end, so the move arrives when the outcome is already settled.
    player.StartOnBoard(1);
    player.Solve();
    EXPECT_THAT(Answer(player, "move 0 1"), HasSubstr("decided before the move"));
}

// `win` wins the stage that runs, of whichever kind, and stops at that stage's own win screen: past it the lobby would
// lead on to another stage.
TEST(Script, WinStopsAtTheWinScreenOfTheStageThatRuns) {
    // `taps` lead from the lobby into the stage. The campaign row has none, so there `win` has to
    // start the stage by itself. Only the campaign moves the saved stage on, from 7 to 8; both
    // challenges leave it at 7.
    const struct {
        const char* kind;
        std::vector<std::string> taps;
        const char* winScreen;
        int stageAfter;
    } kinds[] = {
        {"campaign", {}, "UiWin", 8},
        {"streak challenge", {"BtnChallenge.m_button", "UILiveopsChallenge.btnPlay"}, "UIWinChallenge", 7},
        {"daily challenge", {"LobbyTaskbar.btnTasks#0", "UIDailyChallenge.btnPlayToday"}, "UIWinDailyChallenge", 7},
    };
    for (const auto& [kind, taps, winScreen, stageAfter] : kinds) {
        SCOPED_TRACE(kind);
        // A new player for each kind keeps one win from changing the stage the next kind starts
        // from.
        Player player;
        player.SetService("interstitial", false);
        player.StartAtStage(7);
        for (const std::string& tap : taps) player.WaitAndTap(tap);
        EXPECT_EQ(Answer(player, "win"), R"({"ok":true})");
        EXPECT_TRUE(player.Shows(winScreen));
        EXPECT_EQ(player.Pref<int>("DisplayStage"), stageAfter);
    }
}

// The popup springs in: a tap at once would miss its button, and `press` waits for it.
TEST(Script, ATapOnAControlThatStillMovesFails) {
    Player player({.greetings = Greetings::Met});
    player.StartAtStage(12);
    GameManager::Instance()->uiController->OpenPopupNoAds({});
    // This has to follow the opening with no frame run in between, or the button might have come
    // to rest. The refused tap must also leave the popup open, as `press` needs it next.
    EXPECT_THAT(Answer(player, "tap UINoAds.btnExit"), HasSubstr("did not take the tap"));
    EXPECT_EQ(Answer(player, "press UINoAds.btnExit"), R"({"ok":true})");
    player.Run(1);
    EXPECT_FALSE(player.Shows("UINoAds"));
}

}  // namespace
