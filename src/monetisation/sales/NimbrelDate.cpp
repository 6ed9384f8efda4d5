/*
 * Reads a calendar day from remote configuration or a table and checks that it exists.
 */
#include "monetisation/sales/NimbrelDate.h"

#include "core/config/CorvaneRemoteConfig.h"
#include "platform/Json.h"

NimbrelDate NimbrelDate::FromRemote(const std::string& key, NimbrelDate fallback) {
    return CorvaneRemoteConfig::GetJsonConfig<NimbrelDate>(key).value_or(fallback);
}

void NimbrelDate::Fields(JsonFields& f) {
    f.Required("day", day);
    f.Required("month", month);
    f.Required("year", year);
    f.Check(year >= 1 && year <= 9999, "year", "is no year");
    f.Check(month >= 1 && month <= 12, "month", "is no month");
    // Catches a day such as 31 April by building the date and comparing the day it reports.
    f.Check(GetDateTime().Day() == day, "day", "is no day of that month");
}
