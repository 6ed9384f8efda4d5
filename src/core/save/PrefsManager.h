// A second key-value store, kept whole in Preferences.json. Each type of value has keys of its own.
#pragma once

#include <string>

#include "engine/math/Math.h"

namespace PrefsManager {

// The value comes first. With setDirty the change waits in memory for the next save.
void SetIntPrefs(int value, const std::string& key, bool setDirty = false);
void SetFloatPrefs(float value, const std::string& key, bool setDirty = false);
void SetStringPrefs(const std::string& value, const std::string& key, bool setDirty = false);
void SetVector3Prefs(Vec3 value, const std::string& key, bool setDirty = false);
void SetQuaternionPrefs(Quat value, const std::string& key, bool setDirty = false);

int GetIntPrefs(const std::string& key, int default_value);
float GetFloatPrefs(const std::string& key, float default_value);
std::string GetStringPrefs(const std::string& key, const std::string& default_value);
Vec3 GetVector3Prefs(const std::string& key, Vec3 default_value);
Quat GetQuaternionPrefs(const std::string& key, Quat default_value);

// Replaces the file atomically. A failure is logged, and the next save tries again.
void Save();

}  // namespace PrefsManager
