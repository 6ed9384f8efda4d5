/*
 * Holds the kit's client key and server choice, and keeps registered services in typed slots. Both
 * registration methods go through WithSlot, the one place that ties a kind to its pointer, so a
 * new kind needs a line there. Callers then reach a service through the public slot itself.
 */
#include "monetisation/sdk/SdkManager.h"

#include "engine/scene/PerRun.h"
#include "platform/services/Services.h"

namespace CorvaneTeam::Sdk::Services::Manager {

std::string SdkManagerConstants::SERVER_SANDBOX_URL() {
    return ::Services::Setting("sdk_sandbox_url");
}

std::string SdkManagerConstants::SERVER_REAL_URL() {
    return ::Services::Setting("sdk_server_url");
}

SdkManager& SdkManager::Instance() {
    return PerRun<SdkManager>();
}

void SdkManager::Init(const std::string& key, bool sandbox) {
    if (!key.empty()) Instance().clientKey = key;
    Instance().isSandbox = sandbox;
}

std::string SdkManager::GetServerUrl() {
    return IsSandbox() ? SdkManagerConstants::SERVER_SANDBOX_URL() : SdkManagerConstants::SERVER_REAL_URL();
}

template <class F>
void SdkManager::WithSlot(ServiceType kind, F action) {
    if (kind == ServiceType::ADVERTISEMENT) action(AdsManager);
    if (kind == ServiceType::MORE_GAME) action(MoreGamesManager);
    if (kind == ServiceType::BUBBLE_ADVERTISEMENT) action(BubbleAdManager);
}

void SdkManager::RegisterService(ServiceType kind, Interfaces::IVexelService* service) {
    // IVexelService is a virtual base, and static_cast cannot go down from one. A service of the
    // wrong type casts to null, so the slot stays free for a later one.
    WithSlot(kind, [service]<class T>(T*& slot) {
        if (!slot) slot = dynamic_cast<T*>(service);
    });
}

void SdkManager::UnregisterService(ServiceType kind, Interfaces::IVexelService* service) {
    WithSlot(kind, [service](auto*& slot) {
        // A service that came second and never got the slot cannot clear the winner's.
        if (slot == service) slot = nullptr;
    });
}

}  // namespace CorvaneTeam::Sdk::Services::Manager
