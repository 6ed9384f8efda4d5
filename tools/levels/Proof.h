// Plays a board by taps in the real game, to prove what the campaign promises of it.
#pragma once

#include "levels/Campaign.h"

namespace levels {

// Untouched, nothing moves; the solution wins at a brisk pace in time for three stars, at a slow pace, and without
// the bar that the assist takes. Returns the seconds of the brisk game, or throws with what failed.
float Prove(const LevelData& level, const Booking& booking);

}  // namespace levels
