// Notifications that the device shows at a set time.
#pragma once

#include <optional>
#include <string>

#include "platform/DateTime.h"

struct Notification {
    std::string title;
    std::string body;
    // Local time.
    DateTime deliveryTime;
    std::optional<int> badgeNumber;
    // If its time passes while the game is closed, it is shown at the next start.
    bool reschedule = false;
};

class NotificationService {
public:
    using Handle = int64_t;

    virtual ~NotificationService() = default;

    virtual Handle Send(const Notification& notification) = 0;
    virtual void Cancel(Handle handle) = 0;
};
