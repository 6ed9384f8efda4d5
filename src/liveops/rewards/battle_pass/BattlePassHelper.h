// The battle pass's calendar, in UTC, and what is saved of the player's season.
#pragma once

#include <optional>
#include <string>

#include "platform/DateTime.h"

namespace Nimbrel::Reward::BattlePass {

// Each is its bit in a milestone's digit of the claim text.
enum class Track { Free = 1, Premium = 2 };

namespace BattlePassHelper {

// In days.
inline constexpr int SEASON_SPAN = 14;
// The places of the claim text.
inline constexpr int kMostMilestones = 50;

// A display stage.
int MIN_LEVEL();
// The days of a season without the premium pass.
int SEASON_BASIC_LENGTH();
bool IS_NEW_SEASON();

DateTime GetTimeStartSeason();
// Negative after the end.
TimeSpan GetSeasonTimeLeft();
// The first call enters the player in the current season.
DateTime GetParticipatedSeasonStartTime();
void SetParticipatedSeasonStartTime(DateTime time);
// Whether a won stage counts.
bool CheckParticipateStatus();
bool CheckParticipateSeasonEnded();
// Whether the end-of-season popup was shown during the current season.
bool CheckShowPopupEndSeason();
void SetShowPopupEndSeason();
void ClearOldSeasonProgress();

// The last one reached; always an index of the table.
int GetCurrentMilestone();
void SetCurrentMilestone(int milestone);
// Screws towards the next milestone.
int GetCurrentMilestoneProgress();
void SetCurrentMilestoneProgress(int progress);
int GetOverallSeasonProgress();
void AddToOverallSeasonProgress(int add);

// What a won stage's screws came to, towards the milestone that they counted for.
struct CountedScrews {
    int progress = 0;
    int required = 0;
};
// In the frame that decides the win: reaches one milestone at most, whatever the surplus, and none once the pass is
// complete.
void CountWin(int screws);
// What the last win counted, for the tool box to show once.
std::optional<CountedScrews> TakeCountedWin();

bool GetUnlockPremiumPath();
void SetUnlockPremiumPath(bool isUnlock);
std::string GetBattlePassClaimStatus();
void SetBattlePassClaimStatus(const std::string& s);
bool IsClaimed(int milestone, Track track);
void MarkClaimed(int milestone, Track track);
bool GetBattlePassBankClaim();
void SetBattlePassBankClaim();

}  // namespace BattlePassHelper

}  // namespace Nimbrel::Reward::BattlePass

namespace BattlePassHelper = Nimbrel::Reward::BattlePass::BattlePassHelper;
