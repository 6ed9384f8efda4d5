// The game's one way to the remote configuration. A getter gives the caller's default until the service is ready,
// and for a key that is missing or unreadable.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/scene/Event.h"
#include "platform/Json.h"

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
// A value that holds JSON, as a T: nothing when it is missing or empty, and with a warning when it is no T. It is read
// once for each set of values in force, however often it is asked for; the reference lasts until they change.
template <class T>
const std::optional<T>& GetJsonConfig(const std::string& key);

// A second table, from the preference "CONFIG_CACHED" or from OnLoadConfig.
void OnLoadConfig(std::map<std::string, std::string> data);
std::string CachedStringConfig(const std::string& key, const std::string& defaultValue);
int CachedIntConfig(const std::string& key, int defaultValue);
float CachedFloatConfig(const std::string& key, float defaultValue);
bool CachedBoolConfig(const std::string& key, bool defaultValue);

// For tools: hears each key that this run asks for, with its default if that is a text.
using Watcher = std::function<void(const std::string& key, const std::string& defaultText)>;
void WatchReads(Watcher watcher);

// What `read` made of the text of `key` in the values in force, as `type`.
using Reader = std::any (*)(const std::string& key, std::string_view text);
const std::any& ReadOnce(const std::string& key, std::type_index type, Reader read);

template <class T>
const std::optional<T>& GetJsonConfig(const std::string& key) {
    const Reader read = [](const std::string& name, std::string_view text) {
        return std::any(Json::TryRead<T>(text, name));
    };
    return *std::any_cast<std::optional<T>>(&ReadOnce(key, typeid(T), read));
}

}  // namespace CorvaneRemoteConfig
