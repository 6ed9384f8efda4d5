// What a seasonal quest counts: the first argument of the dynamic event "event_increase_quest".
#pragma once

#include "platform/NamedEnum.h"

NAMED_ENUM(ThanksGivingQuestType, BOOSTER, CAMPAIGN, DAILY_CHALLENGE, COMBODASH, LUCKY_WHEEL, GACHA, COLLECT_SCREWS,
           RACE);
