// The tabs of the lobby's task bar, left to right.
#pragma once

namespace Nimbrel::Lobby::Taskbar {
enum class TaskType { DailyChallenge, ShopIAP, Lobby, ShopSkin, Ranking };
}
