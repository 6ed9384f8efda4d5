// The tabs of the lobby's task bar, left to right.
#pragma once

#include "platform/NamedEnum.h"

namespace Nimbrel::Lobby::Taskbar {
NAMED_ENUM(TaskType, DailyChallenge, ShopIAP, Lobby, ShopSkin, Ranking);
}
