// The chain of chests along the stage map, and the player's saved place in it.
#pragma once

#include <vector>

#include "progress/rewards/InfoPackage.h"

namespace Nimbrel::Reward::EndLevel {

struct EndLevelDataItem {
    // In stages from the chest before.
    int Length = 0;
    InfoPackage Reward;
};

struct EndLevelChestData {
    // After the last, the chain starts again.
    std::vector<EndLevelDataItem> Datas;

    static const EndLevelChestData& Get();

    // The chest that the player is heading for.
    int CurrentIndex() const;
    const EndLevelDataItem& Current() const { return Datas[CurrentIndex()]; }
    bool IsMilestoneReached() const;
};

namespace EndLevelChestHelper {

int GetCurrentMilestoneId();
void SetCurrentMilstoneId(int index);
int GetCurrentMilestoneStartLevel();
void SetCurrentMilestoneStartLevel(int level);
int GetLastTimeOpenProgress();
void SetLastTimeOpenProgress(int progress);
// The stages passed since the milestone began.
int Progress();

}  // namespace EndLevelChestHelper
}  // namespace Nimbrel::Reward::EndLevel
