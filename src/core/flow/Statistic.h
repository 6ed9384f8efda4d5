// Named counters by which screens and steps pass each other small facts. Nothing here is saved.
#pragma once

#include <string>

namespace Statistic {

// When a counter is forgotten: at the next stage load, at the next level load, or when the game ends.
enum class Mode { InStage, InScene, Global };

void Init();
// 0 for a key that no table holds.
int GetField(const std::string& key);
// A key lives in one table at a time: writing it under another mode moves it.
void SetField(const std::string& key, int value, Mode mode);
void DeleteField(const std::string& key);
// Clears the InStage table only.
void ResetAll();
void ResetInScene();

// False while a full-screen ad or a purchase is under way.
bool IsShowAOA();
void SetIsShowAOA(bool isShow);

// Keys of the stage
inline constexpr char ShowUIWin[] = "ShowUiWin";
inline constexpr char EndGame[] = "endgame";
inline constexpr char piggy_reward[] = "piggy_reward";
inline constexpr char Time[] = "Time";
inline constexpr char DailyChallengeDay[] = "DailyChallengeDay";
inline constexpr char player_time_rank[] = "player_time_rank";
inline constexpr char OpenPiggyBank[] = "open_piggy_bank";
inline constexpr char StarInStage[] = "star_win_campain_in_stage";
inline constexpr char bought_iap_side[] = "bought_iap_side";
inline constexpr char stateQuitLevel[] = "state_quit_level";

// Keys of the level
inline constexpr char time_bonus_second[] = "time_bonus_second";
inline constexpr char auto_break_off[] = "auto_break_off";
inline constexpr char piggy_earn_in_streak[] = "piggy_earn_in_streak";
inline constexpr char move_in_scene[] = "move_in_scene";

// Keys of the run
inline constexpr char StarDiff[] = "star_win_campain";
// The number of the stage last won, less one.
inline constexpr char ReplayLevelIndex[] = "replay_level_index";
inline constexpr char latestBolt[] = "latest_bolt";
inline constexpr char random_bolt[] = "random_bolt";
inline constexpr char random_bg[] = "random_bg";
inline constexpr char random_panel[] = "random_panel";
inline constexpr char random_theme[] = "random_theme";
inline constexpr char battle_pass_reach_milestone[] = "battle_pass_reach_milestone";
inline constexpr char replay_type[] = "replay_type";
inline constexpr char open_piggy_bank[] = "open_piggy_bank";
inline constexpr char showLobbyAnimationNextLevel[] = "show_lobby_animation_next_level";
inline constexpr char claimEndlevelChestLobby[] = "claim_end_level_chest_lobby";
inline constexpr char open_deep_link[] = "open_deep_link";

// Prefixes, followed by a booster's name
inline constexpr char Booster[] = "Booster";
inline constexpr char Booster_Analytic[] = "Booster_Analytic";

}  // namespace Statistic
