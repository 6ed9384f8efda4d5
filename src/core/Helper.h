// Texts for times and prices, the new-day test, and the switches of seasonal sales.
#pragma once

#include <string>

#include "board/boosters/Booster.h"
#include "platform/DateTime.h"

class Node;

namespace Helper {

// "04:09", or with isSpaceSpecial "04M 09S".
std::string FormatTime(int minute, int second, bool isSpaceSpecial);
// "01:02:03" or "01h 02m 03s"; no hours when they are 0.
std::string FormatTime(int hour, int minute, int second, bool isSpaceSpecial);
// "01:02" or "01H 02M".
std::string FormatTimeIgnorSecond(int hour, int minute, bool isSpaceSpecial);
// "01h 01m 01s", "01m 00s", "59s".
std::string GetTimeString(int second);
// The two largest units: "2d 3h", "1d", "2h 3m", "42s", however many the days: "4749d 11h".
std::string GetTimeString(TimeSpan span);
// "02d 03h", or below a day "00h 03m 07s".
std::string GetTimeStringFull(TimeSpan span);
// At least two digits.
std::string Time(int value);
// "43m", "6h", "1h 30m".
std::string ChangeTimeReward(float days);

// True unless the text is a date of today or later.
bool CheckNewDay(const std::string& stringTimeCheck);
// Counts today, if it is new.
int GetDaysPlaying();
int GetDisplayLevel();

// Now in UTC, or on a weekend the same time on Monday.
DateTime GetTimeStartSale();
bool IsOnEventSale();
bool IsOnBigFeatureSale();
bool GetStartEvent();
DateTime GetStartEventTime();
int GetDaysEvent();

// The price before a sale, written like the store's own text. "?" when that has no number.
std::string GetFakePrice(const std::string& localizedPriceString, float localizedPrice, float salePercent);
// The picture, 0 to 6, for an amount of currency.
int GetIdImagePack(int value);
Booster CurrencyStringToBooster(const std::string& currency);
int GetDefaultEarnCurrency(const std::string& currency);
int GetRandomGoldReward();

void SetLayerRecursively(Node& node, int layer);

}  // namespace Helper
