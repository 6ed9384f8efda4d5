// Schedules the game's reminders. Scheduling a kind again moves it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "platform/NamedEnum.h"

// The value is also the kind's line in notification.csv.
NAMED_ENUM(Message, REPLAY, DAILY_REWARD, COMBO_DASH, CAMPAIGN_2, DAILY_CHALLENGE, CAMPAIGN_1_DAY, CAMPAIGN_15_MIN,
           CAMPAIGN_7_DAY, FULL_HEART);

namespace NotificationHelper {

using Arguments = std::vector<std::string>;

// `deliveryTime` is local. The arguments fill "{0}" and "{1}". It is scheduled at the start of the next frame.
void SendNotificationMessage(Message kind, DateTime deliveryTime, Arguments titleArguments = {},
                             Arguments bodyArguments = {}, std::optional<int> badgeNumber = {},
                             bool reschedule = false);

// After the player gave a level up: REPLAY in 15 minutes, with its arguments.
void SendReplayReminder();
// The same in half of the cases; in the others CAMPAIGN_15_MIN in 30 minutes.
void SendRandomQuitReminder();

}  // namespace NotificationHelper
