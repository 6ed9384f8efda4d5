#include "core/save/GrantedPeriod.h"

#include <algorithm>

#include "platform/Elapsed.h"
#include "platform/Prefs.h"

namespace GrantedPeriod {

DateTime Extend(std::string_view fromKey, DateTime end, TimeSpan length) {
    const DateTime now = DateTime::UtcNow();
    // A period still running goes on from where it ran from, also when the clock reads earlier than that.
    if (!fromKey.empty()) Prefs::SetMoment(fromKey, end > now ? Prefs::GetMoment(fromKey).value_or(now) : now);
    return std::max(end, now) + length;
}

TimeSpan Left(std::string_view fromKey, DateTime end) {
    const DateTime now = DateTime::UtcNow();
    // Saves from before the moment was kept count from now.
    const DateTime from = std::min(Prefs::GetMoment(fromKey).value_or(now), end);
    return Elapsed::Until(end, end - from, now);
}

}  // namespace GrantedPeriod
