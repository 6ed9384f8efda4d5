// Puts the process in another environment or time zone for as long as it lives, and the zones and moves that tests of
// clocks use.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/DateTime.h"

// Sets one variable of the environment, or removes it, for as long as it lives.
class Environment {
public:
    Environment(const char* name, const char* value) : name_(name) {
        if (const char* before = getenv(name)) before_ = before;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    Environment(const Environment&) = delete;
    ~Environment() { before_ ? setenv(name_, before_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> before_;
};

class TimeZone : Environment {
public:
    explicit TimeZone(const char* zone) : Environment("TZ", zone) {}
};

// As rules, so that no zone database is needed. Berlin's summer time begins at 01:00 UTC on 29 March 2026 and ends at
// 01:00 UTC on 25 October 2026.
namespace Zones {
inline constexpr char kBerlin[] = "CET-1CEST,M3.5.0,M10.5.0/3";
inline constexpr char kTokyo[] = "JST-9";
inline constexpr char kLosAngeles[] = "PST8PDT,M3.2.0,M11.1.0";
inline constexpr char kKiritimati[] = "<+14>-14";
}  // namespace Zones

// Something starts at `utc` in the zone `first`, and goes on in the zone `then`.
struct ZoneMove {
    const char* first;
    const char* then;
    DateTime utc;
};

// Starts `ahead` before each of Berlin's two changes of summer time, and two flights across the date line, east and
// west.
inline std::vector<ZoneMove> AcrossSummerTimeAndTheDateLine(TimeSpan ahead) {
    using namespace Zones;
    return {{kBerlin, kBerlin, DateTime(2026, 3, 29, 1, 0) - ahead},
            {kBerlin, kBerlin, DateTime(2026, 10, 25, 1, 0) - ahead},
            {kTokyo, kLosAngeles, {2026, 12, 26, 12}},
            {kLosAngeles, kKiritimati, {2026, 12, 26, 12}}};
}
