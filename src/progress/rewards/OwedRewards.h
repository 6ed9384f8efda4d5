// Rewards that the player has paid for or earned, and that a screen hands over only later: a wheel that still turns, a
// claim button that waits. They are saved, so that a game closed in between pays them at its next start.
#pragma once

#include <optional>
#include <string>

#include "progress/rewards/InfoPackage.h"

namespace OwedRewards {

// In the frame that takes the price. It replaces what was owed for that placement.
void Owe(const std::string& placement, const InfoPackage& reward);
// In the frame that grants the reward.
void Settle(const std::string& placement);
bool IsOwed(const std::string& placement);
// Settles what was owed for that placement and returns it, for the caller to grant in this frame.
std::optional<InfoPackage> Take(const std::string& placement);
// Grants and shows what the last run left owing.
void PayAll();

}  // namespace OwedRewards
