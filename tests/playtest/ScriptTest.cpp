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

TEST(Script, ACommandThatWouldDoNothingFails) {
    struct Case {
        std::string line, why;
    };
    Player player;
    player.StartAtStage(12);
    for (const auto& [line, why] : {Case{"dismiss", "something to answer"},
                                    {"run 0", "runs no frame"},
                                    {"skip 0", "moves no clock"},
                                    {"monkey 0", "does nothing"}})
        EXPECT_THAT(Answer(player, line), AllOf(HasSubstr(R"("ok":false)"), HasSubstr(why))) << line;

    player.StartOnBoard(1);
    player.Solve();
    EXPECT_THAT(Answer(player, "move 0 1"), HasSubstr("decided before the move"));
}

}  // namespace
