// Cross-promotion: opens another game or its store page, and caps how often one is shown.
#pragma once

#include <string>

#include "engine/scene/Event.h"
#include "platform/Json.h"

namespace CorvaneTeam::Sdk::Services::Ads {

struct BlacklistData {
    std::string url;
    int impressions = 0;

    void Fields(JsonFields& f) {
        f("url", url);
        f("impressions", impressions);
    }
};

namespace AdHelper {

inline constexpr char LIST_BUNDLE_ID_OF_RECEIVED_REWARD_KEY[] =
    "Vexel.Sdk.Services.Ads_list_bundle_id_of_received_reward";
inline constexpr char LIST_AD_IMPRESSIONS_KEY[] = "Vexel.Sdk.Services.Ads_ad_impression";
inline constexpr int MAX_IMPRESSIONS = 3;

bool CheckInstall(const std::string& packageId);
// Starts the game if it is installed. Otherwise opens `storeLink`: an http(s) address, or else the store's id of it.
void OpenGame(const std::string& packageId, const std::string& storeLink);

bool IsReceivedReward(const std::string& packageId);
void AddNewBundleReceivedReward(const std::string& packageId);

// True once the game was shown MAX_IMPRESSIONS times with this url. Another url starts the count again.
bool IsInBlacklist(const std::string& packageId, const std::string& url);
void AddToListAdImpressions(const std::string& packageId, const std::string& url);

}  // namespace AdHelper
}  // namespace CorvaneTeam::Sdk::Services::Ads

namespace CorvaneTeam::Sdk::Utils {

// Keeps the device's advertising id, once the system has told it.
struct DeviceInfoUtils {
    static DeviceInfoUtils& Instance();
    static void AdvertisingIdentifierCallback(const std::string& advertisingId, bool trackingEnabled,
                                              const std::string& error);

    std::string adsId;
    Callback<std::string> onGetAdsId;
};

}  // namespace CorvaneTeam::Sdk::Utils
