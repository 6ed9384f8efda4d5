/*
 * Supplies the thresholds for helping a player who keeps failing, read from remote config with a
 * built-in default beside each key. Levels and bar counts are plain integers. The lose counts
 * depend on the player's segment: a switch picks the key for bars, while holes use one JSON table
 * keyed by the segment's enum name.
 */
#include "board/assist/DifficultyHelper.h"

#include "core/config/CorvaneRemoteConfig.h"
#include "platform/Json.h"

namespace DifficultyHelper {
namespace {

using CorvaneRemoteConfig::GetIntConfig;
using PlayerSegmentation::PlayerType;

constexpr char kDictionaryKey[] = "json_difficulty_dictionary";

Json DefaultDictionary() {
    return Json::Object({{"NON_WATCHER", 2}, {"WATCHER", 3}, {"POTENTIAL_BUYER", 3}, {"BUYER", 3}});
}

}  // namespace

int MIN_LEVEL_REMOVE_BAR() {
    return GetIntConfig("min_level_assist", 5);
}

int NUMBER_OF_BAR_REMOVE() {
    return GetIntConfig("number_of_bar_remove", 2);
}

int MIN_LEVEL_ADDHOLE() {
    return GetIntConfig("min_level_addhole_assist", 50);
}

int GetNumberLoseCount(PlayerType type) {
    switch (type) {
        case PlayerType::NON_WATCHER: return GetIntConfig("non_watcher_default_lose_count", 2);
        case PlayerType::WATCHER: return GetIntConfig("watcher_default_lose_count", 3);
        case PlayerType::BUYER: return GetIntConfig("iap_default_lose_count", 3);
        case PlayerType::POTENTIAL_BUYER: return GetIntConfig("potential_iap_lose_count", 3);
    }
    // Reached by a value that no case names, since the switch has no default.
    return 3;
}

int GetNumberLoseCountAddHole(PlayerType type) {
    const std::string name = EnumName(type);
    const auto& difficultyDictionary = CorvaneRemoteConfig::GetJsonConfig<std::map<std::string, int>>(kDictionaryKey);
    // The fallback works per segment, not per table: a remote table that holds just WATCHER still
    // leaves BUYER with the built-in 3.
    if (difficultyDictionary && difficultyDictionary->contains(name)) return difficultyDictionary->at(name);
    return DefaultDictionary()[name].AsInt();
}

}  // namespace DifficultyHelper
