// A calendar day as remote values and tables give it: {"day": 1, "month": 12, "year": 2024}.
#pragma once

#include <string>

#include "platform/DateTime.h"

class JsonFields;

struct NimbrelDate {
    int day = 1;
    int month = 1;
    int year = 1;

    // The fallback when the key is empty or names no day.
    static NimbrelDate FromRemote(const std::string& key, NimbrelDate fallback);
    // Midnight at the start of the day.
    DateTime GetDateTime() const { return {year, month, day}; }
    void Fields(JsonFields& f);
};
