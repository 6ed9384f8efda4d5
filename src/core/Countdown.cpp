/*
 * Turns the time left on a countdown into its text. CountdownText switches on the countdown and
 * hands the span to a form written here or to one of Helper's, and the overload for seconds wraps
 * them in a span and takes the same path. Nothing is kept between calls, so the countdown and the
 * time left alone choose the form.
 */
#include "core/Countdown.h"

#include <stdexcept>

#include "core/Helper.h"
#include "ui/localization/LocalizationHelper.h"

namespace {

// Hours are not carried into days: 90061 seconds give "25h 1m 1s".
std::string AllThreeUnits(int seconds) {
    const int hours = seconds / 3600;
    const int minutes = seconds % 3600 / 60;
    if (hours != 0) return fmt::format("{}h {}m {}s", hours, minutes, seconds % 60);
    if (minutes != 0) return fmt::format("{}m {}s", minutes, seconds % 60);
    return fmt::format("{}s", seconds % 60);
}

// Keeps a zero hour beside the days, "2d 0h", where Helper::GetTimeString would write "2d".
std::string DaysAndHours(TimeSpan left) {
    return left.Days() > 0 ? fmt::format("{}d {}h", left.Days(), left.Hours()) : Helper::GetTimeString(left);
}

std::string HoursBeyondADay(TimeSpan left) {
    // Taken from the whole seconds because Hours() starts again with each day: three days are
    // 259200 / 3600 = 72 hours.
    const int hours = left.WholeSeconds() / 3600;
    return hours > 0 ? fmt::format("{}h {}m", hours, left.Minutes()) : Helper::GetTimeString(left);
}

std::string UnlockIn(TimeSpan left) {
    using LocalizationHelper::Format;
    // Exactly one day still takes this branch. TotalHours() gives 24 there, where Hours() would
    // give 0.
    return left.TotalDays() <= 1 ? Format("Thanksgiving/UnlockIn", static_cast<int>(left.TotalHours()), left.Minutes())
                                 : Format("Thanksgiving/OpenIn", left.Days(), left.Hours());
}

std::string Clock(TimeSpan left) {
    return left.Days() > 0 ? Helper::GetTimeString(left)
                           : Helper::FormatTime(left.Hours(), left.Minutes(), left.Seconds(), false);
}

std::string Minutes(TimeSpan left) {
    const int seconds = left.WholeSeconds();
    // The width of two is a minimum, so 6000 seconds give "100:00".
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace

std::string CountdownText(Countdown countdown, TimeSpan left) {
    using enum Countdown;
    switch (countdown) {
        case RaceButton: return AllThreeUnits(left.WholeSeconds());
        case RacePanel:
        case StreakChallengeButton:
        case StreakChallengePopup:
        case DailyQuests:
        case WinStreakBonus:
        case FreeVideo:
        // The argument's type picks the form: whole seconds choose the padded overload, "02m 05s",
        // and a span the unpadded one, "2m 5s".
        case WeekendSale: return Helper::GetTimeString(left.WholeSeconds());
        case DailyReward:
        case MonthlyReward:
        case BattlePassSeason:
        case EndlessOffersScreen:
        case SoloEvent:
        case BlackFriday:
        case BigFeatureSale:
        case NoAdsLeft: return Helper::GetTimeString(left);
        case EndlessOffersButton:
            // Exactly one day reads "24h 00m 00s", and a second more reads "1d".
            return left <= TimeSpan::FromDays(1) ? Helper::GetTimeString(left.WholeSeconds())
                                                 : Helper::GetTimeString(left);
        case FlashSale:
        case BlackFridayRefresh: return Helper::GetTimeStringFull(left);
        case TimedPack: return DaysAndHours(left);
        case PiggyBankReset: return HoursBeyondADay(left);
        case ThanksgivingStageUnlock: return UnlockIn(left);
        case NextLife:
        case Immortal: return Clock(left);
        case LevelClock: return Minutes(left);
    }
    // Each enumerator returns above, so only a number cast to Countdown that names none gets here.
    // A new enumerator needs its own case, or it ends here too.
    throw std::invalid_argument(fmt::format("no countdown {}", static_cast<int>(countdown)));
}

std::string CountdownText(Countdown countdown, int seconds) {
    return CountdownText(countdown, TimeSpan::FromSeconds(seconds));
}
