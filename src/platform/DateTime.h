// Calendar dates and spans in ticks of 100 ns. Arithmetic saturates at the ends of the range and never throws.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    static TimeSpan FromTicks(int64_t ticks);
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    int64_t Ticks() const { return ticks_; }
    // The parts of "2d 03:04:05", each with the sign of the whole.
    int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

    double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }
    // Truncated, and clamped to the range of int: casting TotalSeconds() overflows beyond 68 years.
    int WholeSeconds() const;

    TimeSpan operator+(TimeSpan other) const { return FromTicks(ticks_ + other.ticks_); }
    TimeSpan operator-(TimeSpan other) const { return FromTicks(ticks_ - other.ticks_); }
    TimeSpan operator-() const { return FromTicks(-ticks_); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ticks_ = 0;
};

// A reading of a clock, from year 1 to 9999. It does not know its zone: local and UTC values compare as they read.
class DateTime {
public:
    // The earliest date, 01/01/0001.
    constexpr DateTime() = default;
    // Each field is clamped to its range.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();
    static DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime FromTicks(int64_t ticks);
    // Counted from 01/01/1970 with no change of zone, like UnixSeconds().
    static DateTime FromUnixSeconds(int64_t seconds);
    static int DaysInMonth(int year, int month);
    // Either stored form, with or without the time. An ISO text that names its zone is turned to local time.
    static std::optional<DateTime> Parse(std::string_view text);
    // The same forms read as an instant in UTC: by the offset that the text names, else as local time. Unlike Parse
    // it keeps the instant in the hour that the change to winter time repeats.
    static std::optional<DateTime> ParseInstant(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    int DayOfYear() const;
    ::DayOfWeek DayOfWeek() const;
    // Midnight of the same day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::kTicksPerDay); }
    int64_t Ticks() const { return ticks_; }
    int64_t UnixSeconds() const;
    int64_t UnixMilliseconds() const;

    DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    // A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    // By the zone in TZ: the first takes this value as UTC, the second as local time.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    // "MM/dd/yyyy HH:mm:ss", the form kept in preferences.
    std::string ToString() const;
    // Fills yyyy, MM, dd, HH, mm and ss; everything else is copied.
    std::string ToString(std::string_view pattern) const;
    // "yyyy-MM-ddTHH:mm:ss" and any fraction, the form kept in JSON.
    std::string ToIso() const;
    // Taken as local time: "yyyy-MM-ddTHH:mm:ss.fffffff+hh:mm" with the zone's offset, so that a reader in any zone
    // finds the same instant. An offset with seconds ends in ":ss".
    std::string ToIsoWithOffset() const;
    // Taken as UTC: the local reading of this instant in the form above, or the reading in UTC where the local one lies
    // beyond the calendar. It is the one to keep for a moment that an elapsed time is measured from, since a local
    // reading can name two instants.
    std::string ToLocalIsoWithOffset() const;

    DateTime operator+(TimeSpan span) const { return FromTicks(ticks_ + span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return FromTicks(ticks_ - span.Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t ticks_ = 0;
};
