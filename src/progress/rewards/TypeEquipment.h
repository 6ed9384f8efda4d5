// The skin collections, and the currencies that a single reward can be paid in.
#pragma once

#include "platform/NamedEnum.h"

NAMED_ENUM(TypeEquipment, BG, BOLT, PANEL, SKILL, COIN, TRAIL, TOKEN, SEMI_TOKEN, BAR_THEME);
