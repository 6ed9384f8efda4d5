// events.jsonl in the data folder: one line for everything that would have left the machine.
#pragma once

#include <deque>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/Json.h"

namespace platform {

class Journal {
public:
    // At this size the file becomes events.old.jsonl, and a new one begins.
    static constexpr uintmax_t kLargestFile = 1 << 20;

    explicit Journal(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void Write(std::string_view service, std::string_view name, const Json& parameters = Json::Object()) const;
    // Also kept for TakeEvents.
    void WriteEvent(std::string_view service, std::string_view name, const Json& parameters);
    // The analytics and attribution events since the last call, each {"name": ..., "params": {...}}.
    std::vector<Json> TakeEvents();

private:
    std::filesystem::path folder_;
    std::deque<Json> events_;
};

}  // namespace platform
