// Where the game is, which kind of level it plays, and how that level ended.
#pragma once

#include "platform/NamedEnum.h"

NAMED_ENUM(GameState, LOBBY, PRE_START_GAME, REVIVE, IN_GAME, END_GAME, SHOW_ROLE, CHOOSE_ROLE, MID_GAME);
NAMED_ENUM(GameMode, Campain, Challenge, Daily);
NAMED_ENUM(LevelResult, NotDecided, Win, Lose);
