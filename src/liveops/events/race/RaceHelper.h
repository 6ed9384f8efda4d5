// The race: an hour against four generated opponents, to win a number of levels first. This is all its saved state.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/flow/GameState.h"
#include "platform/DateTime.h"
#include "platform/NamedEnum.h"
#include "progress/rewards/InfoPackage.h"

class JsonFields;

namespace Nimbrel::Reward::RaceData {

struct RaceData {
    static constexpr int kPrizes = 3;

    // Of the first three places.
    std::vector<InfoPackage> datas;

    static const RaceData& Get();
    void Fields(JsonFields& f);
};

}  // namespace Nimbrel::Reward::RaceData

namespace Nimbrel::Challenge::Race {

struct LevelRaceOpponentData {
    float opp1 = 0;
    float opp2 = 0;
    float opp3 = 0;
    float opp4 = 0;

    void Fields(JsonFields& f);
};

struct OpponentProgress {
    // 0 is the player.
    int index = 0;
    int progress = 0;
};

namespace RaceHelper {

inline constexpr float DURATION_HOUR = 1;
inline constexpr float WAIT_HOUR = 12;
inline constexpr int OPPONENT_COUNT = 4;
inline constexpr int kRaceSeconds = static_cast<int>(DURATION_HOUR) * 3600;
inline constexpr int kWaitSeconds = static_cast<int>(WAIT_HOUR) * 3600;

NAMED_ENUM(RACE_PARAMETER, RACE_WIN_LEVEL_LIMIT_MIN, RACE_WIN_LEVEL_LIMIT_MAX, RACE_WIN_LEVEL_STEP,
           NUMBER_LEVEL_UPDATE_RACE);

// Remote values, read once in a run.
int MIN_LEVEL();
// The defaults, when the remote text cannot be used.
std::map<RACE_PARAMETER, int> GetRaceParameter();

void Init();
void Instance_OnLevelEnd(LevelResult result);

// From joining until the race is claimed or ended.
bool CheckParticipateInRace();
void SetParticipateInRace(int joined);
int GetPlayerStartLevel();
void SavePlayerStartLevel();
int GetPlayerProgress();
// Outside a race it is worked out anew and stored, for joining to fix.
int GetRaceLevelLimit();
// The leader has reached the target, by the stored high level, or the hour is up.
bool CheckEndRace();
int GetNumberWinRace();
void SetNumberWinRace(int wins);

// In UTC: the hour and the wait are elapsed times, which neither a change of zone nor of summer time alters.
DateTime GetTimeStartRace();
void SetTimeStartRace(DateTime utc);
DateTime GetTimeFinishRace();
void SetTimeFinishRace(DateTime utc);
int SecondsSinceStart();
// Until the next race can be joined; 0 when it can.
int SecondsToWait();

// Leader first. Of two on the same level the higher index leads, so the player loses every tie.
std::vector<OpponentProgress> GetStandings();
// From 1.
int GetPlayerRank();
int GetHighLevel();
void SetHighLevel();

void InitOpponents();
LevelRaceOpponentData GetOpponentOldProgress();
void SetOpponentOldProgress(float opp1, float opp2, float opp3, float opp4);
std::vector<OpponentProgress> GetOpponentProgress();
// An opponent's progress after a level of the player's.
float ProgressIncrement(float oldProgress, LevelResult result);
void UpdateOpponentProgress(LevelResult result);

// Drawn at first use in a race, and then kept.
std::string GetNamePlayersInRace(int index);
void SetNamePlayersInRace(int index, const std::string& name);
void ResetNamePlayersInRace();

}  // namespace RaceHelper
}  // namespace Nimbrel::Challenge::Race
