// The one-shot helps of a level. The _Gold kinds belong to the streak challenge, the Daily_ kinds to the daily one.
#pragma once

#include "platform/NamedEnum.h"

NAMED_ENUM(Booster, RemovePin, AddHole, Hint, Undo, Replay, ExtraTime, BreakOff, RemovePin_Gold, AddHole_Gold,
           Undo_Gold, Replay_Gold, ExtraTime_Gold, BreakOff_Gold, Daily_Swap, Daily_LightBulb);
