// The game's one way to the remote configuration. A getter gives the caller's default until the service is ready,
// and for a key that is missing or unreadable.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/Event.h"

namespace CorvaneRemoteConfig {

void RemoteConfigInit();
bool InitSuccess();
// `done` runs when the fetch has ended, whatever its outcome.
void FetchData(Callback<> done = {});

bool GetBoolConfig(const std::string& key, bool defaultValue);
int GetIntConfig(const std::string& key, int defaultValue);
// Zero and less count as absent.
int GetPositiveIntConfig(const std::string& key, int defaultValue);
float GetFloatConfig(const std::string& key, float defaultValue);
std::string GetStringConfig(const std::string& key, const std::string& defaultValue);

// A second table, from the preference "CONFIG_CACHED" or from OnLoadConfig.
void OnLoadConfig(std::map<std::string, std::string> data);
std::string CachedStringConfig(const std::string& key, const std::string& defaultValue);
int CachedIntConfig(const std::string& key, int defaultValue);
float CachedFloatConfig(const std::string& key, float defaultValue);
bool CachedBoolConfig(const std::string& key, bool defaultValue);

// For tools: hears each key that this run asks for, with its default if that is a text.
using Watcher = std::function<void(const std::string& key, const std::string& defaultText)>;
void WatchReads(Watcher watcher);

}  // namespace CorvaneRemoteConfig
