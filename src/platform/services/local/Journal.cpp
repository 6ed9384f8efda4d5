/*
 * Appends reports to a file as JSON lines; WriteEvent goes through Write and also queues the event
 * in memory, where it waits until TakeEvents empties the queue.
 */
#include "platform/services/local/Journal.h"

#include "platform/Device.h"
#include "platform/Files.h"

namespace platform {
namespace {

// In a real run nobody takes them.
constexpr size_t kMostEventsKept = 5000;

}  // namespace

void Journal::Write(std::string_view service, std::string_view name, const Json& parameters) const {
    if (Device::RunWasKilled()) return;
    const auto path = folder_ / "events.jsonl";
    std::error_code error;
    // For a missing file the size comes back as the largest number there is, with `error` set, so
    // without the second test the first write would try a rename.
    if (std::filesystem::file_size(path, error) >= kLargestFile && !error) {
        std::filesystem::rename(path, folder_ / "events.old.jsonl", error);
    }
    const std::string time = DateTime::UtcNow().ToString("yyyy-MM-ddTHH:mm:ssZ");
    // Like any report, it is dropped if it cannot be written.
    Files::Append(
        path,
        Json::Object({{"time", time}, {"service", service}, {"name", name}, {"params", parameters}}).Dump() + '\n');
}

void Journal::WriteEvent(std::string_view service, std::string_view name, const Json& parameters) {
    const Json object = parameters.IsNull() ? Json::Object() : parameters;
    Write(service, name, object);
    // Event 5001 pushes out the oldest, so the queue never grows past the limit.
    if (events_.size() == kMostEventsKept) events_.pop_front();
    events_.push_back(Json::Object({{"name", name}, {"params", object}}));
}

std::vector<Json> Journal::TakeEvents() {
    std::vector<Json> events(events_.begin(), events_.end());
    events_.clear();
    return events;
}

}  // namespace platform
