// The stand-ins for analytics, attribution, the social network and push messages: they write to the journal.
#pragma once

#include "platform/services/ReportingServices.h"

namespace platform {

// Only references to these two are held here, so the declarations are enough.
class Journal;
class Switches;

// One object behind four interfaces, which lets them share the journal, the switches and the
// install id. A change to InstallId() therefore reaches analytics and push alike.
class LocalReporting final : public AnalyticsService,
                             public AttributionService,
                             public SocialService,
                             public MessagingService {
public:
    LocalReporting(const Switches& switches, Journal& journal) : switches_(switches), journal_(journal) {}

    void CheckDependencies(std::function<void(bool)> done) override;
    void EnableCollection(TimeSpan sessionTimeout) override;
    void LogEvent(const std::string& name, const Json& parameters) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    // The same id as GetInstallId, so the install_id switch empties both.
    void GetInstanceId(IdHandler done) override { GetInstallId(std::move(done)); }
    void GetInstallId(IdHandler done) override;

    // The attribution start, which ignores the key. The overload with two callbacks is the social
    // one.
    void Initialize(const std::string& key, std::function<void(const std::string&)> onConversionData) override;
    std::string InstallId() override;
    void SendEvent(const std::string& name, const Json& values) override;
    void LogAdRevenue(const AdRevenue& revenue) override;

    // False until the social Initialize has run, and after it as well when the social switch is
    // off.
    bool IsInitialized() const override { return socialStarted_; }
    void Initialize(std::function<void()> done, std::function<void(bool)> onVisibility) override;
    void ActivateApp() override;

    void Subscribe(TextHandler onToken, TextHandler onMessage) override;

private:
    // Both are borrowed and must outlive this object. StandIns declares them ahead of it, so they
    // are destroyed after it.
    const Switches& switches_;
    Journal& journal_;
    bool socialStarted_ = false;
};

}  // namespace platform
