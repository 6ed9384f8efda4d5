// The UTC day, by which the quests, the login calendars and the streak challenge roll over.
#pragma once

#include <string>

#include "platform/DateTime.h"

namespace UtcDay {

inline constexpr int kSeconds = 24 * 60 * 60;

inline DateTime Midnight(int daysFromToday) {
    return DateTime::UtcNow().Date().AddDays(daysFromToday);
}

inline TimeSpan TimeLeft() {
    return Midnight(1) - DateTime::UtcNow();
}

// Rounded up, so never 0.
inline int SecondsLeft() {
    return kSeconds - DateTime::UtcNow().TimeOfDay().WholeSeconds();
}

// What a record of the day is stamped with: now, or the stored stamp where that is later, as after the clock was put
// back. A record never becomes one of an earlier day, which would make it stale again when the clock comes back.
inline std::string Restamp(const std::string& storedTime) {
    const DateTime now = DateTime::UtcNow();
    const auto stored = DateTime::Parse(storedTime);
    return (stored && *stored > now ? *stored : now).ToString();
}

// Whether today is later than the date of a stored time. True for a text that is no time.
inline bool IsAfter(const std::string& storedTime) {
    const auto time = DateTime::Parse(storedTime);
    return !time || time->Date() < Midnight(0);
}

}  // namespace UtcDay
