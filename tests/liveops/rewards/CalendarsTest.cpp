/*
 * Plays the daily reward, the login track, the monthly calendar and the endless offers across many
 * days by moving the player's clock. The Calendars fixture starts the game at a fixed moment in a
 * fixed time zone, so that local and UTC midnights fall apart. Tests store preferences and remote
 * values, launch, claim by tapping, and compare the saved gold with a total added up from the same
 * asset tables. Relaunches at awkward moments and double taps check that a reward is paid once and
 * is not lost.
 */
#include <gtest/gtest.h>

#include "core/events/EventBroker.h"
#include "engine/scene/Scenes.h"
#include "liveops/rewards/daily_reward/UIDailyReward.h"
#include "playtest/Player.h"
#include "support/TimeZone.h"

namespace {

constexpr double kHour = 3600;

class Calendars : public testing::Test {
protected:
    Calendars() { player.SetPref("DisplayStage", 4); }

    int Gold() { return player.Pref<int>("GOLD"); }
    Json Saved(const std::string& key) { return Json::Parse(player.Pref<std::string>(key)); }
    void TakeGift() { player.WaitAndTap("PopupOpenChest.btnClaim"); }

    // The second tap is made only if the control still takes one. Callers then check the amount,
    // so a button that stays active for a moment must still pay a single time.
    void DoubleTap(const std::string& id) {
        player.WaitAndTap(id);
        if (player.CanTap(id)) player.Tap(id);
    }

    void ClaimDaily() { DoubleTap("UIDailyReward.buttonFree"); }

    // Day 8 lies past the seven-day week, and with looping off the week does not start again. That
    // is the state in which the lobby offers the monthly calendar.
    void LaunchAfterTheWeek() {
        player.SetRemote("loop_daily_reward", false);
        player.SetPref("DATA_DAILY_REWARD", R"({"DayIndex": 8})");
        player.Launch();
    }

    // Declared before the player because members are constructed in this order and destroyed in
    // reverse: the zone is in force for the player's whole life. In POSIX notation the -9 means
    // nine hours ahead of UTC.
    TimeZone zone{"JST-9"};
    // A Saturday, 21:00 by the local clock.
    Player player{{.utcNow = {2026, 12, 26, 12, 0, 0}, .greetings = Greetings::Met}};
};

// A bundle without gold counts as 0, so the totals can add any day's reward without asking first.
int GoldIn(const Json& bundle) {
    return bundle.Get("GOLD", 0);
}

}  // namespace

TEST_F(Calendars, ThirtyFiveDaysPayEachDayAndEachChestOnce) {
    constexpr int kMissedDay = 10;
    player.Launch();
    const Json weeks = Json::LoadAsset("tables/daily_rewards.json");
    const Json chests = Json::LoadAsset("tables/login_track.json");
    int gold = 0;
    int claims = 0;
    // The clock moves in the loop's increment, so the continue for the missed day still passes
    // that day. It leaves 34 claims in 35 days.
    for (int day = 1; day <= 35; ++day, player.SkipDays(1)) {
        if (day == kMissedDay) continue;
        SCOPED_TRACE(day);
        if (day > 1 && !player.Shows("UIDailyReward")) player.WaitAndTap("ButtonDailyReward.m_button");
        ClaimDaily();
        // The reward follows the number of claims and not the calendar day. On day 11, after the
        // miss, nine claims have been made: 9 / 7 is week 1 and 9 % 7 is entry 2.
        gold += GoldIn(weeks[claims / 7 % weeks.Size()]["ListDataRewards"][claims % 7]);
        ++claims;
        TakeGift();
        // The track runs from 1 to 28 and then begins again: claim 28 reads 28, claim 29 reads 1.
        EXPECT_EQ(player.Pref<int>("DayClaimRewardCount"), (claims - 1) % 28 + 1);
        if (claims % 7 == 0) {
            player.Run(1);
            DoubleTap(fmt::format("ThreshHold.btnChest#{}", claims / 7 - 1));
            // Counted before the relaunch cuts the opening short, so the check below proves that
            // the chest was paid without its animation being finished.
            gold += GoldIn(chests[claims / 7 - 1]["DataElementGifts"]);
            // In the middle of the chest's opening.
            player.Relaunch();
            EXPECT_FALSE(player.Shows("UIDailyReward"));
        }
        ASSERT_EQ(Gold(), gold);
    }
    // 34 claims hold four full weeks. The chest marks are back to 0 because claims 29 to 34 belong
    // to a new round of the track.
    EXPECT_EQ(player.Pref<int>("DAILY_REWARD_WEEK"), 4);
    EXPECT_EQ(player.Pref<int>("ThresholdsClaimedStatus"), 0);
}

// At stage 2 neither the screen nor its button is there; at stage 3 it opens by itself after a
// relaunch. The double pays the same amount a second time and no more, even when its button is
// tapped twice.
TEST_F(Calendars, TheDailyRewardOpensAtItsStageDoublesOnceAndFollowsUtc) {
    player.SetPref("DisplayStage", 2);
    player.Launch();
    EXPECT_FALSE(player.Shows("UIDailyReward") || player.CanTap("ButtonDailyReward.m_button"));
    player.SetPref("DisplayStage", 3);
    player.Relaunch();
    ClaimDaily();
    TakeGift();
    const int once = Gold();
    DoubleTap("UIDailyReward.buttonX2");
    player.WaitAndTap("Ad.close");
    TakeGift();
    EXPECT_EQ(Gold(), 2 * once);

    // Past the local midnight, but not past the one of UTC.
    player.Skip(11.9 * kHour);
    // The game began at 12:00 UTC, so it is now about 23:54 UTC, or 08:54 the next morning by the
    // local clock. The reward must still be closed.
    player.Run(0.6f);
    EXPECT_FALSE(player.CanTap("UIDailyReward.buttonFree") || player.CanTap("UIDailyReward.buttonX2"));
    // Together the two skips make 12 hours, and the time already played carries the clock past UTC
    // midnight.
    player.Skip(0.1 * kHour);
    player.Run(0.6f);
    EXPECT_TRUE(player.CanTap("UIDailyReward.buttonFree"));
    EXPECT_TRUE(player.Sees("Rewards available!"));
}

// The day's claim also completes the login track, which stays complete for the rest of that day.
TEST_F(Calendars, ADayIsDoubledOnceAndTheTrackKeptThoughTheClockIsPutBackAndForward) {
    player.SetPref("DisplayStage", 3);
    // One short of the full 28, so that the claim below completes the track.
    player.SetPref("DayClaimRewardCount", 27);
    player.Launch();
    ClaimDaily();
    TakeGift();
    const int once = Gold();
    // Relaunches each time so that the answer comes from saved data and not from the running
    // screen. It also checks on each call that the finished track still stands at 28.
    const auto offersDouble = [&] {
        player.Relaunch();
        if (!player.Shows("UIDailyReward")) player.WaitAndTap("ButtonDailyReward.m_button");
        player.Run(0.6f);
        EXPECT_EQ(player.Pref<int>("DayClaimRewardCount"), 28);
        return player.CanTap("UIDailyReward.buttonX2");
    };
    // One day before the claim the unused double is still on offer. Once taken, it must not return
    // on the day of the claim or on the day before it.
    player.SkipDays(-1);
    ASSERT_TRUE(offersDouble());
    DoubleTap("UIDailyReward.buttonX2");
    player.WaitAndTap("Ad.close");
    TakeGift();
    EXPECT_EQ(Gold(), 2 * once);
    player.SkipDays(1);
    EXPECT_FALSE(offersDouble());
    player.SkipDays(-1);
    EXPECT_FALSE(offersDouble());
    EXPECT_EQ(Gold(), 2 * once);
}

TEST_F(Calendars, WithoutLoopingTheEighthDayOffersNothing) {
    player.SetRemote("loop_daily_reward", false);
    // Day 7 is the last of the week, so a single claim leads to the eighth day.
    player.SetPref("DATA_DAILY_REWARD", R"({"DayIndex": 7})");
    player.Launch();
    ClaimDaily();
    player.SkipDays(1);
    // Stopped in full so that the next launch can carry the link, which opens the reward screen
    // even though nothing is left to claim.
    player.Kill();
    player.Launch("timberfall://open?daily_reward");
    player.Until("UIDailyReward.buttonBack");
    EXPECT_TRUE(player.Sees("All rewards claimed!"));
    EXPECT_FALSE(player.CanTap("UIDailyReward.buttonFree") || player.CanTap("UIDailyReward.buttonX2"));
    player.WaitAndTap("UIDailyReward.buttonBack");
    EXPECT_FALSE(player.CanTap("ButtonDailyReward.m_button"));
    EXPECT_TRUE(player.CanTap("ButtonMonthlyReward.mainButton"));
}

TEST_F(Calendars, ThirtyFiveDaysOfTheMonthlyCalendarPayEachCellOnce) {
    constexpr int kMissedDay = 3;
    // A login track in progress, to show that it stays at 7 while the month runs and is cleared
    // when the next month begins on day 31.
    player.SetPref("DayClaimRewardCount", 7);
    LaunchAfterTheWeek();
    const Json gifts = Json::LoadAsset("tables/monthly_rewards.json");
    int gold = 0;
    for (int day = 1; day <= 35; ++day, player.SkipDays(1)) {
        if (day == kMissedDay) continue;
        SCOPED_TRACE(day);
        // The month ends in a run that has never shown the screen.
        if (day == 31) player.Relaunch();
        EXPECT_EQ(player.Pref<int>("DayClaimRewardCount"), day < 31 ? 7 : 0);
        // Opened from the lobby on each played day, since the loop body ends either on the back
        // button or in a relaunch.
        player.WaitAndTap("ButtonMonthlyReward.mainButton");
        // A claimed cell has no button, so the first is the earliest day still open.
        const std::string firstOpen = day == 30 ? "DayPack.btnMain" : "DayPack.btnMain#0";
        // On day 4 the earliest open cell is the missed day 3, which costs a video. Today's cell
        // becomes the first open one after that, so this must come before the ordinary claim.
        if (day == kMissedDay + 1) {
            player.WaitAndTap(firstOpen);
            player.WaitAndTap("Ad.close");
            TakeGift();
            gold += GoldIn(gifts[kMissedDay - 1]);
        }
        DoubleTap(firstOpen);
        // The calendar has 30 cells and starts over: day 31 pays gifts[0] again.
        gold += GoldIn(gifts[(day - 1) % 30]);
        if (day == 6) {
            // Before the gift has been shown.
            player.Relaunch();
        } else {
            TakeGift();
            // The bonus button pays the first day's gift once more. It is taken on day 1 only; on
            // the later days the test checks that it is offered and leaves it alone.
            if (day == 1) {
                DoubleTap("UIMonthlyReward.btnBonusCollect");
                gold += GoldIn(gifts[0]);
                TakeGift();
            }
            EXPECT_EQ(player.CanTap("UIMonthlyReward.btnBonusCollect"), day != 1);
            player.Tap("UIMonthlyReward.btnBack");
        }
        ASSERT_EQ(Gold(), gold);
    }
    // Days 31 to 35 claimed the first five cells of the second month, which are the five lowest
    // bits.
    EXPECT_EQ(Saved("MONTHLY_REWARD_INFO")["_packStatus"].AsInt(), 0b11111);
}

TEST_F(Calendars, AClockSetBackLeavesTheMonthWithoutAToday) {
    LaunchAfterTheWeek();
    // The skips add up: the clock first stands one day before the launch, then 41 days before it.
    // In both cases a tap on the first open cell must pay nothing.
    for (const int days : {-1, -40}) {
        player.SkipDays(days);
        player.WaitAndTap("ButtonMonthlyReward.mainButton");
        player.WaitAndTap("DayPack.btnMain#0");
        player.Run(1.1f);
        EXPECT_FALSE(player.Sees("Today’s Reward Available") || player.CanTap("UIMonthlyReward.btnBonusCollect"));
        player.Tap("UIMonthlyReward.btnBack");
    }
    EXPECT_EQ(Gold(), 0);
}

TEST_F(Calendars, EndlessOffersGoOneByOneAndStartAgainOnTheLocalSunday) {
    // Puts the daily reward out of reach so that its screen does not cover the offers.
    player.SetRemote("min_level_daily_reward", 99);
    player.SetRemote("endless_offer_start_level", 3);
    player.Launch();
    // The level is read during the splash, from what the run before had fetched.
    player.Relaunch();
    const Json offers = Json::LoadAsset("tables/endless_offers.json");
    const auto milestone = [this] { return Saved("endless_offer_profile")["CurrentMilestone"].AsInt(); };
    player.WaitAndTap("ButtonEndlessOffer.m_button");
    EXPECT_TRUE(player.Sees("1d 2h"));
    for (int claimed = 1; claimed <= 2; ++claimed) {
        player.WaitAndTap("OfferItems.btnOffers#0");
        // As a second tap would, before the rows have moved up.
        EventBroker::Instance()->EmitDynamicEvent("on_claim_endless_offer");
        TakeGift();
        EXPECT_EQ(milestone(), claimed);
    }
    // The third offer is sold and not given. Cancelling, and then opening the store again, must
    // both leave the milestone at 2; it is paying that hands out the reward.
    player.WaitAndTap("ElementPackIap.btnBuy");
    player.WaitAndTap("Store.cancel");
    player.WaitAndTap("ElementPackIap.btnBuy");
    EXPECT_EQ(milestone(), 2);
    player.WaitAndTap("Store.pay");
    TakeGift();
    const int gold = GoldIn(offers[0]["Reward"]) + GoldIn(offers[1]["Reward"]) + GoldIn(offers[2]["Reward"]);
    EXPECT_EQ(Gold(), gold);

    // From 21:00 this reaches local midnight, the start of Sunday, while it is still Saturday in
    // UTC. The first offer can then be claimed and paid again.
    player.Skip(3 * kHour);
    player.Relaunch();
    player.WaitAndTap("ButtonEndlessOffer.m_button");
    player.WaitAndTap("OfferItems.btnOffers#0");
    EXPECT_EQ(milestone(), 1);
    EXPECT_EQ(Gold(), gold + GoldIn(offers[0]["Reward"]));
}

// Each screen's button opens the other. Going back must also close the quests, so that the two do
// not pile up.
TEST_F(Calendars, TheDailyRewardAndTheQuestsLeadToEachOther) {
    player.SetPref("DisplayStage", 9);
    player.SetPref("StagePass", 8);
    player.Launch();
    player.WaitAndTap("UIDailyReward.buttonDailyQuest");
    player.WaitAndTap("UIDailyQuest.btnDailyReward");
    player.Until("UIDailyReward.buttonFree");
    EXPECT_FALSE(player.Shows("UIDailyQuest"));
}

TEST_F(Calendars, AnExpiredDayIsKeptForAVideoOrTheWeekBeginsAgain) {
    player.SetPref("DATA_DAILY_REWARD", R"({"DayIndex": 4, "NextDay": 4000000000})");
    player.Launch();
    player.WaitAndTap("ButtonDailyReward.m_button");
    // With the video the week goes on: day 4 is claimed and the index becomes 5. Starting over
    // returns to day 1, so the claim leaves 2. The second round runs on the state left by the
    // first.
    for (const bool watches : {true, false}) {
        Scenes::Find<Nimbrel::PopupDailyRewardStartOver>(true)->Show(true);
        player.WaitAndTap(watches ? "PopupDailyRewardStartOver.btnContinue" : "PopupDailyRewardStartOver.btnStartOver");
        if (watches) player.WaitAndTap("Ad.close");
        ClaimDaily();
        TakeGift();
        EXPECT_EQ(Saved("DATA_DAILY_REWARD")["DayIndex"].AsInt(), watches ? 5 : 2);
    }
}
