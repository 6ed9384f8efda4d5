/*
 * Typed reads and writes over the current device's preference store, which is looked up anew in
 * each call, so that nothing is kept here. Plain values are read through Get, booleans as
 * integers, dates and moments as text; records go to the store's own cache of parsed values. A
 * write changes the store's map in memory, and the store's Commit puts it on disk.
 */
#include "platform/Prefs.h"

#include <algorithm>

#include "platform/Device.h"
#include "platform/PreferenceStore.h"

namespace Prefs {
namespace {

platform::PreferenceStore& Store() {
    return platform::Device::Current().Preferences();
}

template <class T>
T Get(std::string_view key, T fallback) {
    if (Store().onRead) Store().onRead(key, fallback);
    // Find gives null for a missing key, and get_if gives null both for that and for another type:
    // a key that holds the text "5" reads as GetInt's fallback.
    const T* value = std::get_if<T>(Store().Find(key));
    return value ? *value : fallback;
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    // The fallback is clamped too. SetInt stores 2'000'000'000 as it is, and it reads here as
    // 1'000'000'000.
    return std::clamp(Get(key, fallback), -kLargestInt, kLargestInt);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    Store().Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Store().Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Store().Set(key, std::string(value));
}

bool GetBool(std::string_view key, bool fallback) {
    // Only 1 is true, so a stored 2 reads as false; a fallback of true passes through as 1.
    return GetInt(key, fallback) == 1;
}

void SetBool(std::string_view key, bool value) {
    SetInt(key, value);
}

std::optional<DateTime> GetDate(std::string_view key) {
    return DateTime::Parse(GetString(key));
}

DateTime GetDate(std::string_view key, DateTime fallback) {
    return GetDate(key).value_or(fallback);
}

void SetDate(std::string_view key, DateTime value) {
    SetString(key, value.ToString());
}

std::optional<DateTime> GetMoment(std::string_view key) {
    return DateTime::ParseInstant(GetString(key));
}

DateTime GetMoment(std::string_view key, DateTime fallback) {
    return GetMoment(key).value_or(fallback);
}

void SetMoment(std::string_view key, DateTime utc) {
    SetString(key, utc.ToLocalIsoWithOffset());
}

// The reference leads into the store's cache: it dangles once the key is deleted or set to another
// value.
const std::any& ReadRecord(std::string_view key, std::type_index type, RecordReader read) {
    if (Store().onRead) Store().onRead(key, std::string());
    return Store().ReadRecord(key, type, read);
}

bool HasKey(std::string_view key) {
    return Store().Find(key) != nullptr;
}

void DeleteKey(std::string_view key) {
    Store().Delete(key);
}

void DeleteAll() {
    Store().DeleteAll();
}

}  // namespace Prefs
