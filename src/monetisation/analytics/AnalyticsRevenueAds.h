// Reports what ads earn. Unlike Analytics, it does not wait for the services to start.
#pragma once

#include <string>

#include "platform/NamedEnum.h"

struct ImpressionData {
    std::string CountryCode;
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string Placement;
    // In US dollars.
    double Revenue = 0;
    // "interstitial", "video_reward", "banner", or empty for an app-open ad.
    std::string AdFormat;
};

NAMED_ENUM(AdFormat, interstitial, video_rewarded, banner);

namespace AnalyticsRevenueAds {

// What the game calls: the next two, in order.
void SendEvent(const ImpressionData& data);
void SendEventRealtime(const ImpressionData& data);
void SendEventRevenueAF(const ImpressionData& data);

// For the app-open ads of the direct network.
void SendEventRevenueAOA(double revenue);
inline void SendRevAOA(double revenue) {
    SendEventRevenueAOA(revenue);
}

// Not switched on: adds small revenues up, and reports the sum once it is large or old enough.
void SendEventThreshold(const ImpressionData& data, AdFormat format);

// Not switched on: posts to the maker's own server, if one is set. Init fetches the ids that go along.
void Init();
void SendEventServer(const ImpressionData& data, AdFormat format);

}  // namespace AnalyticsRevenueAds
