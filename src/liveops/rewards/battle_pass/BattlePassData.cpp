/*
 * Loads the table of milestones once and sums up what the player has reached but not claimed. The
 * reward getters share SumUnclaimed, which reads the saved milestone and claims through
 * BattlePassHelper, so their results change as rewards are claimed while the table stays the same.
 */
#include "liveops/rewards/battle_pass/BattlePassData.h"

#include <map>

#include "liveops/rewards/battle_pass/BattlePassHelper.h"
#include "platform/Json.h"

namespace Nimbrel::Reward::BattlePass {

namespace {

BattlePassData LoadTable() {
    const Json json = Json::LoadAsset("tables/battle_pass.json");
    // The claim text has 50 places, one for each milestone, and LastMilestone needs at least one
    // entry to give a valid index.
    if (json.Size() < 1 || json.Size() > BattlePassHelper::kMostMilestones) json.Fail("expected 1 to 50 milestones");
    return {json.As<std::vector<ItemMilestoneData>>()};
}

InfoPackage SumUnclaimed(const BattlePassData& data, std::initializer_list<Track> tracks) {
    std::map<TypeGift, int> sums;
    // Milestone 0 is included, as it counts as reached from the start. With 100 gold unclaimed at
    // 0 and 50 at 1, the sum is 150.
    for (int i = 0; i <= BattlePassHelper::GetCurrentMilestone(); ++i) {
        for (const Track track : tracks) {
            if (BattlePassHelper::IsClaimed(i, track)) continue;
            const InfoPackage& reward = track == Track::Free ? data.Datas[i].FreeReward : data.Datas[i].PremiumReward;
            for (const DataElementGift& gift : reward.listRewardPack) sums[gift.type] += gift.amount;
        }
    }
    // Looking up a type that was never summed gives 0, which CreatePackage then drops.
    return BattlePassData::CreatePackage(sums[TypeGift::GOLD], sums[TypeGift::TOKEN], sums[TypeGift::SEMI_TOKEN]);
}

}  // namespace

void ItemMilestoneData::Fields(JsonFields& f) {
    f("Requirement", Requirement);
    f.Check(Requirement > 0, "Requirement", "must be positive");
    f.Required("FreeReward", FreeReward);
    f.Required("PremiumReward", PremiumReward);
}

const BattlePassData& BattlePassData::Get() {
    static const BattlePassData data = LoadTable();
    return data;
}

InfoPackage BattlePassData::GetAllClaimableFreeReward() const {
    return SumUnclaimed(*this, {Track::Free});
}

InfoPackage BattlePassData::GetAllClaimablePremiumReward() const {
    return SumUnclaimed(*this, {Track::Premium});
}

InfoPackage BattlePassData::GetAllClaimableReward() const {
    return SumUnclaimed(*this, {Track::Free, Track::Premium});
}

bool BattlePassData::HasClaimableReward() const {
    // Without the premium pass, waiting premium rewards do not count here.
    const bool isPremium = BattlePassHelper::GetUnlockPremiumPath();
    return !(isPremium ? GetAllClaimableReward() : GetAllClaimableFreeReward()).listRewardPack.empty();
}

InfoPackage BattlePassData::CreatePackage(int gold, int ticket, int semiTicket) {
    auto pack =
        InfoPackage::Of({{TypeGift::GOLD, gold}, {TypeGift::TOKEN, ticket}, {TypeGift::SEMI_TOKEN, semiTicket}});
    std::erase_if(pack.listRewardPack, [](const DataElementGift& gift) { return gift.amount <= 0; });
    return pack;
}

}  // namespace Nimbrel::Reward::BattlePass
