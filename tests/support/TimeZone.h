// Puts the process in another time zone for as long as it lives.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* before = getenv("TZ")) before_ = before;
        setenv("TZ", zone, 1);
    }
    TimeZone(const TimeZone&) = delete;
    ~TimeZone() { before_ ? setenv("TZ", before_->c_str(), 1) : unsetenv("TZ"); }

private:
    std::optional<std::string> before_;
};
