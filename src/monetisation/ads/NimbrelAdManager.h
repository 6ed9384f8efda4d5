// The ads facade for features, which need not hold the component.
#pragma once

#include <string>

#include "engine/scene/Event.h"
#include "monetisation/ads/RewardAdStatus.h"

namespace NimbrelAdManager {

void Init();
// Only tells the screens to make room for the banner, or to take it back.
void LoadBannerAds(bool isCollapBanner = false);
// Unless ads are removed.
void ShowInterstitial(const std::string& placement);
// ShowAdsReward({this, [this](int) { Pay(); }}, "placement"). Tells the player when nothing can be shown.
RewardAdStatus ShowAdsReward(Callback<int> onRewarded, const std::string& placement, bool isAutoLog = true);

}  // namespace NimbrelAdManager
