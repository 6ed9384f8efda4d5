// Every report to the analytics service. Until GameService has started it, a call does nothing at all, and nothing
// is queued. Names, types and order of the parameters are a wire format.
#pragma once

#include <string>

#include "core/flow/GameState.h"

namespace Analytics {

void LogEventByName(const std::string& name);
void LogEventTabButton(const std::string& location);

// Levels. A start, a win and a loss are also recorded for the player's segmentation.
void LogEventLevelStart(int level, const std::string& mode_play);
void LogEventLevelHalfWin();
void LogEndGameWin(int level, float winRate, GameMode mode_play);
void LogEndGameLose(int level, GameMode mode_play);
void LogReplayWin(int level);
void LogReplayLose(int level);
void LogEndDailyChallengeWin();
void LogEventFirstWin(float firstWinRate, int level, const std::string& mode_play);

// Currencies. Each keeps a running total among the preferences.
void LogEarnCurrency(float volume, const std::string& position, const std::string& currency);
void LogSpendCurrency(float volume, const std::string& position, const std::string& currency);
// The starting stock, one booster every tenth of a second.
void LogEarnBoosterDefault();

// Ads, purchases and features
void LogEventWatchVideo(const std::string& placement);
void LogShowPopupSale(const std::string& popup);
void LogEventOpenShopIAP();
void LogEventFirstPurchase(const std::string& productId);
void LogEventTabButtonPurchase(const std::string& productId);
void LogEventGacha();
// `score` is today's quest points, and `milestone` the one that the battle pass has reached.
void LogEventDailyQuestClaim(const std::string& questId, int score);
void LogEventUnlockBattlePass(int milestone);
void LogEventEnqueueNotification(const std::string& title);

// User properties
void SetUserProperty(const std::string& key, const std::string& value);
// Also sets the bar theme and the balances.
void SetLevelReach(const std::string& levelComplete);
void SetAverageWinRate();
void SetDaysPlaying(const std::string& days);
void SetInstallVersion(const std::string& version);
void SetInstallId(const std::string& installId);
void SetPlayerSegmentation(const std::string& type);

}  // namespace Analytics
