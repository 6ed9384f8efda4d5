#include "platform/services/local/StandIns.h"

#include "platform/Files.h"
#include "platform/services/Services.h"

namespace platform {
namespace {

void SetMember(const std::filesystem::path& path, std::string_view key, const Json& value) {
    Files::SetAsideIfNoFile(path);
    const auto text = Files::Read(path);
    // A missing file counts as {}, so the first value set creates it. Text that is not a JSON
    // object is moved aside rather than overwritten, and a new object starts with just this key.
    auto object = Json::TryParse(text.value_or("{}"));
    if (!object || !object->IsObject()) {
        Files::MoveAside(path);
        object = Json::Object();
    }
    if (!Files::Replace(path, object->Set(key, value).Dump(2) + "\n")) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace

StandIns::StandIns(const DeviceOptions& options, DateTime now)
    : switches(options.dataDir),
      journal(options.dataDir),
      consent(switches, options.attended),
      notifications(options.dataDir, now),
      links(journal, options.link, options.attended) {}

void StandIns::WriteAgain() {
    remoteConfig.Save();
    notifications.Save();
}

void StandIns::SetSwitch(const std::filesystem::path& folder, std::string_view name, const Json& value) {
    // Checked before the file is touched, so an unknown name or value throws and leaves
    // services.json as it was.
    Switches::Check(name, value);
    SetMember(folder / "services.json", name, value);
    if (Device::IsAlive()) Current().switches = Switches(Device::Current().DataDir());
}

void StandIns::SetRemoteValue(const std::filesystem::path& folder, std::string_view key, const Json& value) {
    // Neither checks the value nor reloads the running remoteConfig.
    SetMember(folder / LocalRemoteConfig::kFile, key, value);
}

}  // namespace platform

// A port with real services replaces what follows.
namespace Services {

using platform::StandIns;

RemoteConfigService& RemoteConfig() {
    return StandIns::Current().remoteConfig;
}

// Analytics, Attribution, Social and Messaging return the same LocalReporting, each under another
// interface.
AnalyticsService& Analytics() {
    return StandIns::Current().reporting;
}

AttributionService& Attribution() {
    return StandIns::Current().reporting;
}

SocialService& Social() {
    return StandIns::Current().reporting;
}

MessagingService& Messaging() {
    return StandIns::Current().reporting;
}

AdNetwork& MediatedAds() {
    return StandIns::Current().mediatedAds;
}

AdNetwork& DirectAds() {
    return StandIns::Current().directAds;
}

AdNetwork& AudioAds() {
    return StandIns::Current().audioAds;
}

StoreService& Store() {
    return StandIns::Current().store;
}

ConsentService& Consent() {
    return StandIns::Current().consent;
}

ReviewService& Review() {
    return StandIns::Current().review;
}

NotificationService& Notifications() {
    return StandIns::Current().notifications;
}

LinkService& Links() {
    return StandIns::Current().links;
}

// Asks the switches at each call, so a change by SetSwitch shows at the next one. True when
// services.json does not mention it.
bool IsOnline() {
    return StandIns::Current().switches.IsOn("online");
}

void Vibrate(int milliseconds) {
    StandIns::Current().rumble.Vibrate(milliseconds);
}

std::string Setting(std::string_view name) {
    return StandIns::Current().switches.Setting(name);
}

}  // namespace Services
