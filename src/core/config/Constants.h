// The game's tunables. The functions ask the remote configuration, and their defaults are the game as shipped.
#pragma once

namespace Constants {

inline constexpr int GOLD_WIN = 30;
inline constexpr int TOKEN_2_GOLD = 250;
inline constexpr bool IS_NEW_VIP = false;
inline constexpr float REVIVE_CHOOSING_TIME = 10;
inline constexpr float OVERSPEED_THRESHOLD = 8;
inline constexpr float TIME_PRODUCE_SMOKE_WHEN_MOVING = 2;
inline constexpr char MAIN_JOINSTICK[] = "Movement";

// Read at the first use of either, and kept for the run.
bool ACTIVE_NEW_TUTORIAL();
int ENDLESS_OFFER_LEVEL_START();

// Read on every use.
int DEFAULT_BG();
int DEFAULT_BOLT();
int DEFAULT_PANEL();
int DEFAULT_BAR_THEME();
bool DEFAULT_NOEL_BACKGROUND();
int BGM_INGAME_VOLUME();
int BGM_LOBBY_VOLUME();
int FX_VOLUME();
bool ACTIVATE_EVENTS_CHRISTMAS();
bool ACTIVATE_EVENTS_HALLOWEEN();
int COUNTRY_TIER();
int GPU_MEMORY_THRESHOLD();
int BOOSTER_VIDEO_LIMIT();
int FREE_VIDEO_LIMIT();
int LEVEL_SHOW_POPUP_CONTINUOUS();
bool ASSIST_INTENTION();
bool ACTIVE_ADD_HOLE_ASSIST();
bool SHOW_TIME_BAR();
bool SHOW_BOOSTER_INFO();
bool SHOW_WINSTREAK_TUTS();
int DEFAULT_LANGUAGE();
int SHOW_POPUP_SUGGEST_MIN_LEVEL();
int SHOW_POPUP_SUGGEST_MIN_WATCH_VIDEO();
int SHOW_PACK_POPUP_BOOSTER_MIN_LEVEL();
bool ENABLE_MINISHOP();
bool LOOP_DAILY_REWARD();
bool SHOW_INTER_EASY_STAGE();
bool ENABLE_CAPPING_TIME_QUIT_GAME();
bool SHOW_INTER_ENDGAME_TIMEOUT();
bool ENABLE_COMBODASH_POPUP_SUGGESTION();
bool ENABLE_TOP_CHART_ENDGAME();
bool ENABLE_ENDGAME_TO_LOBBY();
int MIN_LEVEL_ENDGAME_TO_LOBBY();
bool ENABLE_AOA();
int CAPPING_TIME_MILESTONE();

// The least seconds between two interstitials, or two sale popups, for the player's segment.
int CappingTime();
int CappingSale();
int CappingSaleEndgame();
int CappingSaleRetry();
int CappingSaleComboPopup();

}  // namespace Constants
