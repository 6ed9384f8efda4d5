/*
 * Keeps one saved map from placement to reward, which each function loads anew, so no copy in
 * memory can go stale. Owe adds an entry, Take and Settle remove it, and PayAll empties the map.
 */
#include "progress/rewards/OwedRewards.h"

#include <map>

#include "core/flow/GameManager.h"
#include "platform/Prefs.h"
#include "progress/rewards/DataChest.h"
#include "ui/shell/UiController.h"

namespace OwedRewards {
namespace {

using ByPlacement = std::map<std::string, InfoPackage>;

constexpr char kKey[] = "OwedRewards";

ByPlacement Load() {
    return Prefs::GetRecord<ByPlacement>(kKey).value_or(ByPlacement());
}

// An empty map removes the key, which Load reads back as an empty map.
void Save(const ByPlacement& owed) {
    owed.empty() ? Prefs::DeleteKey(kKey) : Prefs::SetRecord(kKey, owed);
}

}  // namespace

void Owe(const std::string& placement, const InfoPackage& reward) {
    ByPlacement owed = Load();
    owed[placement] = reward;
    Save(owed);
}

void Settle(const std::string& placement) {
    Take(placement);
}

bool IsOwed(const std::string& placement) {
    return Load().contains(placement);
}

std::optional<InfoPackage> Take(const std::string& placement) {
    ByPlacement owed = Load();
    const auto found = owed.find(placement);
    if (found == owed.end()) return std::nullopt;
    InfoPackage reward = std::move(found->second);
    owed.erase(found);
    Save(owed);
    return reward;
}

void PayAll() {
    const ByPlacement owed = Load();
    if (owed.empty()) return;
    // The record is cleared before anything is granted, so these rewards can't be paid a second
    // time from it. The loop runs over the copy loaded above.
    Save({});
    InfoPackage all;
    for (const auto& [placement, reward] : owed) {
        DataChest::ClaimChest(reward, placement);
        all = all + reward;
    }
    GameManager::Instance()->uiController->OpenPopupOpenChest(all, false);
}

}  // namespace OwedRewards
