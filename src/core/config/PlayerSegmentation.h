// Sorts the player into a segment, which paces ads and offers, and keeps logs of when things happened.
#pragma once

#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "platform/NamedEnum.h"

namespace PlayerSegmentation {

NAMED_ENUM(PlayerType, NON_WATCHER, WATCHER, BUYER, POTENTIAL_BUYER);

PlayerType GetPlayerType();
bool CheckPotentialBuyer();

// The stages already passed when this install was first classified.
int GetStartRecordLevel();
void SetStartRecordLevel();

int GetPlayerWatchVideo();
void LogPlayerWatchVideo();

void LogTimeEvent(const std::string& eventName);
// Oldest first, without those older than MAX_LOG_DURATION days.
std::vector<DateTime> GetTimeEvent(const std::string& eventName);
// Within the last `range` days.
int GetCountRecentEvent(const std::string& eventName, int range);

int MAX_LOG_DURATION();
int NonWatcherVideoBound();
int PotentialBuyerVideoBound();
int CONSIDER_RANGE();
int PotentialBuyerSessionBound();
int WinRateBound();

}  // namespace PlayerSegmentation
