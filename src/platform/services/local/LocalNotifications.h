// The notifications' stand-in: a pending list in notifications.json. app/standins shows those that fall due.
#pragma once

#include <filesystem>
#include <vector>

#include "platform/services/NotificationService.h"

class JsonFields;

namespace platform {

class LocalNotifications final : public NotificationService {
public:
    struct Entry : Notification {
        Handle handle = 0;
        void Fields(JsonFields& f);
    };

    // Those that fell due while the game was closed had nowhere to show, and are dropped.
    LocalNotifications(const std::filesystem::path& folder, DateTime now);

    // Replaces a pending one with the same words, or each start of the game would add its reminders again.
    Handle Send(const Notification& notification) override;
    void Cancel(Handle handle) override;

    const std::vector<Entry>& Pending() const { return pending_; }
    // Takes one whose time has come off the list.
    std::optional<Notification> TakeDue();
    // Writes the list whole, as each change does.
    void Save() const;

private:
    std::filesystem::path path_;
    std::vector<Entry> pending_;
    Handle lastHandle_ = 0;
};

}  // namespace platform
