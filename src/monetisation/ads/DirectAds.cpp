/*
 * Runs a banner and an app-open ad directly on their network, with events coming back through one
 * listener for each. A load registers its listener first and then makes the request. The banner
 * keeps one flag that marks it as created, and showing, hiding and destroying do nothing without
 * it. The app-open ad keeps two, one for an ad that is held and one for an ad on screen, and loads
 * again after a dismissal or a failed display.
 */
#include "monetisation/ads/DirectAds.h"

#include <cmath>

#include "core/save/PlayerDataManager.h"
#include "monetisation/ads/NimbrelAdManager.h"
#include "monetisation/analytics/AnalyticsRevenueAds.h"
#include "platform/Log.h"
#include "platform/services/Services.h"

namespace {

constexpr double kMicrosPerDollar = 1'000'000;

using AdCallback = Callback<AdEvent, const AdInfo&>;

// Rounds to the nearest micro instead of cutting off, since a binary fraction may fall just under
// the whole number: 0.0125 dollars gives 12500.
int64_t Micros(const AdInfo& info) {
    return std::llround(info.revenue * kMicrosPerDollar);
}

}  // namespace

void CollapsibleBannerController::LoadBannerAd() {
    if (PlayerDataManager::Instance()->IsNoAds() || _bannerView) return;
    Log::Info("Creating banner view");
    // Set before the network answers, so a second call during the load is turned away too. Only
    // DestroyBannerView clears it.
    _bannerView = true;
    AdNetwork& network = Services::DirectAds();
    network.Listen(AdKind::Banner, AdCallback(this, &CollapsibleBannerController::OnBannerEvent));
    network.Load(AdKind::Banner, Services::Setting("direct_banner_unit_id"), {{"collapsible", "bottom"}});
    network.Show(AdKind::Banner);
}

void CollapsibleBannerController::ShowBanner() {
    if (!_bannerView) return;
    Log::Info("show banner view.");
    Services::DirectAds().Show(AdKind::Banner);
}

void CollapsibleBannerController::HideBanner() {
    if (!_bannerView) return;
    Log::Info("hide banner view.");
    Services::DirectAds().Hide(AdKind::Banner);
}

void CollapsibleBannerController::DestroyBannerView() {
    // Tests and clears the flag in one step, so a repeated call does nothing and LoadBannerAd may
    // create a banner again.
    if (!std::exchange(_bannerView, false)) return;
    Log::Info("Destroying banner view.");
    Services::DirectAds().Destroy(AdKind::Banner);
}

void CollapsibleBannerController::OnBannerEvent(AdEvent event, const AdInfo& info) {
    switch (event) {
        case AdEvent::Loaded: Log::Info("Banner view loaded an ad with response : {}", info.network); break;
        case AdEvent::LoadFailed:
            Log::Error("Banner view failed to load an ad with error : {}", info.error);
            // This requests no other ad: it emits the event by which the screens adjust their room
            // for a banner.
            NimbrelAdManager::LoadBannerAds();
            break;
        case AdEvent::RevenuePaid: Log::Info("Banner view paid {0} {1}.", Micros(info), "USD"); break;
        case AdEvent::Displayed: Log::Info("Banner view recorded an impression."); break;
        case AdEvent::Clicked: Log::Info("Banner view was clicked."); break;
        default: break;
    }
}

void AppOpenAdManager::LoadAd() {
    LoadAd(Services::Setting("direct_app_open_unit_id"));
}

void AppOpenAdManager::LoadAd(const std::string& adUnit) {
    AdNetwork& network = Services::DirectAds();
    // The flag drops before the new request, so IsAdAvailable stays false until Loaded arrives.
    if (std::exchange(appOpenAd, false)) network.Destroy(AdKind::AppOpen);
    Log::Info("Loading the app open ad.");
    network.Listen(AdKind::AppOpen, AdCallback(this, &AppOpenAdManager::OnAdEvent));
    network.Load(AdKind::AppOpen, adUnit);
}

void AppOpenAdManager::ShowAdIfAvailable() {
    if (PlayerDataManager::Instance()->IsNoAds() || isShowingAd) return;
    IsAdAvailable() ? Services::DirectAds().Show(AdKind::AppOpen) : LoadAd();
}

void AppOpenAdManager::OnAdEvent(AdEvent event, const AdInfo& info) {
    switch (event) {
        case AdEvent::Loaded: appOpenAd = true; break;
        case AdEvent::LoadFailed: Log::Error("app open ad failed to load an ad with error : {}", info.error); break;
        case AdEvent::Displayed:
            // One Displayed event stands for both the presentation and the impression.
            HandleAdDidPresentFullScreenContent();
            HandleAdDidRecordImpression();
            break;
        case AdEvent::DisplayFailed: HandleAdFailedToPresentFullScreenContent(info.error); break;
        case AdEvent::RevenuePaid: HandlePaidEvent(Micros(info)); break;
        case AdEvent::Hidden: HandleAdDidDismissFullScreenContent(); break;
        default: break;
    }
}

void AppOpenAdManager::HandleAdDidPresentFullScreenContent() {
    Log::Info("Displayed app open ad");
    isShowingAd = true;
}

void AppOpenAdManager::HandleAdDidRecordImpression() {
    Log::Info("Recorded ad impression");
}

void AppOpenAdManager::HandleAdDidDismissFullScreenContent() {
    Log::Info("Closed app open ad");
    isShowingAd = false;
    // appOpenAd is still true for the ad just closed, so LoadAd destroys that one before it
    // requests the next.
    LoadAd();
}

void AppOpenAdManager::HandleAdFailedToPresentFullScreenContent(const std::string& error) {
    Log::Info("Failed to present the ad (reason: {0})", error);
    LoadAd();
}

void AppOpenAdManager::HandlePaidEvent(int64_t micros) {
    Log::Info("Received paid event. (currency: {0}, value: {1}", "USD", micros);
    // Turned back into dollars for analytics: 12500 micros are sent as 0.0125.
    AnalyticsRevenueAds::SendEventRevenueAOA(static_cast<double>(micros) / kMicrosPerDollar);
}
