/*
 * Works out the season's dates and keeps the player's season in Prefs: milestone, progress, claims
 * and premium pass. Seasons follow each other on a fixed grid of SEASON_SPAN days, and one may
 * close early when its configured length is shorter. A won stage passes through CountWin, which
 * saves the progress and leaves the count in per-run state until TakeCountedWin collects it.
 */
#include "liveops/rewards/battle_pass/BattlePassHelper.h"

#include <algorithm>
#include <utility>

#include "core/config/CorvaneRemoteConfig.h"
#include "core/flow/StageData.h"
#include "core/flow/Statistic.h"
#include "engine/scene/PerRun.h"
#include "liveops/rewards/battle_pass/BattlePassData.h"
#include "platform/Prefs.h"

namespace Nimbrel::Reward::BattlePass::BattlePassHelper {

namespace {

constexpr char kSeasonKey[] = "bp_current_season_start_time";
constexpr char kEndPopupKey[] = "battlepass_claim_end_season";
constexpr char kMilestoneKey[] = "battle_pass_milestone";
constexpr char kProgressKey[] = "battle_pass_milestone_progress";
constexpr char kOverallKey[] = "battle_pass_overall_progress";
constexpr char kClaimsKey[] = "battle_pass_claim_status";
constexpr char kPremiumKey[] = "battle_pass_premium";
constexpr char kBankKey[] = "battle_pass_bank_claim";
constexpr int kPremiumDays = 2;

// Until the tool box shows it.
struct LastWin {
    std::optional<CountedScrews> counted;
};

}  // namespace

int MIN_LEVEL() {
    return CorvaneRemoteConfig::GetIntConfig("battle_pass_min_level", 10);
}

int SEASON_BASIC_LENGTH() {
    return CorvaneRemoteConfig::GetIntConfig("battle_pass_base_length", SEASON_SPAN);
}

bool IS_NEW_SEASON() {
    return DateTime::UtcNow() >= DateTime(2024, 10, 3);
}

DateTime GetTimeStartSeason() {
    const DateTime today = DateTime::UtcNow().Date();
    // Counts back to the last multiple of 14 days from the fixed date: on day 19 after it, 19 % 14
    // = 5, so the season began five days ago, on day 14.
    return today.AddDays(-((today - DateTime(2021, 5, 6)).Days() % SEASON_SPAN));
}

TimeSpan GetSeasonTimeLeft() {
    int length = SEASON_BASIC_LENGTH();
    // The premium pass adds two days, but never past the span: a length of 10 becomes 12, and both
    // 13 and 14 become 14. The lower bound keeps the result from going below 0.
    if (GetUnlockPremiumPath()) length = std::clamp(length, -kPremiumDays, SEASON_SPAN - kPremiumDays) + kPremiumDays;
    return GetTimeStartSeason().AddDays(length) - DateTime::UtcNow();
}

DateTime GetParticipatedSeasonStartTime() {
    if (const auto stored = Prefs::GetDate(kSeasonKey)) return *stored;
    SetParticipatedSeasonStartTime(GetTimeStartSeason());
    return GetTimeStartSeason();
}

void SetParticipatedSeasonStartTime(DateTime time) {
    Prefs::SetDate(kSeasonKey, time);
}

bool CheckParticipateStatus() {
    return GetParticipatedSeasonStartTime() == GetTimeStartSeason() && StageData::DisplayStage() >= MIN_LEVEL();
}

bool CheckParticipateSeasonEnded() {
    if (GetParticipatedSeasonStartTime() < GetTimeStartSeason()) return true;
    // This case is a short season that closes before the next one starts. A player at milestone 0
    // with no progress has nothing to wrap up, so it does not count as ended for them.
    return GetSeasonTimeLeft() < TimeSpan() && (GetCurrentMilestone() > 0 || GetCurrentMilestoneProgress() > 0);
}

bool CheckShowPopupEndSeason() {
    return Prefs::GetDate(kEndPopupKey, DateTime::MinValue()) >= GetTimeStartSeason();
}

void SetShowPopupEndSeason() {
    Prefs::SetDate(kEndPopupKey, GetTimeStartSeason());
}

void ClearOldSeasonProgress() {
    // The season's start date and the end popup's date are kept, so entering the new season takes
    // a separate SetParticipatedSeasonStartTime.
    for (const char* key : {kPremiumKey, kMilestoneKey, kProgressKey, kClaimsKey, kOverallKey, kBankKey})
        Prefs::DeleteKey(key);
}

int GetCurrentMilestone() {
    return std::clamp(Prefs::GetInt(kMilestoneKey), 0, BattlePassData::Get().LastMilestone());
}

void SetCurrentMilestone(int milestone) {
    Prefs::SetInt(kMilestoneKey, milestone);
}

int GetCurrentMilestoneProgress() {
    return Prefs::GetInt(kProgressKey);
}

void SetCurrentMilestoneProgress(int progress) {
    Prefs::SetInt(kProgressKey, progress);
}

int GetOverallSeasonProgress() {
    return Prefs::GetInt(kOverallKey);
}

void AddToOverallSeasonProgress(int add) {
    Prefs::SetInt(kOverallKey, GetOverallSeasonProgress() + add);
}

bool GetUnlockPremiumPath() {
    return Prefs::GetInt(kPremiumKey) == 1;
}

void SetUnlockPremiumPath(bool isUnlock) {
    Prefs::SetBool(kPremiumKey, isUnlock);
}

std::string GetBattlePassClaimStatus() {
    std::string digits = Prefs::GetString(kClaimsKey);
    // Pads a missing or short text with unclaimed milestones, so that at() accepts every index
    // from 0 to 49.
    digits.resize(kMostMilestones, '0');
    return digits;
}

void SetBattlePassClaimStatus(const std::string& s) {
    Prefs::SetString(kClaimsKey, s);
}

// The two low bits of the characters '0' to '3' are those of their digits.
bool IsClaimed(int milestone, Track track) {
    // '2' is 0x32: masked with 1 it gives 0 and with 2 it gives 2, so only Premium is claimed.
    return GetBattlePassClaimStatus().at(milestone) & static_cast<int>(track);
}

void MarkClaimed(int milestone, Track track) {
    std::string digits = GetBattlePassClaimStatus();
    // Setting the bit turns '1' into '3' for Premium; marking twice changes nothing.
    digits.at(milestone) |= static_cast<char>(track);
    SetBattlePassClaimStatus(digits);
}

bool GetBattlePassBankClaim() {
    return Prefs::GetInt(kBankKey) == 1;
}

void SetBattlePassBankClaim() {
    Prefs::SetInt(kBankKey, 1);
}

void CountWin(int screws) {
    std::optional<CountedScrews>& counted = PerRun<LastWin>().counted;
    // Cleared before the early return, so a finished pass does not show the count of an earlier
    // win.
    counted.reset();
    if (GetCurrentMilestone() == BattlePassData::Get().LastMilestone()) return;
    const int target = GetCurrentMilestone() + 1;
    const int required = BattlePassData::Get().Datas[target].Requirement;
    const int progress = GetCurrentMilestoneProgress() + screws;
    counted = {progress, required};
    AddToOverallSeasonProgress(screws);
    // With 8 screws saved, 7 won and 10 required, 15 reaches the milestone and 5 carry over, while
    // the counted win keeps the full 15. A bigger surplus stays in the progress for the next win.
    SetCurrentMilestoneProgress(progress < required ? progress : progress - required);
    if (progress < required) return;
    SetCurrentMilestone(target);
    Statistic::SetField(Statistic::battle_pass_reach_milestone, 1, Statistic::Mode::Global);
}

std::optional<CountedScrews> TakeCountedWin() {
    return std::exchange(PerRun<LastWin>().counted, std::nullopt);
}

}  // namespace Nimbrel::Reward::BattlePass::BattlePassHelper
