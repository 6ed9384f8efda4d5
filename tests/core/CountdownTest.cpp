#include <gmock/gmock.h>

#include <array>
#include <map>

#include "core/Countdown.h"
#include "liveops/events/EventMoves.h"
#include "liveops/events/race/RaceHelper.h"
#include "liveops/events/streak_challenge/LiveopsChallengeHelper.h"
#include "playtest/Player.h"

namespace {

constexpr int kDay = 24 * 3600;
// 0 s, 59 s, an hour, 12 hours, a day and 30 days left.
constexpr std::array kLeft{0, 59, 3600, 12 * 3600, kDay, 30 * kDay};
using Texts = std::array<const char*, kLeft.size()>;

}  // namespace

TEST(Countdown, EachCountdownWritesTheTimeLeftInItsOwnForm) {
    using enum Countdown;
    struct Form {
        std::vector<Countdown> countdowns;
        Texts texts;
    };
    const Form forms[] = {
        {{RaceButton}, {"0s", "59s", "1h 0m 0s", "12h 0m 0s", "24h 0m 0s", "720h 0m 0s"}},
        {{RacePanel, StreakChallengeButton, StreakChallengePopup, DailyQuests, WinStreakBonus, FreeVideo, WeekendSale},
         {"00s", "59s", "01h 00m 00s", "12h 00m 00s", "24h 00m 00s", "720h 00m 00s"}},
        {{DailyReward, MonthlyReward, BattlePassSeason, EndlessOffersScreen, SoloEvent, BlackFriday, BigFeatureSale,
          NoAdsLeft},
         {"0s", "59s", "1h 0m", "12h 0m", "1d", "30d"}},
        {{EndlessOffersButton}, {"00s", "59s", "01h 00m 00s", "12h 00m 00s", "24h 00m 00s", "30d"}},
        {{FlashSale, BlackFridayRefresh},
         {"00h 00m 00s", "00h 00m 59s", "01h 00m 00s", "12h 00m 00s", "01d 00h", "30d 00h"}},
        {{TimedPack}, {"0s", "59s", "1h 0m", "12h 0m", "1d 0h", "30d 0h"}},
        {{PiggyBankReset}, {"0s", "59s", "1h 0m", "12h 0m", "24h 0m", "720h 0m"}},
        {{ThanksgivingStageUnlock},
         {"Unlock in 0h 0m", "Unlock in 0h 0m", "Unlock in 1h 0m", "Unlock in 12h 0m", "Unlock in 24h 0m",
          "Open in 30d 0h"}},
        {{NextLife, Immortal}, {"00:00", "00:59", "01:00:00", "12:00:00", "1d", "30d"}},
        {{LevelClock}, {"00:00", "00:59", "60:00", "720:00", "1440:00", "43200:00"}},
    };
    // The thanksgiving tab's text is the player's language's.
    Player player;
    player.Launch();

    std::map<Countdown, int> rows;
    for (const auto& [countdowns, texts] : forms) {
        for (const Countdown countdown : countdowns) {
            ++rows[countdown];
            for (size_t i = 0; i < kLeft.size(); ++i)
                EXPECT_EQ(CountdownText(countdown, kLeft[i]), texts[i]) << EnumName(countdown) << ", " << kLeft[i];
        }
    }
    for (const Countdown countdown : EnumValues<Countdown>())
        EXPECT_EQ(rows[countdown], 1) << EnumName(countdown) << " has one form";
}

// The lobby's race and streak challenge buttons read in their own forms, not in those of the buttons beside them: the
// race's wait, and the time to UTC midnight, each above an hour, as the player sees them.
TEST(Countdown, TheRaceAndTheStreakChallengeButtonsCountInTheirOwnForms) {
    namespace RaceHelper = Nimbrel::Challenge::Race::RaceHelper;
    Player player;
    player.SetPref("DisplayStage", 31);
    OpenQuietLobby(player);
    player.Tap("BtnRace.m_button");
    player.WaitAndTap("UIRace.BtnJoin");
    player.Skip(RaceHelper::kRaceSeconds);
    OpenQuietLobby(player);
    player.WaitAndTap("PanelFinish.BtnEnd");
    player.Skip(25 * 60 + 7);
    OpenQuietLobby(player);

    const int waitLeft = RaceHelper::SecondsToWait();
    const int dayLeft = Nimbrel::Challenge::Streak::LiveopsChallengeHelper::GetTimeLeft();
    EXPECT_GT(waitLeft, 3600);
    EXPECT_GT(dayLeft, 3600);
    const auto texts = player.Texts();
    // The race's button counts its own seconds from the moment the lobby set it up.
    const auto seen = [&](Countdown countdown, int left) {
        return std::ranges::any_of(std::array{left - 1, left, left + 1}, [&](int near) {
            return std::ranges::find(texts, CountdownText(countdown, near)) != texts.end();
        });
    };
    EXPECT_TRUE(seen(Countdown::RaceButton, waitLeft)) << testing::PrintToString(texts);
    EXPECT_TRUE(seen(Countdown::StreakChallengeButton, dayLeft)) << testing::PrintToString(texts);
}
