/*
 * Gives the rest of the game its settings, each from a key in the remote configuration with a
 * fallback beside it. Most are asked for anew on every call, so a changed value shows at the next
 * use, while the two in ReadOnce stay fixed for the run. The intervals between ads and sales also
 * depend on the player's segment: BySegment picks one key and fallback out of four, and
 * SaleInterval fills those four from three.
 */
#include "core/config/Constants.h"

#include <array>

#include "core/config/CorvaneRemoteConfig.h"
#include "core/config/PlayerSegmentation.h"
#include "core/flow/StageData.h"
#include "engine/scene/PerRun.h"

namespace Constants {
namespace {

// The member initialisers do the reading, so both values are fetched together when PerRun makes
// the object. A field added here is frozen for the run in the same way.
struct ReadOnce {
    bool activeNewTutorial = CorvaneRemoteConfig::GetBoolConfig("active_new_tutorial", true);
    int endlessOfferLevelStart = CorvaneRemoteConfig::GetIntConfig("endless_offer_start_level", 10000000);
};

using CorvaneRemoteConfig::GetBoolConfig;
using CorvaneRemoteConfig::GetIntConfig;

// Key and fallback travel as a pair, so choosing a segment cannot mix one segment's key with
// another's default.
struct Tunable {
    const char* key;
    int fallback;
};

// In the order non-watcher, watcher, buyer, potential buyer.
int BySegment(const std::array<Tunable, 4>& tunables) {
    // The player type's number is the index, so the order of each list must match the order of
    // that enum. Reordering either would quietly give players another segment's interval, and the
    // index is not checked against the four entries.
    const Tunable& tunable = tunables[static_cast<size_t>(PlayerSegmentation::GetPlayerType())];
    return GetIntConfig(tunable.key, tunable.fallback);
}

// Potential buyers are shown sales as often as watchers.
int SaleInterval(Tunable nonWatcher, Tunable watcher, Tunable buyer) {
    // The watcher's pair fills the second and the fourth place, so potential buyers have no sale
    // key of their own, and changing the watcher's value changes theirs too.
    return BySegment({nonWatcher, watcher, buyer, watcher});
}

}  // namespace

bool ACTIVE_NEW_TUTORIAL() {
    return PerRun<ReadOnce>().activeNewTutorial;
}
int ENDLESS_OFFER_LEVEL_START() {
    return PerRun<ReadOnce>().endlessOfferLevelStart;
}

bool ACTIVATE_EVENTS_CHRISTMAS() {
    // The clock is tested first: once the end date is reached in UTC, the answer is false and the
    // flag cannot bring the event back. Helper::IsOnEventSale rests on this as well.
    return DateTime::UtcNow() < DateTime(2024, 12, 26) && GetBoolConfig("activate_events_christmas_2024", true);
}

// From here on most functions are one key and one fallback. The key is the link to the remote
// configuration, so renaming it here alone cuts the function off from the value set there.
int DEFAULT_BG() {
    return GetIntConfig("default_bg", 11);
}
int DEFAULT_BOLT() {
    return GetIntConfig("default_bolt", 39);
}
int DEFAULT_PANEL() {
    return GetIntConfig("default_panel", 11);
}
int DEFAULT_BAR_THEME() {
    return GetIntConfig("default_bar_theme", 0);
}
bool DEFAULT_NOEL_BACKGROUND() {
    return GetBoolConfig("default_noel_background", false);
}
int BGM_INGAME_VOLUME() {
    return GetIntConfig("bgm_ingame_volume", 0);
}
int BGM_LOBBY_VOLUME() {
    return GetIntConfig("bgm_lobby_volume", 83);
}
int FX_VOLUME() {
    return GetIntConfig("fx_volume", 100);
}
// Has no end date, unlike the Christmas switch, so only the configuration turns it off.
bool ACTIVATE_EVENTS_HALLOWEEN() {
    return GetBoolConfig("activate_events_halloween", true);
}
int COUNTRY_TIER() {
    return GetIntConfig("country_tier", 3);
}
int GPU_MEMORY_THRESHOLD() {
    return GetIntConfig("gpu_memory_threshold", 2048);
}
int BOOSTER_VIDEO_LIMIT() {
    return GetIntConfig("booster_video_limit", 1);
}
int FREE_VIDEO_LIMIT() {
    return GetIntConfig("free_video_limit", 1);
}
int LEVEL_SHOW_POPUP_CONTINUOUS() {
    return GetIntConfig("level_show_popup_continuous", 10);
}
bool ASSIST_INTENTION() {
    // The setting is a number, and only 1 means on; 2 is as much off as 0.
    return GetIntConfig("assist_intention", 0) == 1;
}
bool ACTIVE_ADD_HOLE_ASSIST() {
    return GetBoolConfig("activate_add_hole_assist", false);
}
bool SHOW_TIME_BAR() {
    return GetBoolConfig("show_time_bar", true);
}
bool SHOW_BOOSTER_INFO() {
    return GetBoolConfig("show_booster_info", true);
}
bool SHOW_WINSTREAK_TUTS() {
    return GetBoolConfig("show_winstreak_tuts", false);
}
int DEFAULT_LANGUAGE() {
    return GetIntConfig("default_language", 0);
}
int SHOW_POPUP_SUGGEST_MIN_LEVEL() {
    return GetIntConfig("show_popup_suggest_min_level", 31);
}
int SHOW_POPUP_SUGGEST_MIN_WATCH_VIDEO() {
    return GetIntConfig("show_popup_suggest_min_watch_video", 0);
}
int SHOW_PACK_POPUP_BOOSTER_MIN_LEVEL() {
    return GetIntConfig("show_pack_popup_booster_min_level", 1000000);
}
bool ENABLE_MINISHOP() {
    return GetBoolConfig("enable_minishop", false);
}
bool LOOP_DAILY_REWARD() {
    return GetBoolConfig("loop_daily_reward", true);
}
bool SHOW_INTER_EASY_STAGE() {
    return GetBoolConfig("show_inter_easy_stage", false);
}
bool ENABLE_CAPPING_TIME_QUIT_GAME() {
    return GetBoolConfig("enable_capping_time_quit_game", false);
}
bool SHOW_INTER_ENDGAME_TIMEOUT() {
    return GetBoolConfig("show_inter_endgame_timeout", false);
}
bool ENABLE_COMBODASH_POPUP_SUGGESTION() {
    return GetBoolConfig("enable_combodash_popup_suggestion", false);
}
bool ENABLE_TOP_CHART_ENDGAME() {
    return GetBoolConfig("enable_top_chart_endgame", false);
}
bool ENABLE_ENDGAME_TO_LOBBY() {
    return GetBoolConfig("enable_endgame_to_lobby", true);
}
int MIN_LEVEL_ENDGAME_TO_LOBBY() {
    return GetIntConfig("min_level_endgame_to_lobby", 10);
}
bool ENABLE_AOA() {
    return GetBoolConfig("enable_aoa", false);
}
int CAPPING_TIME_MILESTONE() {
    return GetIntConfig("capping_time_milestone", 30);
}

int CappingTime() {
    // Stages below the milestone use the "_begin" keys, and the milestone itself already uses the
    // later ones. By the fallbacks a buyer waits 180 seconds at stage 29 and 300 at stage 30. The
    // milestone is read on each call, so moving it remotely can switch a player between the two
    // sets.
    if (StageData::DisplayStage() < CAPPING_TIME_MILESTONE()) {
        return BySegment({{{"capping_time_nonbuyer_begin", 40},
                           {"capping_time_watcher_begin", 60},
                           {"capping_time_buyer_begin", 180},
                           {"capping_time_potential_buyer_begin", 60}}});
    }
    // Potential buyers have keys of their own here, unlike in the sale intervals: by the fallbacks
    // they wait 100 seconds where watchers wait 60.
    return BySegment({{{"capping_time_nonbuyer", 40},
                       {"capping_time_watcher", 60},
                       {"capping_time_buyer", 300},
                       {"capping_time_potential_buyer", 100}}});
}

int CappingSale() {
    // By the fallbacks the four segments wait 600, 150, 120 and, with the watcher's value again,
    // 150 seconds.
    return SaleInterval({"capping_sale_nonbuyer", 600}, {"capping_sale_watcher", 150}, {"capping_sale_buyer", 120});
}

int CappingSaleEndgame() {
    // At the end of a game the buyer's fallback is longer than the watcher's, 450 against 300, the
    // reverse of CappingSale.
    return SaleInterval({"capping_sale_endgame_nonbuyer", 600}, {"capping_sale_endgame_watcher", 300},
                        {"capping_sale_endgame_buyer", 450});
}

int CappingSaleRetry() {
    return SaleInterval({"capping_sale_retry_nonbuyer", 600}, {"capping_sale_retry_watcher", 300},
                        {"capping_sale_retry_buyer", 450});
}

int CappingSaleComboPopup() {
    return SaleInterval({"capping_sale_retry_nonbuyer", 600}, {"capping_sale_retry_watcher", 600},
                        {"capping_sale_retry_buyer", 600});
}

}  // namespace Constants
