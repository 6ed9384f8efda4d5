/*
 * Holds the race's rules and its saved state, nearly all of it in Prefs, so that a race survives a
 * restart. After each campaign level that counts, Instance_OnLevelEnd moves the opponents by
 * chance and then saves the leader's progress. The player's own progress is not stored but follows
 * from the stage reached since the start. GetStandings joins both, and CheckEndRace compares the
 * saved lead and the time with their limits.
 */
#include "liveops/events/race/RaceHelper.h"

#include <algorithm>
#include <cmath>

#include "core/config/CorvaneRemoteConfig.h"
#include "core/flow/GameManager.h"
#include "engine/scene/PerRun.h"
#include "platform/Elapsed.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "progress/profile/NameGenerator.h"

namespace Nimbrel::Reward::RaceData {

void RaceData::Fields(JsonFields& f) {
    f.Required("datas", datas);
    f.Check(datas.size() == kPrizes, "datas", "must hold three prizes");
}

const RaceData& RaceData::Get() {
    // Loaded at the first call and shared from then on.
    static const auto table = Json::LoadAsset("tables/race_rewards.json").As<RaceData>();
    return table;
}

}  // namespace Nimbrel::Reward::RaceData

namespace Nimbrel::Challenge::Race {

void LevelRaceOpponentData::Fields(JsonFields& f) {
    f("opp1", opp1);
    f("opp2", opp2);
    f("opp3", opp3);
    f("opp4", opp4);
}

namespace RaceHelper {
namespace {

using enum RACE_PARAMETER;
using Parameters = std::map<RACE_PARAMETER, int>;

// An opponent's chances of a step, when the player wins or loses a level.
constexpr float kLeapChance = 0.1f;
constexpr float kStepChanceOnWin = 0.33f;
constexpr float kStepChanceOnLoss = 0.4f;
// Keeps a damaged save within the range of an int.
constexpr float kMostProgress = 1e6f;

Parameters DefaultParameters() {
    return {{RACE_WIN_LEVEL_LIMIT_MIN, 10},
            {RACE_WIN_LEVEL_LIMIT_MAX, 30},
            {RACE_WIN_LEVEL_STEP, 0},
            {NUMBER_LEVEL_UPDATE_RACE, 20}};
}

struct RemoteValues {
    int minLevel = CorvaneRemoteConfig::GetIntConfig("min_level_race", 9);
    std::optional<Parameters> parameters = CorvaneRemoteConfig::GetJsonConfig<Parameters>("JSON_RACE_PARAMETER");
};

std::string NameKey(int index) {
    return "NamePlayerInRace" + std::to_string(index);
}

std::string HasNameKey(int index) {
    return "IsHasNamePlayerInRace" + std::to_string(index);
}

}  // namespace

int MIN_LEVEL() {
    return PerRun<RemoteValues>().minLevel;
}

Parameters GetRaceParameter() {
    const auto& remote = PerRun<RemoteValues>().parameters;
    const Parameters defaults = DefaultParameters();
    // A remote table with more or fewer entries than the defaults is dropped whole, not merged
    // with them.
    return remote && remote->size() == defaults.size() ? *remote : defaults;
}

void Init() {
    GameManager::Instance()->OnLevelEnd.Add(GameManager::Instance(), &Instance_OnLevelEnd);
}

void Instance_OnLevelEnd(LevelResult result) {
    const GameManager& game = *GameManager::Instance();
    // Replays and other modes do not advance the player's stage in the race, so they must not move
    // the opponents either.
    if (!CheckParticipateInRace() || game.GameMode != GameMode::Campain || game.IsReplay()) return;
    UpdateOpponentProgress(result);
    // Has to follow the opponents' update, or the saved lead would miss their latest steps.
    SetHighLevel();
}

bool CheckParticipateInRace() {
    return Prefs::GetInt("InRace") == 1;
}

void SetParticipateInRace(int joined) {
    Prefs::SetInt("InRace", joined);
}

int GetPlayerStartLevel() {
    // With no saved start the present stage is used, which makes the player's progress 0.
    return Prefs::GetInt("StartRaceLevel", StageData::DisplayStage());
}

void SavePlayerStartLevel() {
    Prefs::SetInt("StartRaceLevel", StageData::DisplayStage());
}

int GetPlayerProgress() {
    return StageData::DisplayStage() - GetPlayerStartLevel();
}

int GetRaceLevelLimit() {
    const Parameters table = GetRaceParameter();
    // The target is worked out only outside a race; once joined, the saved one holds, so it does
    // not move as the player climbs.
    if (!CheckParticipateInRace()) {
        const int band = table.at(NUMBER_LEVEL_UPDATE_RACE);
        // With a minimum level of 9 and bands of 20, stage 50 is 41 levels on and gives 2 bands. A
        // minimum target of 10 and a step of 5 then make 20, while the default step of 0 leaves
        // 10. A band of 0 would divide by zero.
        const int64_t bands = band == 0 ? 0 : (int64_t{StageData::DisplayStage()} - MIN_LEVEL()) / band;
        const int64_t target = table.at(RACE_WIN_LEVEL_LIMIT_MIN) + bands * table.at(RACE_WIN_LEVEL_STEP);
        Prefs::SetInt("RaceLevelLimit",
                      static_cast<int>(std::min<int64_t>(target, table.at(RACE_WIN_LEVEL_LIMIT_MAX))));
    }
    // The tracks divide by it.
    return std::max(1, Prefs::GetInt("RaceLevelLimit", table.at(RACE_WIN_LEVEL_LIMIT_MIN)));
}

bool CheckEndRace() {
    // Relies on the high level saved by SetHighLevel, not on the present standings.
    return GetHighLevel() >= GetRaceLevelLimit() || SecondsSinceStart() >= kRaceSeconds;
}

int GetNumberWinRace() {
    return Prefs::GetInt("race_win_time");
}

void SetNumberWinRace(int wins) {
    Prefs::SetInt("race_win_time", wins);
}

DateTime GetTimeStartRace() {
    return Prefs::GetMoment("StartRaceTime", DateTime::UtcNow());
}

void SetTimeStartRace(DateTime utc) {
    Prefs::SetMoment("StartRaceTime", utc);
}

DateTime GetTimeFinishRace() {
    // Without a saved finish, a day ago is used, so a wait of up to a day counts as over.
    return Prefs::GetMoment("FinishRaceTime", DateTime::UtcNow().AddDays(-1));
}

void SetTimeFinishRace(DateTime utc) {
    Prefs::SetMoment("FinishRaceTime", utc);
}

int SecondsSinceStart() {
    return Elapsed::Since(GetTimeStartRace(), DateTime::UtcNow()).WholeSeconds();
}

int SecondsToWait() {
    return Elapsed::LeftOf(GetTimeFinishRace(), TimeSpan::FromSeconds(kWaitSeconds), DateTime::UtcNow()).WholeSeconds();
}

std::vector<OpponentProgress> GetStandings() {
    std::vector<OpponentProgress> racers = GetOpponentProgress();
    racers.push_back({0, GetPlayerProgress()});
    // Sorts from the highest down, with ties going to the higher index. With the player and
    // opponents 2 and 4 all on 3 levels, the order is 4, 2, player, so the player has to be ahead
    // to lead.
    std::ranges::sort(racers, std::greater(),
                      [](const OpponentProgress& racer) { return std::pair(racer.progress, racer.index); });
    return racers;
}

int GetPlayerRank() {
    const auto racers = GetStandings();
    return static_cast<int>(std::ranges::find(racers, 0, &OpponentProgress::index) - racers.begin()) + 1;
}

int GetHighLevel() {
    return Prefs::GetInt("HighLevel");
}

void SetHighLevel() {
    // The list holds at least the player, so front() is valid.
    Prefs::SetInt("HighLevel", GetStandings().front().progress);
}

void InitOpponents() {
    SetOpponentOldProgress(0, 0, 0, 0);
}

LevelRaceOpponentData GetOpponentOldProgress() {
    return Prefs::GetRecord<LevelRaceOpponentData>("OpponentProgress").value_or(LevelRaceOpponentData());
}

void SetOpponentOldProgress(float opp1, float opp2, float opp3, float opp4) {
    Prefs::SetRecord("OpponentProgress", LevelRaceOpponentData{opp1, opp2, opp3, opp4});
}

std::vector<OpponentProgress> GetOpponentProgress() {
    const LevelRaceOpponentData saved = GetOpponentOldProgress();
    std::vector<OpponentProgress> opponents;
    int index = 0;
    for (const float progress : {saved.opp1, saved.opp2, saved.opp3, saved.opp4})
        opponents.push_back({++index, static_cast<int>(std::clamp(progress, 0.f, kMostProgress))});
    return opponents;
}

float ProgressIncrement(float oldProgress, LevelResult result) {
    const float draw = Random::Value();
    if (result != LevelResult::Win) return oldProgress + (draw < kStepChanceOnLoss ? 1 : 0);
    if (draw < kLeapChance && oldProgress < static_cast<float>(GetPlayerProgress())) return oldProgress + 2;
    return oldProgress + (draw < kStepChanceOnWin ? 1 : 0);
}

void UpdateOpponentProgress(LevelResult result) {
    LevelRaceOpponentData saved = GetOpponentOldProgress();
    for (float* progress : {&saved.opp1, &saved.opp2, &saved.opp3, &saved.opp4})
        *progress = ProgressIncrement(*progress, result);
    SetOpponentOldProgress(saved.opp1, saved.opp2, saved.opp3, saved.opp4);
}

std::string GetNamePlayersInRace(int index) {
    if (Prefs::GetInt(HasNameKey(index)) == 0) SetNamePlayersInRace(index, NameGenerator::GetNameRace());
    return Prefs::GetString(NameKey(index));
}

void SetNamePlayersInRace(int index, const std::string& name) {
    Prefs::SetString(NameKey(index), name);
    Prefs::SetInt(HasNameKey(index), 1);
}

void ResetNamePlayersInRace() {
    for (int index = 1; index <= OPPONENT_COUNT; ++index) Prefs::SetInt(HasNameKey(index), 0);
    NameGenerator::ResetNameRace();
}

}  // namespace RaceHelper
}  // namespace Nimbrel::Challenge::Race
