// Every countdown that the game shows, each with the form in which it writes the time left. The forms differ from one
// countdown to the next, and each countdown keeps its own however its neighbours read: the race's button writes all
// three units where the feature buttons beside it write two, and the streak challenge's button pads them.
#pragma once

#include <string>

#include "platform/DateTime.h"
#include "platform/NamedEnum.h"

// "1h 0m 0s", "2m 5s", "9s": unpadded, all three units from an hour on.
//   RaceButton: the lobby's race button, through the race and through the wait after it.
// "01h 00m 00s", "02m 05s", "09s": Helper::GetTimeString of whole seconds.
//   RacePanel, StreakChallengeButton, StreakChallengePopup, DailyQuests, WinStreakBonus (the running bonus on the win
//   streak's sale), FreeVideo (the shop's free gift), WeekendSale.
// "2d 3h", "1d", "2h 3m", "2m 5s", "9s": the two largest units, Helper::GetTimeString of a span, however many the
//   days ("4749d 11h").
//   DailyReward, MonthlyReward, BattlePassSeason (the pass's button, screen and premium popup), EndlessOffersScreen,
//   SoloEvent (every solo event's lobby button or bar, and its screen), BlackFriday (its button and screen),
//   BigFeatureSale, NoAdsLeft (the no-ads popup and the shop's line).
// EndlessOffersButton: as BlackFriday above one day; from one day down it counts the seconds, as RacePanel.
// "02d 03h", "01h 02m 03s", "00h 00m 09s": Helper::GetTimeStringFull.
//   FlashSale, BlackFridayRefresh.
// "2d 3h", "1d 0h", "2h 3m", "2m 5s", "9s": TimedPack, the timed no-ads and VIP packs' cards.
// "72h 0m", "2m 5s", "9s": PiggyBankReset, the wait of a full bank, in hours beyond a day.
// "Unlock in 5h 3m" up to a day, "Open in 2d 3h" beyond: ThanksgivingStageUnlock, a locked stage's tab.
// "29:59", "01:00:00", "1d 2h": NextLife and Immortal, the lives' badge and notice. The next life's "mm:ss" keeps its
//   hours when a life takes an hour or more to charge, as the immortal period's does.
// "02:14", "60:00": LevelClock, the level's time limit, in minutes however many.
NAMED_ENUM(Countdown, RaceButton, RacePanel, StreakChallengeButton, StreakChallengePopup, DailyQuests, WinStreakBonus,
           FreeVideo, WeekendSale, DailyReward, MonthlyReward, BattlePassSeason, EndlessOffersScreen, SoloEvent,
           BlackFriday, BigFeatureSale, NoAdsLeft, EndlessOffersButton, FlashSale, BlackFridayRefresh, TimedPack,
           PiggyBankReset, ThanksgivingStageUnlock, NextLife, Immortal, LevelClock);

// In the countdown's own form. Whole seconds are truncated toward zero.
std::string CountdownText(Countdown countdown, TimeSpan left);
std::string CountdownText(Countdown countdown, int seconds);
