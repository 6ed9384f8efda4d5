// The services that the game reports to. Parameters are a JSON object, sent in its order.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Json.h"

class AnalyticsService {
public:
    // Gets nothing when the service failed.
    using IdHandler = std::function<void(std::optional<std::string>)>;

    virtual ~AnalyticsService() = default;

    // Whether analytics, remote configuration and messaging can run on this device.
    virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
    virtual void EnableCollection(TimeSpan sessionTimeout) = 0;
    virtual void LogEvent(const std::string& name, const Json& parameters) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
    virtual void GetInstanceId(IdHandler done) = 0;
    virtual void GetInstallId(IdHandler done) = 0;
};

struct AdRevenue {
    std::string network;
    std::string mediation;
    double revenue = 0;
    std::string currency;
    Json extras;
};

class AttributionService {
public:
    virtual ~AttributionService() = default;

    // The handler gets a JSON object that tells where the install came from, if the service knows.
    virtual void Initialize(const std::string& key, std::function<void(const std::string&)> onConversionData) = 0;
    virtual std::string InstallId() = 0;
    virtual void SendEvent(const std::string& name, const Json& values) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

class SocialService {
public:
    virtual ~SocialService() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void()> done, std::function<void(bool gameShown)> onVisibility) = 0;
    virtual void ActivateApp() = 0;
};

class MessagingService {
public:
    using TextHandler = std::function<void(const std::string&)>;

    virtual ~MessagingService() = default;

    // `onMessage` gets the sender.
    virtual void Subscribe(TextHandler onToken, TextHandler onMessage) = 0;
};
