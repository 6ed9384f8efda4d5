// The chain of chests along the stage map, and the player's saved place in it.
#pragma once

#include <optional>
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
// In the frame that moves the campaign on past a hard stage. A chest that it reaches is owed from then on, and the next
// one's stretch begins: the map opens it, or the next start pays it if the game was closed before.
void EarnReachedChest();
bool IsChestOwed();
// For the map's chest as it opens: settles the chest owed, if one is, for the caller to grant in this frame.
std::optional<InfoPackage> TakeOwedChest();

}  // namespace EndLevelChestHelper
}  // namespace Nimbrel::Reward::EndLevel
