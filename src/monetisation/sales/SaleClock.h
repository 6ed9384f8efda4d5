// What the sales' countdowns share.
#pragma once

#include "engine/scene/Time.h"
#include "platform/Elapsed.h"

namespace SaleClock {

// Countdowns are rewritten on these frames only: about ten times a second, and about once.
inline bool IsCountdownFrame() {
    return Time::FrameCount() % 6 == 2;
}
inline bool IsSecondFrame() {
    return Time::FrameCount() % 60 == 0;
}

// Left until a date that a remote value names. Stops at zero.
inline TimeSpan Until(DateTime end, DateTime now = DateTime::Now()) {
    return Elapsed::Since(now, end);
}

// Left of a wait of `length` that ends at a stored moment `end`: from its length, also with the clock set back, down to
// zero.
inline TimeSpan Until(DateTime end, TimeSpan length, DateTime now = DateTime::Now()) {
    return Elapsed::Until(end, length, now);
}

}  // namespace SaleClock
