// What the sales' countdowns share.
#pragma once

#include <algorithm>

#include "engine/scene/Time.h"
#include "platform/DateTime.h"

namespace SaleClock {

// Countdowns are rewritten on these frames only: about ten times a second, and about once.
inline bool IsCountdownFrame() {
    return Time::FrameCount() % 6 == 2;
}
inline bool IsSecondFrame() {
    return Time::FrameCount() % 60 == 0;
}

// Stops at zero.
inline TimeSpan Until(DateTime end, DateTime now = DateTime::Now()) {
    return std::max(end - now, TimeSpan());
}

}  // namespace SaleClock
