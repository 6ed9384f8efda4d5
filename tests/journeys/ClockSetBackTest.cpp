#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "core/save/PlayerDataManager.h"
#include "journeys/Journey.h"
#include "liveops/events/race/RaceHelper.h"
#include "liveops/events/solo/EventSoloData.h"
#include "liveops/rewards/daily_reward/DailyRewardStore.h"
#include "liveops/rewards/piggy_bank/PiggyDataController.h"
#include "playtest/Player.h"
#include "progress/lives/LivesHelper.h"
#include "progress/rewards/DataChest.h"

namespace {

using Nimbrel::Reward::PiggyBank::PiggyDataController;
namespace Race = Nimbrel::Challenge::Race::RaceHelper;

constexpr double kMinute = 60, kHour = 3600, kDay = 86400, kYear = 365 * kDay;
// Not a local midnight in any zone, nor an hour or a day either side of one: the harvest quests, from 20 December
// 2026, are open.
const DateTime kNow{2026, 12, 30, 13, 30, 0};

// What the player holds of a count, and what its countdown reads.
struct Reading {
    int64_t held = 0;
    TimeSpan left;
};

struct Count {
    const char* name;
    TimeSpan period;
    // Puts the count into its state at the present moment, in the lobby.
    std::function<void(Player&)> begin;
    std::function<Reading(Player&)> read;
};

void Grant(TypeGift type, double days) {
    DataChest::ClaimChest({.listRewardPack = {{.type = type, .duration = static_cast<float>(days)}}}, "test");
}

PlayerDataManager& Save() {
    return *PlayerDataManager::Instance();
}

Nimbrel::Qel::PlayerDataManager& DailyReward() {
    return *Nimbrel::Qel::PlayerDataManager::Instance();
}

// The flash sale's refresh countdown as its card shows it, "01d 23h" or "23h 59m 58s".
TimeSpan FlashSaleCountdown(Player& player) {
    player.WaitAndTap("LobbyTaskbar.btnTasks#1");
    player.Run(0.5f);
    const std::regex days(R"((\d+)d (\d+)h)"), hours(R"((\d+)h (\d+)m (\d+)s)");
    std::optional<TimeSpan> shown;
    for (const std::string& text : player.Texts()) {
        std::smatch match;
        if (std::regex_match(text, match, days))
            shown = TimeSpan::FromHours(std::stod(match[1]) * 24 + std::stod(match[2]));
        else if (std::regex_match(text, match, hours))
            shown = TimeSpan::FromSeconds(std::stod(match[1]) * 3600 + std::stod(match[2]) * 60 + std::stod(match[3]));
    }
    player.ReturnToLobby();
    if (!shown) ADD_FAILURE() << "the flash sale shows no countdown";
    return shown.value_or(TimeSpan());
}

const Count kCounts[] = {
    {"lives and their charge", TimeSpan::FromMinutes(30), [](Player&) { LivesHelper::SetLives(9); },
     [](Player&) {
         return Reading{LivesHelper::IsOutOfLives() ? -1 : LivesHelper::Lives(), LivesHelper::GetTimeToNextLives()};
     }},
    // Shared by the lives missing, whose number a premium period that ended before the clock was set back can raise.
    {"the time to full lives", TimeSpan::FromMinutes(30), [](Player&) { LivesHelper::SetLives(7); },
     [](Player&) {
         const int missing = std::max(1, LivesHelper::MAX_LIVES() - LivesHelper::Lives());
         return Reading{LivesHelper::Lives(), TimeSpan::FromTicks(LivesHelper::GetTimeToFullLives().Ticks() / missing)};
     }},
    {"the immortal period", TimeSpan::FromHours(1), [](Player&) { Grant(TypeGift::TIME_IMMORTAL, 1.0 / 24); },
     [](Player&) {
         return Reading{LivesHelper::IsImmortal(), LivesHelper::GetTimeLeftImmortal()};
     }},
    {"lives charging in the premium period", TimeSpan::FromMinutes(30),
     [](Player&) {
         Grant(TypeGift::LIVE_PREMIUM, 1);
         LivesHelper::SetLives(14);
     },
     [](Player&) {
         return Reading{LivesHelper::MAX_LIVES() * 100 + LivesHelper::Lives(), LivesHelper::GetTimeToNextLives()};
     }},
    {"the no-ads day", TimeSpan::FromDays(1), [](Player&) { Grant(TypeGift::REMOVE_ADS, 1); },
     [](Player&) {
         return Reading{Save().IsNoAds(), Save().GetNoAdsLeft()};
     }},
    {"a VIP pack", TimeSpan::FromDays(3), [](Player&) { Grant(TypeGift::REMOVE_ADS, 3); },
     [](Player&) {
         return Reading{Save().IsVipUser(), Save().GetVipPackLeft(IdPack::VIP_3)};
     }},
    {"the auto break-off bonus", TimeSpan::FromHours(2), [](Player&) { Grant(TypeGift::AUTO_BREAK_OFF, 2.0 / 24); },
     [](Player&) {
         return Reading{Save().IsAutoBreakOff(), Save().GetAutoBreakOffLeft()};
     }},
    {"the piggy bank's wait", TimeSpan::FromDays(3),
     [](Player&) {
         PiggyDataController::SetPigLevel(2);
         PiggyDataController::Instance()->AddBankValue(1e9f);
     },
     [](Player& player) {
         player.Run(1);
         const PiggyDataController& bank = *PiggyDataController::Instance();
         const int64_t held = bank.IsExpiring() ? static_cast<int64_t>(bank.GetCurrentBankValue()) : -1;
         return Reading{held, TimeSpan::FromDays(3) - TimeSpan::FromSeconds(bank.timeSecondLeft)};
     }},
    {"the race's wait", TimeSpan::FromSeconds(Race::kWaitSeconds),
     [](Player&) { Race::SetTimeFinishRace(DateTime::UtcNow()); },
     [](Player&) {
         return Reading{0, TimeSpan::FromSeconds(Race::SecondsToWait())};
     }},
    {"a running race", TimeSpan::FromSeconds(Race::kRaceSeconds),
     [](Player&) { Race::SetTimeStartRace(DateTime::UtcNow()); },
     [](Player&) {
         return Reading{Race::CheckEndRace(), TimeSpan::FromSeconds(Race::kRaceSeconds - Race::SecondsSinceStart())};
     }},
    {"the harvest quests' window", TimeSpan::FromDays(150), [](Player&) {},
     [](Player&) {
         const auto& event = Nimbrel::Event::Solo::EventSoloData::ThanksGiving();
         // Read as the lobby's button reads it.
         const std::string text = event.TimeLeftText();
         return Reading{0, TimeSpan::FromDays(std::stoi(text))};
     }},
    {"the flash sale's refresh", TimeSpan::FromDays(1), [](Player&) {},
     [](Player& player) {
         return Reading{0, FlashSaleCountdown(player)};
     }},
    {"the daily reward, taken today", TimeSpan::FromDays(1), [](Player&) { DailyReward().SetReceiveDailyReward(); },
     [](Player&) {
         return Reading{DailyReward().GetDailyRewardState() == DailyRewardState::Available,
                        DailyReward().GetTimeRemain()};
     }},
};

void ExpectSound(const Reading& reading, const Reading& first, const Count& count) {
    EXPECT_EQ(reading.held, first.held) << "something held was taken away, or given";
    EXPECT_GE(reading.left.TotalSeconds(), 0);
    EXPECT_LE(reading.left.TotalSeconds(), count.period.TotalSeconds()) << "the countdown reads more than its period";
}

// The clock set back by a minute, an hour, a day and a year, across a start too, and then forward again: nothing that
// is held goes, and no countdown reads more than its period.
TEST(Clock, SetBackItTakesNothingAwayAndNoCountdownGrows) {
    for (const Count& count : kCounts) {
        SCOPED_TRACE(count.name);
        Player player({.utcNow = kNow});
        TurnEverythingOn(player);
        player.SetRemote("live_dictionary", R"({"level_active_live": 1})");
        player.StartAtStage(31);
        count.begin(player);
        const Reading first = count.read(player);
        ExpectSound(first, first, count);
        for (const double back : {kMinute, kHour, kDay, kYear}) {
            SCOPED_TRACE(fmt::format("{} s back", back));
            player.Skip(-back);
            player.Run(0.2f);
            ExpectSound(count.read(player), first, count);
            player.Relaunch();
            player.ReturnToLobby();
            ExpectSound(count.read(player), first, count);
            player.Skip(back);
            player.Run(0.2f);
            const Reading again = count.read(player);
            ExpectSound(again, first, count);
            // Only the seconds that really passed have gone.
            EXPECT_LE(again.left.TotalSeconds(), first.left.TotalSeconds());
            EXPECT_GE(again.left.TotalSeconds(), first.left.TotalSeconds() - 120) << "set forward again, it lost time";
        }
    }
}

// An event that starts after now is not open, whatever the clock did: its button that was shown goes, and opens
// nothing; with lives held, play starts a level and sells none.
TEST(Clock, SetBackBeforeAnEventItIsClosedAndPlayStartsALevel) {
    Player player({.utcNow = kNow});
    TurnEverythingOn(player);
    player.SetRemote("live_dictionary", R"({"level_active_live": 1})");
    player.SetPref("GOLD", 1000);
    player.StartAtStage(31);
    LivesHelper::SetLives(9);
    ASSERT_TRUE(player.CanTap("ThanksGivingButton.m_button"));
    player.SkipDays(-365);
    player.Run(0.2f);
    if (player.CanTap("ThanksGivingButton.m_button")) player.Tap("ThanksGivingButton.m_button");
    player.Run(1);
    EXPECT_FALSE(player.Shows("UIThanksGiving"));
    EXPECT_FALSE(player.CanTap("ThanksGivingButton.m_button"));
    player.WaitAndTap("UiMainLobby.btnHide");
    player.Until("IN_GAME");
    EXPECT_FALSE(player.Shows("PopupRefillLife"));
    EXPECT_EQ(player.Pref<int>("GOLD"), 1000);
}

}  // namespace
