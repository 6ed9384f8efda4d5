// How a level is being left; kept in Statistic::stateQuitLevel for the warning about the win streak.
#pragma once

enum class StateQuitGame { TimeOut, Stuck, Quit };
