// The gold that the character game pays for each final rank.
#pragma once

#include <vector>

#include "platform/Json.h"

struct DataRewardLeaderBoard {
    std::vector<int> ListRewardGolds = Json::LoadAsset("tables/leaderboard_rewards.json").As<std::vector<int>>();
};
