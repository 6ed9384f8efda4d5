/*
 * Turns calls on analytics, attribution, the social network and push messages into journal
 * entries, and hands callback results over through AnswerLater. The switches decide whether a
 * request succeeds, fails or yields no value. One install id, kept in the preferences, serves both
 * the analytics id request and the push token.
 */
#include "platform/services/local/LocalReporting.h"

#include <fmt/format.h>

#include "platform/Prefs.h"
#include "platform/services/local/Answer.h"
#include "platform/services/local/Journal.h"
#include "platform/services/local/Switches.h"

namespace platform {
namespace {

constexpr char kInstallIdKey[] = "StandIn.InstallId";

}  // namespace

void LocalReporting::CheckDependencies(std::function<void(bool)> done) {
    // IsOn is false only for a literal false, so "start_fails" still passes this check and the
    // failure shows later, in EnableCollection.
    AnswerLater(std::move(done), switches_.IsOn("analytics"));
}

void LocalReporting::EnableCollection(TimeSpan sessionTimeout) {
    // Thrown before the write, so a start that fails leaves no session entry.
    if (switches_.Is("analytics", "start_fails")) throw std::runtime_error("analytics is switched to fail");
    journal_.Write("analytics", "session", Json::Object({{"timeout_seconds", sessionTimeout.WholeSeconds()}}));
}

void LocalReporting::LogEvent(const std::string& name, const Json& parameters) {
    if (switches_.IsOn("analytics")) journal_.WriteEvent("analytics", name, parameters);
}

void LocalReporting::SetUserProperty(const std::string& key, const std::string& value) {
    journal_.Write("analytics", "user_property", Json::Object({{key, value}}));
}

void LocalReporting::GetInstallId(IdHandler done) {
    // With install_id switched off the handler gets an empty optional, and no id is created,
    // because InstallId() is not evaluated on that branch.
    AnswerLater(std::move(done), switches_.IsOn("install_id") ? std::optional(InstallId()) : std::nullopt);
}

void LocalReporting::Initialize(const std::string&, std::function<void(const std::string&)> onConversionData) {
    const Json data = switches_.Value("conversion_data");
    // Without conversion_data in services.json the callback is not called at all. Otherwise it
    // receives the object as JSON text.
    if (!data.IsNull()) AnswerLater(std::move(onConversionData), data.Dump());
}

std::string LocalReporting::InstallId() {
    // Made on first use and then stored, so later runs return the same id. The format pads to
    // sixteen hex digits: 255 would become 00000000000000ff.
    if (!Prefs::HasKey(kInstallIdKey)) {
        // From the clock, so that it takes nothing from the game's own sequence.
        Prefs::SetString(kInstallIdKey, fmt::format("{:016x}", RandomGenerator(DateTime::UtcNow().Ticks()).NextBits()));
    }
    return Prefs::GetString(kInstallIdKey);
}

void LocalReporting::SendEvent(const std::string& name, const Json& values) {
    journal_.WriteEvent("attribution", name, values);
}

void LocalReporting::LogAdRevenue(const AdRevenue& revenue) {
    Json values = Json::Object({{"network", revenue.network},
                                {"mediation", revenue.mediation},
                                {"revenue", revenue.revenue},
                                {"currency", revenue.currency}});
    // The extras go in after the fixed fields, so an extra named "currency" takes the place of the
    // one above.
    for (const auto& [key, value] : revenue.extras.Members()) values.Set(key, value);
    SendEvent("ad_revenue", values);
}

void LocalReporting::Initialize(std::function<void()> done, std::function<void(bool)>) {
    // Set before the answer is queued, so that done can already ask IsInitialized(). done comes
    // even when social is switched off, and that flag is what tells the two cases apart.
    socialStarted_ = switches_.IsOn("social");
    AnswerLater(std::move(done));
}

void LocalReporting::ActivateApp() {
    journal_.Write("social", "activate_app");
}

void LocalReporting::Subscribe(TextHandler onToken, TextHandler) {
    journal_.Write("push", "subscribe");
    // Only the token is answered. The message handler is dropped, so nothing arrives through it.
    AnswerLater(std::move(onToken), "push-" + InstallId());
}

}  // namespace platform
