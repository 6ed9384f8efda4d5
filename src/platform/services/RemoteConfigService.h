// Values that can be changed from outside without a new build.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/DateTime.h"

struct FetchResult {
    enum class Status { Success, Failure, Throttled };

    Status status = Status::Success;
    DateTime fetchTime;
    DateTime throttledUntil;
};

class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    // Brings back the values that an earlier run activated.
    virtual void Initialize(std::function<void()> done) = 0;
    // The service may answer with what it fetched within `cacheExpiration`.
    virtual void Fetch(TimeSpan cacheExpiration, std::function<void(const FetchResult&)> done) = 0;
    // Puts the fetched values in force, for this run and the next.
    virtual void Activate(std::function<void()> done) = 0;

    // Every value is a text; nothing when the key is not in force.
    virtual std::optional<std::string> Find(const std::string& key) const = 0;
    // True for 1, true, t, yes, y and on, false for their opposites and the empty text; otherwise nothing.
    virtual std::optional<bool> FindBool(const std::string& key) const = 0;
};
