// The service locator of the maker's kit, and the conventions of that kit's server.
#pragma once

#include <string>

#include "monetisation/sdk/SdkServices.h"
#include "platform/Json.h"

namespace CorvaneTeam::Sdk::Services::Manager {

// Only ADVERTISEMENT, BUBBLE_ADVERTISEMENT and MORE_GAME have a slot in SdkManager. Registering
// under another kind does nothing and reports nothing.
enum class ServiceType {
    SDK_MANAGER,
    ADVERTISEMENT,
    BUBBLE_ADVERTISEMENT,
    MORE_GAME,
    AUTHENTICATION,
    LEADERBOARD,
    PAYMENT,
    REMOTE_DATA,
    PLAYER_DATA,
    TRACKING,
    LOCATION,
};

namespace SdkManagerConstants {
// The two addresses are functions because each call reads them from the settings.
std::string SERVER_SANDBOX_URL();
std::string SERVER_REAL_URL();
inline constexpr char HEADER_CLIENT_KEY[] = "X-Client-Key";
inline constexpr char HEADER_SECRET_KEY[] = "X-Secret-Key";
inline constexpr char HEADER_DEVICE_ID[] = "X-Device-Id";
inline constexpr char HEADER_DEVICE_OS[] = "X-Device-Os";
inline constexpr char HEADER_AUTH_TOKEN[] = "X-Auth-Token";
inline constexpr char HEADER_CONTENT_TYPE[] = "Content-Type";
inline constexpr char JSON_CONTENT_TYPE[] = "application/json";
}  // namespace SdkManagerConstants

namespace SdkReturnCode {
inline constexpr int SUCCESS = 0;
}

// T must be default-constructible, as data starts out as T{}.
template <class T>
struct ServerResponse {
    int code = SdkReturnCode::SUCCESS;
    T data{};

    bool IsSuccess() const { return code == SdkReturnCode::SUCCESS; }
    void Fields(JsonFields& f) {
        // The code starts as SUCCESS, so an answer without one would pass for a success if this
        // field were as optional as data.
        f.Required("code", code);
        f("data", data);
    }
};

class IServiceManager {
public:
    virtual ~IServiceManager() = default;
    virtual void RegisterService(ServiceType kind, Interfaces::IVexelService* service) = 0;
    virtual void UnregisterService(ServiceType kind, Interfaces::IVexelService* service) = 0;
};

class SdkManager final : public IServiceManager {
public:
    static SdkManager& Instance();
    // An empty key leaves the earlier one.
    static void Init(const std::string& key, bool sandbox);
    static const std::string& ClientKey() { return Instance().clientKey; }
    static bool IsSandbox() { return Instance().isSandbox; }
    static std::string GetServerUrl();

    // The first registration of a kind wins. A service must unregister before it is destroyed.
    void RegisterService(ServiceType kind, Interfaces::IVexelService* service) override;
    void UnregisterService(ServiceType kind, Interfaces::IVexelService* service) override;

    // The slots do not own their services. Each is null until a service of its kind registers, and
    // null again once that one unregisters, so test it before use.
    Interfaces::IAdsManager* AdsManager = nullptr;
    Interfaces::IMoreGamesManager* MoreGamesManager = nullptr;
    Interfaces::IBubbleAdManager* BubbleAdManager = nullptr;

private:
    // The body is in the .cpp, which works because both callers are there too.
    template <class F>
    void WithSlot(ServiceType kind, F action);

    std::string clientKey;
    // Until Init runs, GetServerUrl gives the sandbox address. Init sets this flag even when it
    // ignores an empty key.
    bool isSandbox = true;
};

}  // namespace CorvaneTeam::Sdk::Services::Manager
