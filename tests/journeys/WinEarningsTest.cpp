// What a won stage earns beside its stars: the screens show it over the next seconds, and a kill at any moment of those
// must neither lose it nor pay it twice.
#include <gmock/gmock.h>

#include "core/flow/GameManager.h"
#include "journeys/Journey.h"
#include "liveops/events/daily_challenge/DailyChallengeHelper.h"
#include "liveops/events/streak_challenge/LiveopsChallengeHelper.h"

namespace {

using Earnings = std::map<std::string, int>;

// Loaded as the sole level of a stage, so that a single Solve wins the whole stage.
constexpr int kShortLevel = 1;
// Past the stages at which the piggy bank, the battle pass and the win streak begin.
constexpr int kStage = 30;

// With the gold of the win screen and of the map's chest.
Earnings EarningsAndGold(Player& player) {
    // Gold is added here under its own key, so one map comparison covers both it and what
    // WinEarnings reports.
    Earnings earnings = WinEarnings(player);
    earnings["gold"] = player.Pref<int>("GOLD");
    return earnings;
}

// An undisturbed run sets the yardstick. Each killed run must then end with the same totals, both
// after the first restart and after another one.
TEST(WinEarnings, AreKeptOnceThoughTheGameIsKilledAtAnyMomentAfterTheWin) {
    const struct {
        const char* moment;
        std::function<void(Player&)> wait;
    } kills[] = {
        {"in the frame of the win", [](Player&) {}},
        {"a frame after", [](Player& player) { player.Run(1 / 60.f); }},
        {"0.1 s after", [](Player& player) { player.Run(0.1f); }},
        {"1 s after", [](Player& player) { player.Run(1); }},
        {"on the win screen", [](Player& player) { player.Until("UiWin"); }},
    };
    // Brings a new player to stage 30, wins once and returns to the lobby. The result is what the
    // player held just before the win, while the totals afterwards are read by the caller.
    const auto winAndThen = [](Player& player, const std::function<void(Player&)>& wait) {
        player.SkipIntroductions();
        player.SetPref("DisplayStage", kStage);
        player.SetPref("StagePass", kStage - 1);
        player.SetService("interstitial", false);
        player.SetRemote("live_dictionary", R"({"level_active_live": 1})");
        player.Launch();
        player.Run(0.5f);
        GameManager::Instance()->SetIsAutoStart(true);
        GameManager::Instance()->LoadStage(Stage{{kShortLevel}});
        player.Until("IN_GAME");
        player.Run(2);
        // Read after the launch and before Solve, so that anything the start itself grants is not
        // taken for earnings of the win.
        const Earnings before = EarningsAndGold(player);
        player.Solve();
        // An empty function, which the nullptr of the undisturbed run becomes, means no kill.
        if (wait) {
            wait(player);
            player.Kill();
            player.Launch();
        }
        player.ReturnToLobby();
        return before;
    };

    // Holds totals, not gains. They can be compared between players because winAndThen gives each
    // the same starting state.
    Earnings earned;
    {
        Player undisturbed;
        Earnings unearned = winAndThen(undisturbed, nullptr);
        earned = EarningsAndGold(undisturbed);
        EXPECT_EQ(earned.at("lives"), unearned.at("lives"));
        // Lives have just been checked to be unchanged, so they must go before the loop, which
        // demands that each remaining figure differs.
        unearned.erase("lives");
        // Guards the yardstick: a figure that the win left alone would match after a kill too, and
        // prove nothing.
        for (const auto& [name, figure] : unearned) EXPECT_NE(earned.at(name), figure) << name << " is not earned";
    }
    for (const auto& [moment, wait] : kills) {
        SCOPED_TRACE(moment);
        Player player;
        winAndThen(player, wait);
        EXPECT_EQ(EarningsAndGold(player), earned);
        // The second restart catches earnings that are paid again at each start.
        player.Relaunch();
        player.ReturnToLobby();
        EXPECT_EQ(EarningsAndGold(player), earned);
    }
}

// A challenge's win pays on its own screen: a kill before the claim leaves it owed, and the next start pays it.
TEST(WinEarnings, OfAChallengeAreKeptOnceThoughTheGameIsKilledAfterTheWin) {
    const struct {
        const char* challenge;
        std::vector<std::string> taps;
        std::string claim;
    } challenges[] = {
        {"streak", {"BtnChallenge.m_button", "UILiveopsChallenge.btnPlay"}, "UIWinChallenge.btnClaim"},
        {"daily", {"LobbyTaskbar.btnTasks#0", "UIDailyChallenge.btnPlayToday"}, "UIWinDailyChallenge.btnClaim"},
    };
    // Reads gold from the prefs but the two challenge counts through the game's helpers, so it is
    // called while the game is running.
    const auto held = [](Player& player) {
        return std::map<std::string, int64_t>{
            {"gold", player.Pref<int>("GOLD")},
            {"streak wins", Nimbrel::Challenge::Streak::LiveopsChallengeHelper::GetChallengeProgressIndex()},
            {"daily days", Nimbrel::Challenge::Monthly::DailyChallengeHelper::GetCompleteDays()}};
    };
    for (const auto& [challenge, taps, claim] : challenges) {
        SCOPED_TRACE(challenge);
        // Keyed by whether the game was killed, so the two outcomes of one challenge can be
        // compared at the end.
        std::map<bool, std::map<std::string, int64_t>> after;
        for (const bool isKilled : {false, true}) {
            Player player;
            player.SkipIntroductions();
            player.SetPref("DisplayStage", 7);
            player.SetPref("GOLD", 0);
            player.SetService("interstitial", false);
            player.Launch();
            const auto before = held(player);
            for (const std::string& tap : taps) player.WaitAndTap(tap);
            WinChallengeStage(player);
            if (isKilled) {
                player.Kill();
                player.Launch();
            } else {
                // Just the run without a kill taps the claim. The killed run goes straight to the
                // lobby, so equal results mean that the restart paid what was owed.
                player.WaitAndTap(claim);
            }
            player.ReturnToLobby();
            after[isKilled] = held(player);
            // Without this, two runs that both earned nothing would pass as equal.
            EXPECT_NE(after[isKilled], before);
        }
        EXPECT_EQ(after[true], after[false]);
    }
}

}  // namespace
