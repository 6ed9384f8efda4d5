// Time counted from stored moments by a wall clock that the player can set either way. A clock behind a stored moment
// counts no time since it, never negative time, and a wait or a period read off a moment never reads longer than its
// length: set back, a countdown stands at its whole length; set forward again, it goes on from where it stood.
#pragma once

#include <algorithm>

#include "platform/DateTime.h"

namespace Elapsed {

// From `since` to `now`, or nothing while the clock reads earlier.
inline TimeSpan Since(DateTime since, DateTime now) {
    return std::max(now - since, TimeSpan());
}

// What is left of a stretch of `length` that began at `since`: from its length down to zero.
inline TimeSpan LeftOf(DateTime since, TimeSpan length, DateTime now) {
    return std::clamp(length - Since(since, now), TimeSpan(), std::max(length, TimeSpan()));
}

// What is left of a stretch of `length` that ends at `end`.
inline TimeSpan Until(DateTime end, TimeSpan length, DateTime now) {
    return LeftOf(end - length, length, now);
}

}  // namespace Elapsed
