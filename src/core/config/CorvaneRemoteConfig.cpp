/*
 * Answers configuration lookups from two separate tables: the service's values in force, and a
 * cached one held in memory. RemoteConfigInit comes first; until its callback sets initSuccess,
 * the service getters give defaults, while the Cached ones can already answer. Numbers are read as
 * text through GetStringConfig or CachedStringConfig and then parsed. ReadOnce keeps what was
 * parsed from JSON until initialization or an activation brings other values. The shared state is
 * one State object, reached through PerRun.
 */
#include "core/config/CorvaneRemoteConfig.h"

#include <utility>

#include "engine/scene/PerRun.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Strings.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/services/Services.h"

namespace CorvaneRemoteConfig {
namespace {

using Table = std::map<std::string, std::string>;

// Beyond any stage, count or number of seconds, and leaves room for the sums and products that are made of them.
constexpr int kLargestInt = 10'000'000;
constexpr double kCacheHours = 3;

struct State {
    Watcher watcher;
    bool isInit = false;
    // Set in the service's own callback, so it can still be false while isInit is already true.
    bool initSuccess = false;
    Table cachedConfig;
    // The values in force that hold JSON, as they were read; emptied whenever those values change.
    std::map<std::pair<std::string, std::type_index>, std::any> reads;
};

void OnFetched(const FetchResult& result) {
    switch (result.status) {
        case FetchResult::Status::Success:
            Log::Info("Fetch completed successfully!");
            // Fetched values take force only on activation, so the parsed JSON is dropped in this
            // callback and not before. The time is copied because `result` is only a reference.
            Services::RemoteConfig().Activate([time = result.fetchTime] {
                PerRun<State>().reads.clear();
                Log::Info("Remote data loaded and ready (last fetch time {0}).", time.ToString());
            });
            break;
        case FetchResult::Status::Throttled:
            Log::Info("Fetch encountered an error.");
            Log::Info("Fetch throttled until {}", result.throttledUntil.ToString());
            break;
        case FetchResult::Status::Failure:
            Log::Info("Fetch encountered an error.");
            Log::Info("Fetch failed for unknown reason");
            break;
    }
}

std::string InForce(const std::string& key, const std::string& defaultValue) {
    return PerRun<State>().initSuccess ? Services::RemoteConfig().Find(key).value_or(defaultValue) : defaultValue;
}

}  // namespace

void RemoteConfigInit() {
    // Tests and marks in one step, so a second call starts nothing.
    if (std::exchange(PerRun<State>().isInit, true)) return;
    Services::RemoteConfig().Initialize([] {
        Log::Info("RemoteConfig configured and ready!");
        PerRun<State>().initSuccess = true;
        PerRun<State>().reads.clear();
    });
    if (auto cached = Prefs::GetRecord<Table>("CONFIG_CACHED")) PerRun<State>().cachedConfig = std::move(*cached);
}

bool InitSuccess() {
    return PerRun<State>().initSuccess;
}

void FetchData(Callback<> done) {
    Log::Info("Fetching data...");
    // OnFetched runs first, but nothing here makes `done` wait for the activation it starts, so
    // the new values need not be in force yet.
    Services::RemoteConfig().Fetch(TimeSpan::FromHours(kCacheHours), [done](const FetchResult& result) {
        OnFetched(result);
        done();
    });
}

void WatchReads(Watcher watcher) {
    PerRun<State>().watcher = std::move(watcher);
}

std::string GetStringConfig(const std::string& key, const std::string& defaultValue) {
    if (const Watcher& watcher = PerRun<State>().watcher) watcher(key, defaultValue);
    return InForce(key, defaultValue);
}

const std::any& ReadOnce(const std::string& key, std::type_index type, Reader read) {
    if (const Watcher& watcher = PerRun<State>().watcher) watcher(key, {});
    const auto [found, isNew] = PerRun<State>().reads.try_emplace({key, type});
    // Only the first request for a pair of key and type parses the text. A std::map keeps its
    // nodes in place, so later insertions leave earlier references valid until the map is cleared.
    if (isNew) found->second = read(key, InForce(key, ""));
    return found->second;
}

bool GetBoolConfig(const std::string& key, bool defaultValue) {
    if (const Watcher& watcher = PerRun<State>().watcher) watcher(key, {});
    return InitSuccess() ? Services::RemoteConfig().FindBool(key).value_or(defaultValue) : defaultValue;
}

int GetIntConfig(const std::string& key, int defaultValue) {
    // Read wider than an int, so that a number out of its range saturates too.
    const auto value = Strings::ParseLong(GetStringConfig(key, ""));
    // Clamped before the cast narrows it: 12000000 becomes 10000000. The default is returned as
    // given, without the clamp.
    return value ? static_cast<int>(std::clamp<int64_t>(*value, -kLargestInt, kLargestInt)) : defaultValue;
}

int GetPositiveIntConfig(const std::string& key, int defaultValue) {
    const int value = GetIntConfig(key, defaultValue);
    // The default is not checked in turn: with a default of 0, a value of -5 gives 0.
    return value > 0 ? value : defaultValue;
}

float GetFloatConfig(const std::string& key, float defaultValue) {
    return Strings::ParseFloat(GetStringConfig(key, "")).value_or(defaultValue);
}

void OnLoadConfig(Table data) {
    Log::Info("{}", Json::From(data).Dump());
    PerRun<State>().cachedConfig = std::move(data);
}

std::string CachedStringConfig(const std::string& key, const std::string& defaultValue) {
    const Table& table = PerRun<State>().cachedConfig;
    const auto found = table.find(key);
    return found == table.end() ? defaultValue : found->second;
}

int CachedIntConfig(const std::string& key, int defaultValue) {
    return Strings::ParseInt(CachedStringConfig(key, "")).value_or(defaultValue);
}

float CachedFloatConfig(const std::string& key, float defaultValue) {
    return Strings::ParseFloat(CachedStringConfig(key, "")).value_or(defaultValue);
}

bool CachedBoolConfig(const std::string& key, bool defaultValue) {
    // The default travels as 0 or 1, so a missing key gives it back unchanged. Of the stored
    // numbers only 1 means true; "2" gives false.
    return CachedIntConfig(key, defaultValue) == 1;
}

}  // namespace CorvaneRemoteConfig
