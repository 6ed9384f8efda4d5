// The battle pass's milestones (assets/tables/battle_pass.json), and what the player has yet to claim of them.
#pragma once

#include <vector>

#include "progress/rewards/InfoPackage.h"

class JsonFields;

namespace Nimbrel::Reward::BattlePass {

struct ItemMilestoneData {
    // Screws from the milestone before.
    int Requirement = 0;
    InfoPackage FreeReward;
    InfoPackage PremiumReward;

    void Fields(JsonFields& f);
};

struct BattlePassData {
    // Every season starts with the first one reached.
    std::vector<ItemMilestoneData> Datas;

    static const BattlePassData& Get();
    int LastMilestone() const { return static_cast<int>(Datas.size()) - 1; }

    // The gold, tokens and semi-tokens of the rewards that are reached and not claimed; other gifts are left out.
    InfoPackage GetAllClaimableFreeReward() const;
    InfoPackage GetAllClaimablePremiumReward() const;
    InfoPackage GetAllClaimableReward() const;
    // Of the tracks that the player owns.
    bool HasClaimableReward() const;
    static InfoPackage CreatePackage(int gold, int ticket, int semiTicket);
};

}  // namespace Nimbrel::Reward::BattlePass
