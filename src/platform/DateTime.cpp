/*
 * Keeps dates and spans as counts of ticks, ten million to the second, a date's from the start of
 * year 1. Results are clamped to the calendar's range instead of overflowing or failing. The
 * calendar's arithmetic comes from std::chrono and the zone's offset from the C library. A date
 * does not record whether it is local or in UTC, so the caller must know which it holds. Text is
 * read by a Scanner that the Scan functions share in turn, and the writers give forms that it can
 * read back.
 */
#include "platform/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "platform/Device.h"
#include "platform/Strings.h"

namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
// An offset from UTC may pass a day: the C library takes zones up to 24:59:59 either way.
constexpr int kLastOffsetHour = 99;
constexpr int64_t kUnixEpochDay = 719'162;
constexpr int64_t kUnixEpochSecond = kUnixEpochDay * 86'400;
// Years 1 to 9999 have 3,652,059 days, so this is the last tick of 31 December 9999.
constexpr int64_t kLastTick = 3'652'059 * TimeSpan::kTicksPerDay - 1;

TimeSpan Scaled(double amount, int64_t ticksPerUnit) {
    // NaN would pass through the clamp, and turning it into an integer is undefined.
    if (std::isnan(amount)) return {};
    // The whole units go through integers, which a double's 53 bits would blur over centuries.
    const int64_t mostUnits = kLastTick / ticksPerUnit + 1;
    const auto limit = static_cast<double>(mostUnits);
    double whole = 0;
    const double fraction = std::modf(std::clamp(amount, -limit, limit), &whole);
    return TimeSpan::FromTicks(static_cast<int64_t>(whole) * ticksPerUnit + std::llround(fraction * ticksPerUnit));
}

chrono::year_month_day Civil(DateTime date) {
    return chrono::sys_days(chrono::days(date.Ticks() / TimeSpan::kTicksPerDay - kUnixEpochDay));
}

TimeSpan ZoneOffsetAt(DateTime utc) {
    // localtime_r need not look at the TZ setting by itself, so a change of zone is picked up
    // here. Where it fails, the offset is zero.
    tzset();
    const std::time_t seconds = utc.UnixSeconds();
    std::tm local{};
    return localtime_r(&seconds, &local) ? TimeSpan::FromSeconds(local.tm_gmtoff) : TimeSpan();
}

// Reads a date from left to right. After any mismatch, Failed() stays true.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    bool Failed() const { return failed_; }
    void Fail() { failed_ = true; }
    bool AtEnd() const { return rest_.empty(); }
    bool Accept(char wanted) {
        if (!rest_.starts_with(wanted)) return false;
        rest_.remove_prefix(1);
        return true;
    }
    // A number in range, and then the separator if one is given.
    int Number(int min, int max, char separator = 0) {
        // Takes the whole run of digits, however long, so "0530" is 530 and not 05. After a
        // failure the least value is returned, which keeps the callers' sums in range until they
        // ask Failed().
        const auto value = Strings::ParseInt(Digits());
        if (!value || *value < min || *value > max || (separator && !Accept(separator))) failed_ = true;
        return failed_ ? min : *value;
    }
    TimeSpan Fraction() {
        std::string digits(Digits());
        if (digits.empty()) failed_ = true;
        // Padded or cut to seven digits, which are ticks: "5" becomes 5,000,000, half a second,
        // and an eighth digit is dropped. With no digits it is all zeros, so the parse below has a
        // number to read.
        digits.resize(7, '0');
        return TimeSpan::FromTicks(*Strings::ParseInt(digits));
    }

private:
    std::string_view Digits() {
        const std::string_view digits = rest_.substr(0, rest_.find_first_not_of("0123456789"));
        rest_.remove_prefix(digits.size());
        return digits;
    }

    std::string_view rest_;
    bool failed_ = false;
};

DateTime ScanDay(Scanner& in, bool iso) {
    int year = iso ? in.Number(1, kLastYear, '-') : 0;
    const int month = in.Number(1, 12, iso ? '-' : '/');
    const int day = in.Number(1, 31, iso ? 0 : '/');
    if (!iso) year = in.Number(1, kLastYear);
    // Checked only now, since the slashed form names its year last: 02/29/2023 fails, 02/29/2024
    // passes.
    if (day > DateTime::DaysInMonth(year, month)) in.Fail();
    return {year, month, day};
}

TimeSpan ScanTime(Scanner& in, int lastHour = 23) {
    TimeSpan time = TimeSpan::FromHours(in.Number(0, lastHour, ':'));
    time = time + TimeSpan::FromMinutes(in.Number(0, 59));
    // Seconds may be left out, and a fraction may follow the minutes directly.
    if (in.Accept(':')) time = time + TimeSpan::FromSeconds(in.Number(0, 59));
    return in.Accept('.') ? time + in.Fraction() : time;
}

std::optional<TimeSpan> ScanZone(Scanner& in) {
    if (in.Accept('Z')) return TimeSpan();
    if (in.Accept('+')) return ScanTime(in, kLastOffsetHour);
    if (in.Accept('-')) return -ScanTime(in, kLastOffsetHour);
    // No zone is not the same as a zero offset: Parse and ParseInstant take such a date as local
    // time.
    return std::nullopt;
}

// A stored date as it reads, and the offset from UTC that it names, if any.
struct Reading {
    DateTime date;
    std::optional<TimeSpan> zone;
};

std::optional<Reading> Read(std::string_view text) {
    const std::string trimmed = Strings::Trim(text);
    Scanner in(trimmed);
    // A slash anywhere means month/day/year; any other text must be year-month-day.
    Reading reading{ScanDay(in, !Strings::Contains(trimmed, "/"))};
    if (in.Accept('T') || in.Accept(' ')) {
        reading.date = reading.date + ScanTime(in);
        reading.zone = ScanZone(in);
    }
    // Text left over is a failure too, such as a zone after a date without a time.
    return in.Failed() || !in.AtEnd() ? std::nullopt : std::optional(reading);
}

// The offset whole, also beyond a day or with seconds, as the zone of a far past may have, so that it reads back as the
// same instant.
std::string WithOffset(DateTime local, TimeSpan offset) {
    // The sign is written apart from the size, as an offset of minus 30 minutes has 0 hours and
    // would lose it: "-00:30".
    const int64_t seconds = std::abs(offset.Ticks() / TimeSpan::kTicksPerSecond);
    std::string text = fmt::format("{}.{:07}{}{:02}:{:02}", local.ToString("yyyy-MM-ddTHH:mm:ss"),
                                   local.Ticks() % TimeSpan::kTicksPerSecond, offset < TimeSpan() ? '-' : '+',
                                   seconds / 3600, seconds / 60 % 60);
    return seconds % 60 ? text + fmt::format(":{:02}", seconds % 60) : text;
}

}  // namespace

TimeSpan TimeSpan::FromTicks(int64_t ticks) {
    TimeSpan span;
    span.ticks_ = std::clamp(ticks, -kLastTick, kLastTick);
    return span;
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return Scaled(milliseconds, kTicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return Scaled(seconds, kTicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return Scaled(minutes, kTicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return Scaled(hours, kTicksPerHour);
}

TimeSpan TimeSpan::FromDays(double days) {
    return Scaled(days, kTicksPerDay);
}

int TimeSpan::WholeSeconds() const {
    // Part seconds are dropped towards zero. The lower end is -INT_MAX, so the result can be
    // negated.
    return static_cast<int>(std::clamp<int64_t>(ticks_ / kTicksPerSecond, -INT_MAX, INT_MAX));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    year = std::clamp(year, 1, kLastYear);
    month = std::clamp(month, 1, 12);
    // The month is put in range before its length is looked up, so day 31 of February 2023 becomes
    // the 28th. AddMonths relies on this.
    const chrono::sys_days date = chrono::year(year) / month / std::clamp(day, 1, DaysInMonth(year, month));
    ticks_ = (date.time_since_epoch().count() + kUnixEpochDay) * TimeSpan::kTicksPerDay +
             std::clamp(hour, 0, 23) * TimeSpan::kTicksPerHour + std::clamp(minute, 0, 59) * TimeSpan::kTicksPerMinute +
             std::clamp(second, 0, 59) * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    return platform::Device::Current().UtcNow();
}

DateTime DateTime::Today() {
    return Now().Date();
}

DateTime DateTime::MaxValue() {
    return FromTicks(kLastTick);
}

DateTime DateTime::FromTicks(int64_t ticks) {
    DateTime date;
    date.ticks_ = std::clamp<int64_t>(ticks, 0, kLastTick);
    return date;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    // The sum is made in double, where an extreme count cannot overflow as it could in int64_t.
    return DateTime().AddSeconds(static_cast<double>(seconds) + kUnixEpochSecond);
}

int DateTime::DaysInMonth(int year, int month) {
    const auto last = chrono::year(std::clamp(year, 1, kLastYear)) / std::clamp(month, 1, 12) / chrono::last;
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const auto reading = Read(text);
    if (!reading) return std::nullopt;
    // With a zone, taking off the offset gives UTC, which is then shown in the player's zone:
    // 12:00+02:00 is 10:00 UTC. Without one the date stays as written.
    return reading->zone ? (reading->date - *reading->zone).ToLocalTime() : reading->date;
}

std::optional<DateTime> DateTime::ParseInstant(std::string_view text) {
    const auto reading = Read(text);
    if (!reading) return std::nullopt;
    return reading->zone ? reading->date - *reading->zone : reading->date.ToUniversalTime();
}

int DateTime::Year() const {
    return static_cast<int>(Civil(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Civil(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Civil(*this).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::DayOfWeek() const {
    // The first day of year 1 was a Monday.
    return static_cast<::DayOfWeek>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7);
}

int64_t DateTime::UnixSeconds() const {
    // Ticks are never negative, so the division rounds down before 1970 too: half a second before
    // the epoch gives -1.
    return ticks_ / TimeSpan::kTicksPerSecond - kUnixEpochSecond;
}

int64_t DateTime::UnixMilliseconds() const {
    return ticks_ / TimeSpan::kTicksPerMillisecond - kUnixEpochSecond * 1000;
}

DateTime DateTime::AddMonths(int months) const {
    // Months counted from year 0, so January of year 1 is 12 and anything less lies before the
    // calendar. 31 January 2023 plus one is 24,277: year 2023, remainder 1, so February, with the
    // day cut to 28.
    const int64_t index = int64_t{Year()} * 12 + Month() - 1 + months;
    if (index < 12) return MinValue();
    if (index / 12 > kLastYear) return MaxValue();
    return DateTime(static_cast<int>(index / 12), static_cast<int>(index % 12) + 1, Day()) + TimeOfDay();
}

DateTime DateTime::AddYears(int years) const {
    // Clamped before the multiplication, which could overflow; 9999 years lead out of the calendar
    // from any date.
    return AddMonths(std::clamp(years, -kLastYear, kLastYear) * 12);
}

DateTime DateTime::ToLocalTime() const {
    return *this + ZoneOffsetAt(*this);
}

DateTime DateTime::ToUniversalTime() const {
    // The offset belongs to the instant that is being looked for, so a first guess finds it.
    return *this - ZoneOffsetAt(*this - ZoneOffsetAt(*this));
}

std::string DateTime::ToString() const {
    return ToString("MM/dd/yyyy HH:mm:ss");
}

std::string DateTime::ToString(std::string_view pattern) const {
    const std::pair<std::string_view, int> fields[] = {{"yyyy", Year()}, {"MM", Month()},  {"dd", Day()},
                                                       {"HH", Hour()},   {"mm", Minute()}, {"ss", Second()}};
    std::string text(pattern);
    for (const auto& [name, value] : fields) {
        // The name's length is the width, so year 5 is "0005". Values are digits alone, so no
        // later field can match inside them.
        text = Strings::Replace(text, name, fmt::format("{:0{}}", value, name.size()));
    }
    return text;
}

std::string DateTime::ToIso() const {
    const int64_t fraction = ticks_ % TimeSpan::kTicksPerSecond;
    return ToString("yyyy-MM-ddTHH:mm:ss") + (fraction ? fmt::format(".{:07}", fraction) : "");
}

std::string DateTime::ToIsoWithOffset() const {
    // Takes this date as local, so its distance from UTC is the offset.
    return WithOffset(*this, *this - ToUniversalTime());
}

std::string DateTime::ToLocalIsoWithOffset() const {
    // Here the date is taken as UTC, unlike in ToIsoWithOffset.
    const TimeSpan offset = ZoneOffsetAt(*this);
    const DateTime local = *this + offset;
    // Near an end of the calendar the local reading may lie beyond it, where the reading in UTC does not.
    return local - offset == *this ? WithOffset(local, offset) : WithOffset(*this, {});
}
