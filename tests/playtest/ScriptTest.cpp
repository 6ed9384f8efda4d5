#include <gmock/gmock.h>

#include "core/flow/GameManager.h"
#include "playtest/Player.h"
#include "playtest/Script.h"
#include "ui/shell/UiController.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

std::string Answer(Player& player, const std::string& line) {
    return RunCommand(player, line)->Dump();
}

// The popup springs in, and a tap at once would miss its close button.
TEST(Script, DismissWaitsForTheWayOutToStandStill) {
    // Such a player closes no sale by itself.
    Player player({.greetings = Greetings::Met});
    player.StartAtStage(12);
    GameManager::Instance()->uiController->OpenPopupNoAds({});
    ASSERT_TRUE(player.Shows("UINoAds"));
    EXPECT_EQ(Answer(player, "dismiss"), R"({"ok":true})");
    player.Run(1);
    EXPECT_FALSE(player.Shows("UINoAds"));
}

// Each command, with each kind of bad argument (missing, left over, no number, out of range) and with nothing to act
// on, fails with its reason and leaves the game as it was.
TEST(Script, ACommandThatWouldDoNothingFailsWithItsReason) {
    struct Case {
        std::string line, why;
    };
    Player player;
    for (const auto& [line, why] : {Case{"focus false", "not running"},
                                    {"tap 10 10", "not running"},
                                    {"type hello", "not running"},
                                    {"quit", "not running"},
                                    {"shot a.png", "not running"}})
        EXPECT_THAT(Answer(player, line), AllOf(HasSubstr(R"("ok":false)"), HasSubstr(why))) << line;
    player.StartAtStage(12);
    for (const auto& [line, why] : {Case{"dismiss", "something to answer"},
                                    {"run 0", "runs no frame"},
                                    {"run -1", "cannot be negative"},
                                    {"run", "missing"},
                                    {"run soon", "is not a number"},
                                    {"run 1 2", "was left over"},
                                    {"skip 0", "moves no clock"},
                                    {"skip", "missing"},
                                    {"monkey 0", "does nothing"},
                                    {"monkey -2", "does nothing"},
                                    {"monkey 1.5", "is not an integer"},
                                    {"type hello", "no text field has the focus"},
                                    {"type", "missing"},
                                    {"tap 5000 5000", "outside the window"},
                                    {"tap -1 10", "outside the window"},
                                    {"tap 540 10", "outside the window"},
                                    {"tap 10", "missing"},
                                    {"tap UINoSuch.btn", "hidden or covered"},
                                    {"drag 10 960 10 10 0.2", "outside the window"},
                                    {"drag 10 10 20 20 -1", "cannot be negative"},
                                    {"focus true", "in front already"},
                                    {"focus", "missing"},
                                    {"focus maybe", "the value"},
                                    {"stage 0", "from 1 to 999999"},
                                    {"stage -1", "from 1 to 999999"},
                                    {"stage 1000000", "from 1 to 999999"},
                                    {"stage 99999999999", "is not an integer"},
                                    {"stage", "missing"},
                                    {"pref", "missing"},
                                    {"pref GOLD", "missing"},
                                    {"pref GOLD {", "the value"},
                                    {"until", "missing"},
                                    {"until UINoSuchScreen 0.1", "in vain"},
                                    {"press", "missing"},
                                    {"shot", "missing"},
                                    {"solve -1", "cannot be negative"},
                                    {"launch", "running already"},
                                    {"fly", "no command"},
                                    {std::string("tap a\0b", 7), R"(control character: tap a\\x00b)"},
                                    {"type a\x1b[2Jb", R"(control character: type a\\x1b[2Jb)"}})
        EXPECT_THAT(Answer(player, line), AllOf(HasSubstr(R"("ok":false)"), HasSubstr(why))) << line;
    EXPECT_EQ(player.GameStateName(), "LOBBY");
    EXPECT_EQ(player.Pref<int>("DisplayStage"), 12);

    EXPECT_EQ(Answer(player, "focus false"), R"({"ok":true})");
    EXPECT_THAT(Answer(player, "focus false"), HasSubstr("in the background already"));
    EXPECT_EQ(Answer(player, "focus true"), R"({"ok":true})");

    player.StartOnBoard(1);
    player.Solve();
    EXPECT_THAT(Answer(player, "move 0 1"), HasSubstr("decided before the move"));
}

// The popup springs in: a tap at once would miss its button, and `press` waits for it.
TEST(Script, ATapOnAControlThatStillMovesFails) {
    Player player({.greetings = Greetings::Met});
    player.StartAtStage(12);
    GameManager::Instance()->uiController->OpenPopupNoAds({});
    EXPECT_THAT(Answer(player, "tap UINoAds.btnExit"), HasSubstr("did not take the tap"));
    EXPECT_EQ(Answer(player, "press UINoAds.btnExit"), R"({"ok":true})");
    player.Run(1);
    EXPECT_FALSE(player.Shows("UINoAds"));
}

}  // namespace
