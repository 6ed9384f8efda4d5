// The player's preferences. A write is readable at once; the writes of one frame are saved together at its end.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/DateTime.h"
#include "platform/Json.h"

namespace Prefs {

// Stored integers saturate here as they are read, so that the sum of any two is still an int.
inline constexpr int kLargestInt = 1'000'000'000;

// A key that is missing, or holds another type, gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

// Kept as the integer 1 or 0.
bool GetBool(std::string_view key, bool fallback = false);
void SetBool(std::string_view key, bool value);

// Kept as text, to the second. One that does not parse counts as absent.
std::optional<DateTime> GetDate(std::string_view key);
DateTime GetDate(std::string_view key, DateTime fallback);
void SetDate(std::string_view key, DateTime value);
// A moment in UTC, for a time that is measured from it: kept as its local reading with the zone's offset, so that
// neither a change of zone nor of summer time moves it. A text without an offset, as SetDate writes, reads as local.
std::optional<DateTime> GetMoment(std::string_view key);
DateTime GetMoment(std::string_view key, DateTime fallback);
void SetMoment(std::string_view key, DateTime utc);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

// What reads a record's text, as GetRecord calls it.
using RecordReader = std::any (*)(std::string_view key, std::string_view text);
const std::any& ReadRecord(std::string_view key, std::type_index type, RecordReader read);

// Kept as JSON text: a record with Fields(), or anything else that Json reads. An unreadable one counts as absent, with
// one warning. The text is parsed once for each value that the key takes, however often it is read.
template <class T>
std::optional<T> GetRecord(std::string_view key) {
    const RecordReader read = [](std::string_view name, std::string_view text) {
        return std::any(Json::TryRead<T>(text, name));
    };
    return *std::any_cast<std::optional<T>>(&ReadRecord(key, typeid(T), read));
}
template <class T>
void SetRecord(std::string_view key, const T& record) {
    SetString(key, Json::From(record).Dump());
}

}  // namespace Prefs
