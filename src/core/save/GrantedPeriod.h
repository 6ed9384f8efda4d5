// A period that grants lengthen, such as no ads or unlimited lives. Its end stays where it always was kept; beside it
// is kept the moment from which the period last ran, so that a clock set back reads no more than the time it had.
#pragma once

#include <string_view>

#include "platform/DateTime.h"

namespace GrantedPeriod {

// Where each period keeps the moment it runs from.
inline constexpr char kNoAds[] = "ExpireADFrom";
inline constexpr char kTimeBonus[] = "time_bonus_from";
inline constexpr char kAutoBreakOff[] = "auto_break_off_from";
inline constexpr char kImmortal[] = "lives_immortal_from";

// The end of the period that ends at `end` (in UTC) once `length` is added: a period that has run out starts again now.
// An empty key keeps no moment, for a period that shows no countdown.
DateTime Extend(std::string_view fromKey, DateTime end, TimeSpan length);
// Left of the period that ends at `end`: no more than from the moment it last ran from, and never below zero.
TimeSpan Left(std::string_view fromKey, DateTime end);

}  // namespace GrantedPeriod
