/*
 * Forwards ad requests to AdManager and adds what that leaves to its callers: the no-ads check for
 * interstitials, and a dialog when a video cannot be shown.
 */
#include "monetisation/ads/NimbrelAdManager.h"

#include "core/events/EventBroker.h"
#include "core/save/PlayerDataManager.h"
#include "monetisation/ads/AdManager.h"
#include "ui/dialogs/PopupDialogCanvas.h"

namespace NimbrelAdManager {

void Init() {
    AdManager::Instance()->Init();
}

// The argument is ignored: both values emit the same event.
void LoadBannerAds(bool) {
    EventBroker::Instance()->EmitLoadBannerEvent();
}

void ShowInterstitial(const std::string& placement) {
    if (!PlayerDataManager::Instance()->IsNoAds())
        AdManager::Instance()->ShowInterstitial(placement, AdManager::kInterstitial);
}

RewardAdStatus ShowAdsReward(Callback<int> onRewarded, const std::string& placement, bool isAutoLog) {
    const RewardAdStatus status = AdManager::Instance()->ShowAdsReward(std::move(onRewarded), placement, isAutoLog);
    // Other statuses bring up no dialog. The caller gets the status either way.
    if (status == RewardAdStatus::NoVideoNoInterstitialReward)
        PopupDialogCanvas::Instance()->Show(PopupDialogCanvas::kNoVideo);
    if (status == RewardAdStatus::NoInternet) PopupDialogCanvas::Instance()->Show(PopupDialogCanvas::kNoInternet);
    return status;
}

}  // namespace NimbrelAdManager
