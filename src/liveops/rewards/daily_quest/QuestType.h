// The kinds of action that a daily quest can count.
#pragma once

#include "platform/NamedEnum.h"

namespace Nimbrel::Reward::DailyQuest {

NAMED_ENUM(QuestType, OTHER, CAMPAIGN, BOOSTER, ADS, LUCKYWHEEL, GACHA, DAILY_CHALLENGE, COMBODASH, LOGIN,
           CONSECUTIVE_WIN);

}  // namespace Nimbrel::Reward::DailyQuest
