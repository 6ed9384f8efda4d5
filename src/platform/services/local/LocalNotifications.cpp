/*
 * Keeps pending notifications in memory, with a copy in a file. The constructor loads the file,
 * Send and Cancel change the list and save it, and TakeDue hands over one due entry per call, the
 * earliest first. TakeDue removes through Cancel, so taking an entry also saves.
 */
#include "platform/services/local/LocalNotifications.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/Json.h"

namespace platform {

void LocalNotifications::Entry::Fields(JsonFields& f) {
    f("title", title);
    f("body", body);
    f.Required("deliveryTime", deliveryTime);
    f("badgeNumber", badgeNumber);
    f("reschedule", reschedule);
}

LocalNotifications::LocalNotifications(const std::filesystem::path& folder, DateTime now)
    : path_(folder / "notifications.json") {
    Files::SetAsideIfNoFile(path_);
    const auto text = Files::Read(path_);
    if (!text) return;
    const auto entries = Json::TryReadItems<Entry>(*text, path_.filename().string());
    if (!entries) Files::MoveAside(path_);
    pending_ = entries.value_or(pending_);
    // A rescheduled entry stays although its time has passed, and TakeDue then returns it as due.
    std::erase_if(pending_, [&](const Entry& entry) { return entry.deliveryTime <= now && !entry.reschedule; });
    // Fields leaves the handle out of the file, so a handle from an earlier run must not be used:
    // two loaded entries become 1 and 2.
    for (Entry& entry : pending_) entry.handle = ++lastHandle_;
}

NotificationService::Handle LocalNotifications::Send(const Notification& notification) {
    std::erase_if(pending_,
                  [&](const Entry& e) { return e.title == notification.title && e.body == notification.body; });
    pending_.push_back({notification, ++lastHandle_});
    Save();
    return lastHandle_;
}

void LocalNotifications::Cancel(Handle handle) {
    if (std::erase_if(pending_, [&](const Entry& entry) { return entry.handle == handle; })) Save();
}

std::optional<Notification> LocalNotifications::TakeDue() {
    const auto first = std::ranges::min_element(pending_, {}, &Entry::deliveryTime);
    if (first == pending_.end() || first->deliveryTime > DateTime::Now()) return std::nullopt;
    // A copy, because Cancel erases the element that `first` points to.
    const Entry due = *first;
    Cancel(due.handle);
    return due;
}

void LocalNotifications::Save() const {
    Files::Keep(path_, Json::From(pending_).Dump(2));
}

}  // namespace platform
