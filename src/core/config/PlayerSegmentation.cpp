/*
 * Derives the player's segment from purchases, watched videos, country tier and stages played,
 * with the bounds read from the remote configuration on each call. Counters and the starting stage
 * are preferences, while event logs are JSON arrays of times under the event's name. LogTimeEvent
 * reads a log through GetTimeEvent, which leaves out old entries, and writes it back with the
 * present moment added.
 */
#include "core/config/PlayerSegmentation.h"

#include "core/config/Constants.h"
#include "core/config/CorvaneRemoteConfig.h"
#include "core/flow/StageData.h"
#include "core/save/PlayerDataManager.h"
#include "core/save/PrefsManager.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace PlayerSegmentation {
namespace {

using CorvaneRemoteConfig::GetIntConfig;

constexpr char kVideoCount[] = "watch_video_count";
constexpr char kStartRecord[] = "stage_start_record";

std::vector<DateTime> EventsOfLastDays(const std::string& eventName, int days) {
    // A log that is missing or unreadable counts as empty.
    auto times = Json::TryRead<std::vector<DateTime>>(PrefsManager::GetStringPrefs(eventName, ""), eventName)
                     .value_or(std::vector<DateTime>{});
    // The limit is taken once, to the moment and not to midnight: at 15:00 with 3 days, an entry
    // from 14:00 three days ago goes and one from 15:00 stays.
    std::erase_if(times,
                  [oldest = DateTime::Now() - TimeSpan::FromDays(days)](DateTime time) { return time < oldest; });
    return times;
}

}  // namespace

PlayerType GetPlayerType() {
    // The splash asks before there is a save store.
    const auto store = PlayerDataManager::Instance();
    if (!store) return PlayerType::WATCHER;
    // The order decides where segments overlap: a purchase outranks any number of watched videos.
    if (store->GetPlayerPurchaseIap()) return PlayerType::BUYER;
    if (CheckPotentialBuyer()) return PlayerType::POTENTIAL_BUYER;
    // Summed in 64 bits, so a large stored level cannot overflow. With a start record of 0 and the
    // default 20, stage 21 is the first that qualifies.
    const bool playedEnough =
        int64_t{GetStartRecordLevel()} + GetIntConfig("level_classify", 20) < StageData::DisplayStage();
    const bool isNonWatcher = playedEnough && GetPlayerWatchVideo() < NonWatcherVideoBound();
    Log::Debug("{}", isNonWatcher ? "Non-watcher" : "Watcher");
    return isNonWatcher ? PlayerType::NON_WATCHER : PlayerType::WATCHER;
}

bool CheckPotentialBuyer() {
    return GetPlayerWatchVideo() >= PotentialBuyerVideoBound() && Constants::COUNTRY_TIER() == 1;
}

int GetStartRecordLevel() {
    // The first read fixes the record, so even a plain query can write a preference.
    if (!Prefs::HasKey(kStartRecord)) SetStartRecordLevel();
    return Prefs::GetInt(kStartRecord);
}

void SetStartRecordLevel() {
    // The displayed stage is not passed yet: at stage 12 the record is 11.
    Prefs::SetInt(kStartRecord, StageData::DisplayStage() - 1);
}

int GetPlayerWatchVideo() {
    return Prefs::GetInt(kVideoCount);
}

void LogPlayerWatchVideo() {
    Prefs::SetInt(kVideoCount, GetPlayerWatchVideo() + 1);
    LogTimeEvent("watch_video_timestamp");
}

void LogTimeEvent(const std::string& eventName) {
    // With the offset, so that a log read after a change of zone keeps its instants. Entries without one are local.
    Json times = Json::Array();
    for (const DateTime time : GetTimeEvent(eventName)) times.Push(time.ToIsoWithOffset());
    times.Push(DateTime::Now().ToIsoWithOffset());
    // The value goes first and the key second, the reverse of GetStringPrefs.
    PrefsManager::SetStringPrefs(times.Dump(), eventName);
}

std::vector<DateTime> GetTimeEvent(const std::string& eventName) {
    return EventsOfLastDays(eventName, MAX_LOG_DURATION());
}

int GetCountRecentEvent(const std::string& eventName, int range) {
    // A range beyond MAX_LOG_DURATION finds little more, because each write has already dropped
    // the older entries.
    return static_cast<int>(EventsOfLastDays(eventName, range).size());
}

int MAX_LOG_DURATION() {
    return GetIntConfig("max_log_duration", 7);
}
int NonWatcherVideoBound() {
    return GetIntConfig("nonwatcher_video_bound", 1);
}
int PotentialBuyerVideoBound() {
    return GetIntConfig("potential_buyer_video_bound", 15);
}
int CONSIDER_RANGE() {
    return GetIntConfig("behaviour_range", 3);
}
int PotentialBuyerSessionBound() {
    return GetIntConfig("potential_buyer_session_bound", 7);
}
int WinRateBound() {
    return GetIntConfig("win_rate_bound", 20);
}

}  // namespace PlayerSegmentation
