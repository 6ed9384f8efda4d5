// The remote configuration's stand-in: fetches from remote-config.json in the data folder.
#pragma once

#include "platform/Json.h"
#include "platform/services/RemoteConfigService.h"

namespace platform {

class Switches;

class LocalRemoteConfig final : public RemoteConfigService {
public:
    static constexpr char kFile[] = "remote-config.json";

    explicit LocalRemoteConfig(const Switches& switches) : switches_(switches) {}

    void Initialize(std::function<void()> done) override;
    // Always reads the file anew, so that an edit shows at the next start.
    void Fetch(TimeSpan cacheExpiration, std::function<void(const FetchResult&)> done) override;
    void Activate(std::function<void()> done) override;
    std::optional<std::string> Find(const std::string& key) const override;
    std::optional<bool> FindBool(const std::string& key) const override;
    // Writes the active values to their file, as each activation that changes them does.
    void Save() const;

private:
    FetchResult::Status ReadFile();

    const Switches& switches_;
    Json active_ = Json::Object();
    std::optional<Json> fetched_;
};

}  // namespace platform
