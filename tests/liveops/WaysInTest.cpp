/*
 * Tries the ways into challenges, quests, pass claims and a race while the clock or a deadline
 * threatens the result. Each row from Rows sets up stored state, launches the game at a chosen
 * time and acts as a player would. The test then compares gold, tokens and videos with what the
 * row allows, looks for the reason if the way in should be closed, and checks the stored result. A
 * relaunch follows, after which the wallet and the result must be the same.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "liveops/events/daily_challenge/ButtonDailyChallenge.h"
#include "liveops/events/daily_challenge/DailyChallengeHelper.h"
#include "liveops/events/race/RaceHelper.h"
#include "liveops/events/solo/EventSoloData.h"
#include "liveops/events/solo/thanksgiving/ThanksGivingHelper.h"
#include "liveops/events/streak_challenge/BtnChallenge.h"
#include "liveops/events/streak_challenge/LiveopsChallengeHelper.h"
#include "liveops/events/streak_challenge/UILiveopsChallenge.h"
#include "monetisation/ReportedEvents.h"
#include "playtest/Player.h"
#include "support/DecideStage.h"
#include "support/TimeZone.h"

namespace {

namespace Days = Nimbrel::Challenge::Monthly::DailyChallengeHelper;
namespace Quests = Nimbrel::Event::Solo::ThanksGivingHelper;
namespace RaceHelper = Nimbrel::Challenge::Race::RaceHelper;
using Nimbrel::Event::Solo::EventSoloData;
using Nimbrel::Event::Solo::ThanksGivingInformation;
using namespace Nimbrel::Challenge::Streak;

// These three are looked for on the screen through Player::Sees, so they have to follow the
// wording that the game shows.
constexpr char kLaterMonth[] = "The clock is behind a month already played: no day can count";
constexpr char kLaterDay[] = "The clock is behind a day already played: no try can count";
constexpr char kEventOver[] = "The event is not running: no hats can count";

struct Wallet {
    int gold = 0;
    int tokens = 0;

    // Reads the stored prefs and not a figure on a screen, so an animated counter cannot disturb
    // the comparison.
    static Wallet Of(Player& player) { return {player.Pref<int>("GOLD"), player.Pref<int>("TOKEN")}; }
    bool operator==(const Wallet&) const = default;
};

// Less than nothing where the way in pays.
struct Spent {
    // Taken off the starting purse by the test: -200 means that the player must end with 1200 +
    // 200 = 1400 gold.
    int gold = 0;
    int tokens = 0;
    int videos = 0;
};

// Counts reported ad impressions, so a video counts even if its screen is long gone when the test
// asks.
int VideosShown(Player& player) {
    return static_cast<int>(std::ranges::count(TakeEventNames(player), "event_reward_ad_impression"));
}

// The 1200 gold and 3 tokens are the purse from which the test works out what was spent, so a
// change here needs the same change there. State that belongs to a single row is stored before
// this call, ready for the game to read as it starts.
void Launch(Player& player, int stage) {
    player.SetPref("DisplayStage", stage);
    player.SetPref("GOLD", 1200);
    player.SetPref("TOKEN", 3);
    player.SetService("interstitial", false);
    player.SkipIntroductions();
    player.Launch();
}

// A finished day is a bit counted from 0: day 10 is 1 << 9 and day 20 is 1 << 19. The time stamp
// tells which month the bits belong to.
void StoreDays(Player& player, int64_t bits, DateTime written) {
    player.SetPref("dailyChallenge", Json::Object({{"completeInMonth", bits}, {"timeStamp", written.ToIso()}}).Dump());
}

// What a player would do to get in: choose the day, if they can, then take the way in, watching the video it offers.
void TryDay(Player& player, int day, const std::string& way) {
    player.WaitAndTap("LobbyTaskbar.btnTasks#0");
    player.Run(0.5f);
    // Cells count from 0, so day 20 is the cell #19.
    const std::string cell = "DayButton.m_button#" + std::to_string(day - 1);
    // A day that cannot be chosen is passed over, and the way in is tried with whatever the screen
    // has selected.
    if (player.CanTap(cell)) player.Tap(cell);
    const std::string control = "UIDailyChallenge." + way;
    // A closed way in is an expected outcome, not a failure here. The row's reason and the
    // untouched wallet are what prove it.
    if (!player.CanTap(control)) return;
    player.Tap(control);
    if (way == "btnPlayVideo") player.WaitAndTap("Ad.close");
}

void WinDayAndClaim(Player& player) {
    player.Until("IN_GAME");
    player.Solve();
    player.WaitAndTap("UIWinDailyChallenge.btnClaim");
    // Waits for the calendar to come back after the claim, since that is where the test goes on to
    // look.
    player.Until("UIDailyChallenge");
    player.Run(0.5f);
}

void TryStreak(Player& player, const std::string& way) {
    // The check on the next line does not insist on the button, so the lobby has to be there
    // first.
    player.Until("UiMainLobby.btnHide");
    if (player.CanTap("BtnChallenge.m_button")) player.Tap("BtnChallenge.m_button");
    player.Run(0.5f);
    // The paid ways sit in a row that the popup keeps hidden.
    if (way != "btnPlay" && player.Shows("UILiveopsChallenge")) {
        // With the row unhidden, a paid button that is still open gets its tap. Otherwise the test
        // would pass merely because the button was out of sight.
        for (Button* each : Scenes::Find<UILiveopsChallenge>()->GetNode().GetAllInChildren<Button>(true))
            each->GetNode().Parent()->SetActive(true);
    }
    const std::string control = "UILiveopsChallenge." + way;
    if (!player.CanTap(control)) return;
    player.Tap(control);
    if (way == "btnRechallenge") player.WaitAndTap("Ad.close");
}

// Each claim that a tap can reach, and the chest that it opens.
void ClaimAll(Player& player, const std::string& id) {
    // Each tap may change the controls, so the list is read afresh after every claim, and the loop
    // ends with a pass that finds none. Three claims thus take four passes. It relies on a claimed
    // control leaving the list.
    for (bool claimed = true; claimed;) {
        claimed = false;
        for (const std::string& control : player.Controls()) {
            if (!control.starts_with(id)) continue;
            player.Tap(control);
            player.Run(0.6f);
            if (player.Shows("PopupOpenChest")) player.WaitAndTap("PopupOpenChest.btnClaim");
            claimed = true;
            break;
        }
    }
}

// Whether the challenge's red dot calls the player.
template <class Dot>
bool Calls() {
    // The dot is taken to be the first child of the component's node. The component must be in the
    // current scene, as the result of Find is used unchecked.
    return Scenes::Find<Dot>()->GetNode().Child(0).ActiveSelf();
}

// One case of the test. The fields are used in the order play, reason, spent, kept, and kept runs
// twice, so it may look at the state but must not change it.
struct Row {
    std::string name;
    DateTime utcNow;
    // Sets the state up and tries the way in, leaving the game where the player would look.
    std::function<void(Player&)> play;
    // Shown where the way in was closed; empty where the result counts.
    std::string reason;
    // Left at zeros where the way in should be closed, which makes the test demand an untouched
    // wallet.
    Spent spent;
    // A campaign level's win, which pays its gold besides.
    bool isCampaignWin = false;
    // What is stored of the result, before and after a relaunch.
    std::function<void(Player&)> kept;
};

std::vector<Row> Rows() {
    const DateTime boxingDay{2026, 12, 26, 12};
    const DateTime februaryTenth{2027, 2, 10};
    // The record must hold day 10 and nothing else: a lost bit would mean that February was
    // overwritten, and an extra one that a December day was counted in it. No day may be on offer,
    // nor the dot call for one.
    const auto februaryKept = [](Player& player) {
        EXPECT_EQ(Json::Parse(player.Pref<std::string>("dailyChallenge")).Get<int64_t>("completeInMonth", 0), 1 << 9);
        EXPECT_EQ(Days::CountAvailableDays(), 0);
        EXPECT_FALSE(Calls<Nimbrel::Challenge::Monthly::NotificationDailyChallenge>());
    };
    std::vector<Row> rows;
    for (const std::string way : {"btnPlayToday", "btnPlayCoin", "btnPlayToken", "btnPlayVideo"}) {
        // The free way plays today, the 26th, while the paid ones go for the 20th, a day already
        // past.
        const int day = way == "btnPlayToday" ? 26 : 20;
        rows.push_back({.name = "the daily " + way + " with the clock behind February's record",
                        .utcNow = boxingDay,
                        .play =
                            [=](Player& player) {
                                StoreDays(player, 1 << 9, februaryTenth);
                                Launch(player, 5);
                                TryDay(player, day, way);
                                // If the way in is open after all, the level is played and claimed
                                // to the end, so that the checks see the harm in full.
                                if (player.GameStateName() == "IN_GAME") WinDayAndClaim(player);
                            },
                        .reason = kLaterMonth,
                        .kept = februaryKept});
    }
    // Here the result counts, so no reason is given: the 250 gold is spent and day 20 must be
    // stored under December, although the claim is made in January.
    rows.push_back(
        {.name = "the daily by coin with December ending during the level",
         .utcNow = {2026, 12, 31, 23, 59, 30},
         .play =
             [](Player& player) {
                 Launch(player, 5);
                 TryDay(player, 20, "btnPlayCoin");
                 player.Until("IN_GAME");
                 // Moves the clock from 23:59:30 to 00:00:30 on 1 January, after the entry was
                 // paid and before the win.
                 player.Skip(60);
                 player.Solve();
                 player.Until("UIWinDailyChallenge.btnClaim");
                 // Has to be checked before the claim is tapped, as the tap leaves this screen.
                 EXPECT_TRUE(player.Sees("Counted for 2026 December"));
                 player.Tap("UIWinDailyChallenge.btnClaim");
                 player.Until("UIDailyChallenge");
             },
         .spent = {.gold = 250},
         .kept = [](Player&) { EXPECT_EQ(Days::GetCompleteDays(Days::MonthNumber(DateTime(2026, 12, 1))), 1 << 19); }});
    for (const std::string way : {"btnPlay", "btnRechallenge", "btnRechallengeToken", "btnRechallengeCoin"}) {
        rows.push_back({.name = "the streak's " + way + " with the clock behind a later day's record",
                        .utcNow = boxingDay,
                        .play =
                            [=](Player& player) {
                                // The record is dated 27 December, one day ahead of the clock. It
                                // is compared as text later on, so even rewriting it in another
                                // layout would fail.
                                player.SetPref("Challenge100progress",
                                               R"({"index": 1, "timestamp": "12/27/2026 00:00:00"})");
                                Launch(player, 7);
                                TryStreak(player, way);
                            },
                        .reason = kLaterDay,
                        .kept =
                            [](Player& player) {
                                EXPECT_EQ(player.Pref<std::string>("Challenge100progress"),
                                          R"({"index": 1, "timestamp": "12/27/2026 00:00:00"})");
                                EXPECT_FALSE(Calls<NotificationLiveOpsChallenge>());
                            }});
    }
    // It runs from 20 December for 150 days, to the midnight that begins 19 May.
    rows.push_back({.name = "a harvest quest claimed on its screen after the event has ended",
                    .utcNow = {2027, 5, 18, 23, 59},
                    .play =
                        [](Player& player) {
                            Launch(player, 31);
                            const auto& quest = ThanksGivingInformation::Get().thanksgivingStageInfo.at(0).front();
                            // Fills the quest up to its requirement without playing, so that the
                            // claim is the one thing left to do.
                            Quests::SetQuestProgress(0, quest.questID, quest.questRequirement);
                            player.WaitAndTap("ThanksGivingButton.m_button");
                            player.WaitAndTap("StageButton.btnMain#0");
                            // Two minutes from 23:59 lead to 00:01 on 19 May, so the event ends
                            // while its screen is open.
                            player.Skip(120);
                            player.Run(0.5f);
                            // The button may be closed by now. If it is not, it is tapped, and the
                            // checks below must still find nothing claimed.
                            if (player.CanTap("ThanksGivingQuest.btnClaim")) player.Tap("ThanksGivingQuest.btnClaim");
                            player.Run(0.5f);
                        },
                    .reason = kEventOver,
                    .kept =
                        [](Player&) {
                            EXPECT_FALSE(Quests::GetQuestClaimedStatus(0, 0));
                            EXPECT_EQ(EventSoloData::ThanksGiving().GetTotalMilestoneProgress(), 0);
                        }});
    rows.push_back({.name = "the pass's claims with the clock behind a later season's record",
                    .utcNow = boxingDay,
                    .play =
                        [](Player& player) {
                            // The stored season starts in 2027 while the clock stands in December
                            // 2026. The claims are still meant to count, and the stored start must
                            // stay as it is.
                            player.SetPref("bp_current_season_start_time", "01/07/2027 00:00:00");
                            player.SetPref("battle_pass_milestone", 2);
                            Launch(player, 12);
                            player.WaitAndTap("ButtonBattlePass.btnBattlePass");
                            player.Run(0.7f);
                            // The offer may come up over the pass, and is closed if it does so
                            // that the claims can be reached.
                            if (player.Shows("PopupBuyBattlePassPremium"))
                                player.WaitAndTap("PopupBuyBattlePassPremium.btnBack");
                            ClaimAll(player, "UIItemRewardMilestone.btnClaim");
                        },
                    // Its first three free gifts.
                    .spent = {.gold = -200},
                    .kept =
                        [](Player& player) {
                            // One mark for each claim: the first three are taken and the fourth is
                            // not. The same marks after the relaunch show that the gifts cannot be
                            // had again.
                            EXPECT_EQ(player.Pref<std::string>("battle_pass_claim_status").substr(0, 4), "1110");
                            EXPECT_EQ(player.Pref<std::string>("bp_current_season_start_time"), "01/07/2027 00:00:00");
                        }});
    rows.push_back({.name = "the race with its hour running out during a level",
                    .utcNow = boxingDay,
                    .play =
                        [](Player& player) {
                            Launch(player, 12);
                            player.WaitAndTap("BtnRace.m_button");
                            player.WaitAndTap("UIRace.BtnJoin");
                            player.WaitAndTap("UIRace.BtnPlay");
                            player.Until("IN_GAME");
                            // Lets the whole length of the race pass inside the level, so the win
                            // below comes when the time is already up.
                            player.Skip(RaceHelper::kRaceSeconds);
                            DecideStageAsWon(player);
                            player.WaitAndTap("UiWin.btnCollectGold");
                            player.Until("LOBBY");
                        },
                    .isCampaignWin = true,
                    .kept =
                        [](Player&) {
                            EXPECT_TRUE(RaceHelper::CheckEndRace());
                            // The win still counts as one step, although the race is over by then.
                            EXPECT_EQ(RaceHelper::GetPlayerProgress(), 1);
                        }});
    return rows;
}

// Every paid or free way into a play or a claim, in each state where its result could not be kept: either it is
// closed before it takes anything, and says why, or the result counts.
TEST(WaysIn, NoneTakesAnythingForAResultThatCannotBeKept) {
    // Fixes the local zone to UTC for the whole test, so that the rows' midnights and month ends
    // fall where they are written, whatever machine runs it.
    const TimeZone zone{"UTC0"};
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.name);
        Player player({.utcNow = row.utcNow});
        row.play(player);
        // Looked for before the relaunch, since the message stands on the screen where play left
        // the game.
        if (!row.reason.empty()) EXPECT_TRUE(player.Sees(row.reason));
        EXPECT_EQ(VideosShown(player), row.spent.videos);
        const Wallet held = Wallet::Of(player);
        // The gold of a campaign win is not pinned to a figure, so the test asks just that it was
        // paid.
        if (row.isCampaignWin)
            EXPECT_GT(held.gold, 1200);
        else
            EXPECT_EQ(held.gold, 1200 - row.spent.gold);
        EXPECT_EQ(held.tokens, 3 - row.spent.tokens);
        row.kept(player);
        player.Run(0.1f);
        player.Relaunch();
        // Compared with what was held before the relaunch, not with the row's figures, so a late
        // refund, charge or second payment shows up here.
        EXPECT_EQ(Wallet::Of(player), held);
        row.kept(player);
    }
}

}  // namespace
