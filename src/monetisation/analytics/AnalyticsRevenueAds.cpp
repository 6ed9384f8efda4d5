/*
 * Reports ad revenue to the analytics service, to the attribution service and, by an HTTP post, to
 * a server named in the settings. SendEvent passes one impression straight to the first two.
 * SendEventThreshold instead adds revenue up per format in the preferences and reports the sum.
 * SendEventServer takes its ids from the state that Init fills, so Init has to run first.
 */
#include "monetisation/analytics/AnalyticsRevenueAds.h"

#include "core/config/CorvaneRemoteConfig.h"
#include "engine/scene/PerRun.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Strings.h"
#include "platform/services/ReportingServices.h"
#include "platform/services/Services.h"

namespace AnalyticsRevenueAds {
namespace {

// Both are empty until Init. The attribution id is there when Init returns, but the analytics id
// comes by a callback, so a post made in between carries an empty one.
struct Ids {
    std::string AttributionID;
    std::string AnalyticsInstanceID;
};

// A setting that is present but empty counts as not set and gives the fallback.
std::string SettingOr(std::string_view name, const char* fallback) {
    const std::string value = Services::Setting(name);
    return value.empty() ? fallback : value;
}

std::string Platform() {
    return SettingOr("ad_platform", "mediation");
}

// The value is passed apart from `data` because the threshold report sends a sum. Its other fields
// then describe the impression that completed the sum.
Json Parameters(const ImpressionData& data, const Json& value) {
    return Json::Object({{"ad_platform", Platform()},
                         {"ad_source", data.NetworkName},
                         {"ad_unit_name", data.AdUnitIdentifier},
                         {"currency", "USD"},
                         {"value", value},
                         {"placement", data.Placement},
                         {"country_code", data.CountryCode},
                         {"ad_format", data.AdFormat}});
}

float GetRevenueCache(AdFormat format) {
    return Prefs::GetFloat("revenueAd" + EnumName(format));
}

void SetRevenueCache(AdFormat format, float revenue) {
    Prefs::SetFloat("revenueAd" + EnumName(format), revenue);
}

// With no date stored yet, the answer is the present moment, which counts as a fresh report and
// not as an overdue one.
std::string GetTimeLogin(AdFormat format) {
    return Prefs::GetString("time_login_check_rev" + EnumName(format), DateTime::Now().ToString());
}

void SetTimeLogin(AdFormat format, DateTime time) {
    Prefs::SetDate("time_login_check_rev" + EnumName(format), time);
}

void GetAnalyticsInstanceId() {
    Services::Analytics().GetInstanceId([](std::optional<std::string> id) {
        // When the service gives no id, the field keeps what it had.
        if (id) PerRun<Ids>().AnalyticsInstanceID = *id;
    });
}

// Days count from midnight of the last report's date, not from its hour. With `days` at 1, a
// report made at 23:00 is old enough one hour later. Text that cannot be parsed counts as old
// enough, so the next report replaces it with a proper date.
bool CheckConditionDay(const std::string& lastReport, int days) {
    if (lastReport.empty()) return false;
    const auto time = DateTime::Parse(lastReport);
    return !time || (DateTime::Now() - time->Date()).TotalDays() >= days;
}

}  // namespace

void SendEvent(const ImpressionData& data) {
    SendEventRealtime(data);
    SendEventRevenueAF(data);
}

void SendEventRealtime(const ImpressionData& data) {
    const Json parameters = Parameters(data, data.Revenue);
    Services::Analytics().LogEvent("ad_impression_corvane", parameters);
    Services::Analytics().LogEvent("ad_impression", parameters);
}

void SendEventRevenueAF(const ImpressionData& data) {
    const Json extras = Json::Object({{"country", data.CountryCode},
                                      {"ad_unit", data.AdUnitIdentifier},
                                      {"ad_type", data.AdFormat},
                                      {"placement", data.Placement}});
    Services::Attribution().LogAdRevenue({data.NetworkName, Platform(), data.Revenue, "USD", extras});
}

void SendEventRevenueAOA(double revenue) {
    Services::Attribution().LogAdRevenue({"appopenads", "direct", revenue, "USD"});
}

void SendEventThreshold(const ImpressionData& data, AdFormat format) {
    const float sum = GetRevenueCache(format) + static_cast<float>(data.Revenue);
    const int days = CorvaneRemoteConfig::GetIntConfig("config_max_day_send_revenue", 1);
    if (!CheckConditionDay(GetTimeLogin(format), days) &&
        sum < CorvaneRemoteConfig::GetFloatConfig("min_value_revenue", 1)) {
        return SetRevenueCache(format, sum);
    }
    Services::Analytics().LogEvent("ad_impression_threshold", Parameters(data, sum));
    // The sum and the date are reset together. If the sum stayed, the same revenue would be
    // reported again with the next impression.
    SetRevenueCache(format, 0);
    SetTimeLogin(format, DateTime::Now());
}

void Init() {
    PerRun<Ids>().AttributionID = Services::Attribution().InstallId();
    GetAnalyticsInstanceId();
}

void SendEventServer(const ImpressionData& data, AdFormat) {
    const std::string url = Services::Setting("revenue_server_url");
    // An empty address is the off switch: nothing is built or posted.
    if (url.empty()) return;
    const std::pair<std::string, std::string> fields[] = {
        {"platform", "0"},
        {"packagename", "com.qorvan.game"},
        {"ad_platform", Platform()},
        {"ad_source", data.NetworkName},
        {"ad_unit_name", data.AdUnitIdentifier},
        {"ad_format", data.AdFormat},
        {"currency", "USD"},
        {"value", fmt::to_string(data.Revenue)},
        {SettingOr("revenue_attribution_field", "attribution_id"), PerRun<Ids>().AttributionID},
        {SettingOr("revenue_instance_field", "instance_id"), PerRun<Ids>().AnalyticsInstanceID},
    };
    using platform::Http;
    std::vector<std::string> form;
    // Names and values are both escaped, so an "&" or "=" inside a network or ad unit name cannot
    // split a field. The body reads "platform=0&packagename=..." in the order of the array.
    for (const auto& [name, value] : fields) form.push_back(Http::Escape(name) + "=" + Http::Escape(value));
    platform::Device::Current().Web().Send(
        {.url = url, .method = "POST", .body = Strings::Join(form, "&")}, [](const platform::HttpResponse& response) {
            // A failed post is only logged; it is not kept or sent again here.
            response.Ok() ? Log::Info("SendAnalystic Done") : Log::Warning("SendAnalystic ex {}", response.error);
        });
}

}  // namespace AnalyticsRevenueAds
