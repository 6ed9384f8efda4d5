/*
 * Walks the player through a repeating chain of chests. Prefs holds the current chest's index and
 * the stage where its stretch began, and progress is the displayed stage less that start. When a
 * hard stage has just been passed and the stretch is long enough, the chest's reward is owed under
 * one placement and the next stretch begins. Taking the owed chest settles it.
 */
#include "liveops/rewards/end_level/EndLevelChestData.h"

#include <algorithm>

#include "core/flow/StageData.h"
#include "engine/scene/PerRun.h"
#include "platform/Prefs.h"
#include "progress/rewards/OwedRewards.h"

namespace Nimbrel::Reward::EndLevel {
namespace {

constexpr char kMilestoneId[] = "end_level_chest_milstone_id";
constexpr char kMilestoneStart[] = "end_level_chest_milestone_start";
constexpr char kLastProgress[] = "end_level_chest_last_progress";
constexpr char kPlacement[] = "end_level_chest";

struct LoadedChests : EndLevelChestData {
    LoadedChests() {
        const Json table = Json::LoadAsset("tables/end_level_chests.json");
        for (const Json& row : table.Items())
            Datas.push_back({row["Length"].AsInt(), InfoPackage::FromJson(row["Reward"])});
        // CurrentIndex takes a remainder by the size, so an empty table has to stop here.
        if (Datas.empty()) table.Fail("needs at least one chest");
    }
};

}  // namespace

const EndLevelChestData& EndLevelChestData::Get() {
    return PerRun<LoadedChests>();
}

int EndLevelChestData::CurrentIndex() const {
    // Keeps a saved id within the table even if the table has shrunk: with 4 chests an id of 5
    // gives 1, and a negative one gives 0.
    return std::max(0, EndLevelChestHelper::GetCurrentMilestoneId()) % static_cast<int>(Datas.size());
}

bool EndLevelChestData::IsMilestoneReached() const {
    return EndLevelChestHelper::Progress() >= Current().Length;
}

namespace EndLevelChestHelper {

int GetCurrentMilestoneId() {
    return Prefs::GetInt(kMilestoneId);
}

void SetCurrentMilstoneId(int index) {
    Prefs::SetInt(kMilestoneId, index);
}

int GetCurrentMilestoneStartLevel() {
    return Prefs::GetInt(kMilestoneStart, 1);
}

void SetCurrentMilestoneStartLevel(int level) {
    Prefs::SetInt(kMilestoneStart, level);
}

int GetLastTimeOpenProgress() {
    return Prefs::GetInt(kLastProgress);
}

void SetLastTimeOpenProgress(int progress) {
    Prefs::SetInt(kLastProgress, progress);
}

int Progress() {
    return StageData::DisplayStage() - std::max(1, GetCurrentMilestoneStartLevel());
}

void EarnReachedChest() {
    const EndLevelChestData& chests = EndLevelChestData::Get();
    // The chests stand on the hard stages.
    if (!StageData::IsHardStageNumber(StageData::DisplayStage() - 1) || !chests.IsMilestoneReached()) return;
    // One that is still closed stays owed beside it.
    OwedRewards::Owe(kPlacement, TakeOwedChest().value_or(InfoPackage()) + chests.Current().Reward);
    // The reward is read above, before the id moves on, because Current follows the saved id.
    // Progress is 0 again from here, so a repeat call on this stage earns nothing while the next
    // Length is positive.
    SetCurrentMilestoneStartLevel(StageData::DisplayStage());
    SetCurrentMilstoneId((chests.CurrentIndex() + 1) % static_cast<int>(chests.Datas.size()));
}

bool IsChestOwed() {
    return OwedRewards::IsOwed(kPlacement);
}

std::optional<InfoPackage> TakeOwedChest() {
    return OwedRewards::Take(kPlacement);
}

}  // namespace EndLevelChestHelper
}  // namespace Nimbrel::Reward::EndLevel
