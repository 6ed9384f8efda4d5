/*
 * Writes times and prices as text, decides whether a day is new, and answers questions about sales
 * and events from the clock and the remote configuration. The functions keep nothing in memory:
 * the event's start lies in Prefs, and the login time and day count in PlayerDataManager.
 * GetStartEvent is what stores the start that GetStartEventTime reads, so it has to run first for
 * that date to be a real one.
 */
#include "core/Helper.h"

#include <cmath>

#include "board/boosters/SkillManager.h"
#include "core/config/Constants.h"
#include "core/config/CorvaneRemoteConfig.h"
#include "core/flow/StageData.h"
#include "core/save/PlayerDataManager.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Strings.h"

namespace Helper {
namespace {

constexpr char kEventStart[] = "time_start_event_105";

// The larger the price, the rounder.
double RoundPrice(double price) {
    // Up to 100 the cents are kept.
    if (price <= 100) return std::nearbyint(price * 100) / 100;
    const double step = price > 10000 ? 1000 : (price > 1000 ? 100 : 1);
    // Rounds to a whole number first, then to the step: 1234 has step 100 and becomes 1200, and
    // 12345 has step 1000 and becomes 12000.
    return std::nearbyint(std::nearbyint(price) / step) * step;
}

}  // namespace

std::string Time(int value) {
    return fmt::format("{:02}", value);
}

std::string FormatTime(int minute, int second, bool isSpaceSpecial) {
    return isSpaceSpecial ? fmt::format("{:02}M {:02}S", minute, second) : fmt::format("{:02}:{:02}", minute, second);
}

std::string FormatTime(int hour, int minute, int second, bool isSpaceSpecial) {
    // Zero hours vanish together with their separator, so 0, 5, 9 gives "05:09".
    const std::string hours = hour > 0 ? Time(hour) + (isSpaceSpecial ? "h " : ":") : "";
    // The spaced form is written out here because the overload for minutes and seconds would use
    // capital units.
    return hours + (isSpaceSpecial ? fmt::format("{:02}m {:02}s", minute, second) : FormatTime(minute, second, false));
}

std::string FormatTimeIgnorSecond(int hour, int minute, bool isSpaceSpecial) {
    return isSpaceSpecial ? fmt::format("{:02}H {:02}M", hour, minute) : fmt::format("{:02}:{:02}", hour, minute);
}

std::string GetTimeString(int second) {
    // Hours are not carried into days: 90000 seconds give "25h 00m 00s".
    return second < 60 ? Time(second) + "s" : FormatTime(second / 3600, second / 60 % 60, second % 60, true);
}

std::string GetTimeString(TimeSpan span) {
    // The largest unit that is not zero decides the form. A zero hour is dropped beside days, but
    // a zero minute stays beside hours: "2d", yet "2h 0m".
    if (span.Days() > 0)
        return span.Hours() == 0 ? fmt::format("{}d", span.Days()) : fmt::format("{}d {}h", span.Days(), span.Hours());
    if (span.Hours() > 0) return fmt::format("{}h {}m", span.Hours(), span.Minutes());
    if (span.Minutes() > 0) return fmt::format("{}m {}s", span.Minutes(), span.Seconds());
    return fmt::format("{}s", span.Seconds());
}

std::string GetTimeStringFull(TimeSpan span) {
    // A span that has run out is raised to the default one before its parts are read;
    // GetTimeString has no such floor.
    span = std::max(span, TimeSpan());
    if (span.Days() > 0) return fmt::format("{:02}d {:02}h", span.Days(), span.Hours());
    return fmt::format("{:02}h {:02}m {:02}s", span.Hours(), span.Minutes(), span.Seconds());
}

std::string ChangeTimeReward(float days) {
    // Part of a minute is cut off, not rounded up. 0.0625 days are 90 minutes, "1h 30m"; 0.25 days
    // are 360, "6h".
    const int minutes = RoundToInt(std::trunc(days * 24 * 60));
    if (minutes < 60) return fmt::format("{}m", minutes);
    return minutes % 60 == 0 ? fmt::format("{}h", minutes / 60) : fmt::format("{}h {}m", minutes / 60, minutes % 60);
}

bool CheckNewDay(const std::string& stringTimeCheck) {
    const auto time = DateTime::Parse(stringTimeCheck);
    // Text that cannot be read as a date counts as a new day.
    if (!time) return true;
    // Measured from the start of the stored day, not from the stored moment. A time of 23:50 is
    // therefore a day old at the next midnight, ten minutes later.
    const double days = (DateTime::Now() - time->Date()).TotalDays();
    Log::Debug("total day---- {}", days);
    return days >= 1;
}

int GetDaysPlaying() {
    PlayerDataManager& store = *PlayerDataManager::Instance();
    // The stored login must be tested before the next line overwrites it, or no day would ever
    // count. An absence of several days adds just one, and further calls on the same day add
    // nothing.
    if (CheckNewDay(store.GetTimeLogin())) store.SetDaysPlaying(store.GetDaysPlaying() + 1);
    store.SetTimeLogin(DateTime::Now().ToString());
    Log::Debug("day------------- {}", store.GetDaysPlaying());
    return store.GetDaysPlaying();
}

int GetDisplayLevel() {
    return StageData::DisplayStage();
}

DateTime GetTimeStartSale() {
    const DateTime now = DateTime::UtcNow();
    if (now.DayOfWeek() == DayOfWeek::Saturday) return now.AddDays(2);
    return now.DayOfWeek() == DayOfWeek::Sunday ? now.AddDays(1) : now;
}

bool IsOnEventSale() {
    return Constants::ACTIVATE_EVENTS_CHRISTMAS();
}

bool IsOnBigFeatureSale() {
    return CorvaneRemoteConfig::GetBoolConfig("big_feature_pack_sale", false);
}

bool GetStartEvent() {
    if (!CorvaneRemoteConfig::GetBoolConfig("time_start_event", false)) return false;
    // Stored only when no start is there yet, so later calls do not move it. Switching the flag
    // off leaves the date in place, and switching it on again resumes from the old start.
    if (!Prefs::GetDate(kEventStart)) Prefs::SetDate(kEventStart, DateTime::Now());
    return true;
}

DateTime GetStartEventTime() {
    // With no stored start the answer lies five days back, further than the default length of four
    // days in GetDaysEvent.
    return Prefs::GetDate(kEventStart, DateTime::Now().AddDays(-5));
}

int GetDaysEvent() {
    return CorvaneRemoteConfig::GetIntConfig("day_end_event", 4);
}

std::string GetFakePrice(const std::string& localizedPriceString, float localizedPrice, float salePercent) {
    constexpr char kDigits[] = "0123456789";
    const size_t first = localizedPriceString.find_first_of(kDigits);
    // Undoes the discount: 4.99 after 50 percent off is 4.99 / 0.5 = 9.98. A sale of 100 percent
    // divides by zero, and the result, not being finite, ends as "?" below.
    const double price = RoundPrice(localizedPrice / ((100 - salePercent) / 100));
    if (first == std::string::npos || !std::isfinite(price)) return "?";
    // Runs from the first digit to the last, separators included, so that the currency's sign and
    // spacing survive: in "$4.99" it covers "4.99", and the result is "$9.98".
    const size_t length = localizedPriceString.find_last_of(kDigits) + 1 - first;
    std::string number = fmt::format("{:.2f}", price);
    // A whole price drops its decimals and gets its thousands grouped. It is padded to two digits,
    // so 5 becomes "05".
    if (price == std::floor(price)) number = fmt::format("{:0>2}", Strings::GroupThousands(std::llround(price)));
    return std::string(localizedPriceString).replace(first, length, number);
}

int GetIdImagePack(int value) {
    constexpr std::array kFirstAmountOfNextPicture{10, 30, 60, 150, 250, 500};
    // The number of thresholds reached is the picture's index: 100 reaches 10, 30 and 60 and gives
    // 3.
    return static_cast<int>(
        std::ranges::count_if(kFirstAmountOfNextPicture, [value](int amount) { return value >= amount; }));
}

Booster CurrencyStringToBooster(const std::string& currency) {
    // What remains is either the booster's number or its name: "Booster2" leaves "2", which is
    // looked up as a number. Text that matches neither is logged and yields Replay_Gold, so the
    // caller gets a booster in any case.
    const std::string name = Strings::Replace(currency, "Booster", "");
    const auto number = Strings::ParseInt(name);
    if (const auto booster = number ? ParseEnum<Booster>(*number) : ParseEnum<Booster>(name)) return *booster;
    Log::Error("\"{}\" names no booster", currency);
    return Booster::Replay_Gold;
}

int GetDefaultEarnCurrency(const std::string& currency) {
    // The test for "Booster" comes first so that other currencies give 0 without reaching the
    // parser and its error log.
    return Strings::Contains(currency, "Booster") ? SkillManager::GetSkillTurn(CurrencyStringToBooster(currency)) : 0;
}

int GetRandomGoldReward() {
    // The upper bound is left out, so the reward is 100 to 249.
    return Random::Range(100, 250);
}

void SetLayerRecursively(Node& node, int layer) {
    node.SetLayer(layer);
    // Goes through the whole subtree and replaces whatever layer a descendant had.
    for (Node* child : node.Children()) SetLayerRecursively(*child, layer);
}

}  // namespace Helper
