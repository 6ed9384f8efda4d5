/*
 * Runs the mediated network from start-up to reward. Init starts it, and its callback launches
 * SetUpFormats, which waits for the save, opens the gate for loads and makes the first requests.
 * Events of interstitials and of both rewarded formats pass through KeepLoaded, which retries
 * failed loads and replaces used ads, while app-open and banner events have simpler handlers. A
 * reward reaches the facade's listener from a rewarded video, or from an interstitial marked as
 * its backup.
 */
#include "monetisation/ads/MaxMediationController.h"

#include <algorithm>
#include <climits>

#include "core/flow/Statistic.h"
#include "core/save/PlayerDataManager.h"
#include "monetisation/ads/AdManager.h"
#include "monetisation/analytics/AnalyticsRevenueAds.h"
#include "platform/Log.h"
#include "platform/Strings.h"
#include "platform/services/ConsentService.h"
#include "platform/services/ReportingServices.h"
#include "platform/services/Services.h"

namespace {

// The wait before another load doubles with each failure, up to 64 seconds.
constexpr int kMostDoublings = 6;
constexpr int kFirstMilestone = 30;
constexpr int kMilestoneStep = 5;

AdNetwork& Network() {
    return Services::MediatedAds();
}

std::string AdUnitId(AdKind kind) {
    static const std::map<AdKind, const char*> settings{
        {AdKind::Interstitial, "InterstitialAdUnitId"},
        {AdKind::Rewarded, "RewardedAdUnitId"},
        {AdKind::RewardedInterstitial, "RewardedInterstitialAdUnitId"},
        {AdKind::AppOpen, "AppOpenAdUnitId"},
        {AdKind::Banner, "BannerAdUnitId"},
        {AdKind::Rectangle, "MRecAdUnitId"},
    };
    // A kind without an entry makes at() throw, so a new format needs its setting here before its
    // first load.
    return Services::Setting(settings.at(kind));
}

void ReportRevenue(const AdInfo& info, const std::string& format) {
    AnalyticsRevenueAds::SendEvent(
        {Network().CountryCode(), info.network, info.unitId, info.placement, info.revenue, format});
}

void ReportImpression(const std::string& name) {
    Services::Attribution().SendEvent(name, Json::Object({{name, name}}));
}

void CountInterstitial() {
    const auto save = PlayerDataManager::Instance();
    // The limit is applied before the addition, so a stored INT_MAX stays there instead of
    // overflowing.
    const int count = std::min(save->GetNumberShowInter(), INT_MAX - 1) + 1;
    save->SetNumberShowInter(count);
    // Reports at 30, 35, 40 and so on: 25 is below the first milestone and 31 is not a multiple of
    // 5. At 30 the event is named inter_ads_30.
    if (count >= kFirstMilestone && count % kMilestoneStep == 0) {
        Services::Attribution().SendEvent(Strings::Format("inter_ads_{0}", count),
                                          Json::Object({{"ads", "inter_ads"}}));
    }
}

void PayReward() {
    // Calls whichever listener the facade holds at this moment, so a request that replaces it
    // earlier also receives this payment.
    AdManager::Instance()->onGetReward(1);
}

}  // namespace

void MaxMediationController::Init() {
    if (!Services::Consent().CanRequestAds()) return;
    const Callback<const std::string&> onStarted(this, [this](const std::string& error) {
        // An empty error means success. After a failure SetUpFormats does not run, so loads stay
        // shut off.
        if (!error.empty()) return Log::Error("the ad network did not start: {}", error);
        StartRoutine(SetUpFormats());
    });
    Network().Initialize(Services::Setting("mediation_sdk_key"), Services::Attribution().InstallId(), onStarted);
}

Routine MaxMediationController::SetUpFormats() {
    // The save, which knows whether ads are removed, comes with the master scene.
    if (!PlayerDataManager::Instance()) co_await Until([] { return static_cast<bool>(PlayerDataManager::Instance()); });
    // Read once for the whole set-up. It holds back the first interstitial load and the banner,
    // but not videos or app-open ads.
    const bool noAds = PlayerDataManager::Instance()->IsNoAds();
    // Must precede the first load, since Load does nothing until this is set.
    started_ = true;

    Listen(AdKind::AppOpen, &MaxMediationController::OnAppOpenEvent);
    Load(AdKind::AppOpen);
    // Heard even under no-ads, where an interstitial may still stand in for a video.
    Listen(AdKind::Interstitial, &MaxMediationController::OnInterstitialEvent);
    if (Uses(TypeAdsMax::Inter) && !noAds) LoadInterstitial();
    Listen(AdKind::Rewarded, &MaxMediationController::OnRewardedEvent);
    // Needs no check here, because LoadRewardedAd looks for its format in TypeAdsUse itself.
    LoadRewardedAd();
    Listen(AdKind::RewardedInterstitial, &MaxMediationController::OnRewardedInterstitialEvent);
    if (Uses(TypeAdsMax::Inter_Reward)) LoadRewardedInterstitialAd();
    if (Uses(TypeAdsMax::Banner) && !noAds) {
        Listen(AdKind::Banner, &MaxMediationController::OnBannerEvent);
        Load(AdKind::Banner);
        ShowBanner();
    }
    if (Uses(TypeAdsMax::MRec)) Load(AdKind::Rectangle);
}

bool MaxMediationController::Uses(TypeAdsMax format) const {
    return std::ranges::count(TypeAdsUse, format) > 0;
}

void MaxMediationController::Listen(AdKind kind, Handler handler) {
    Network().Listen(kind, Callback<AdEvent, const AdInfo&>(this, handler));
}

void MaxMediationController::Load(AdKind kind) {
    // A request made before set-up is dropped, not queued. SetUpFormats makes the first ones
    // itself.
    if (started_) Network().Load(kind, AdUnitId(kind));
}

void MaxMediationController::ShowIfReady(AdKind kind, const std::string& placement) {
    if (!Network().IsReady(kind)) return;
    // Held off while the ad is up. KeepLoaded turns it on again when the ad is hidden or fails to
    // display.
    Statistic::SetIsShowAOA(false);
    Network().Show(kind, placement);
}

void MaxMediationController::KeepLoaded(AdKind kind, AdEvent event, int& retryAttempt) {
    if (event == AdEvent::Loaded) retryAttempt = 0;
    if (event == AdEvent::LoadFailed) {
        // The first failure gives attempt 1 and a wait of 1 << 1 = 2 seconds, the second 4, and
        // the sixth and later ones 64. A successful load starts the count over.
        retryAttempt = std::min(retryAttempt + 1, kMostDoublings);
        // One retry for each format: the facade's own requests fail too, and would each start another chain.
        retries_[kind].Stop();
        retries_[kind] = StartRoutine(LoadAfter(kind, static_cast<float>(1 << retryAttempt)));
    }
    if (event == AdEvent::DisplayFailed || event == AdEvent::Hidden) {
        // The shown or failed ad is replaced at once, without the growing wait that follows a
        // failed load.
        Load(kind);
        Statistic::SetIsShowAOA(true);
    }
}

Routine MaxMediationController::LoadAfter(AdKind kind, float seconds) {
    // In real time: most video buttons are on popups that pause the game.
    co_await RealSeconds(seconds);
    Load(kind);
}

void MaxMediationController::OnAppOpenEvent(AdEvent event, const AdInfo& info) {
    // App-open ads have no timed retry. After a failed load, the next ShowAOAIfReady makes the new
    // request.
    if (event == AdEvent::Hidden) Load(AdKind::AppOpen);
    if (event == AdEvent::RevenuePaid) ReportRevenue(info, "");
}

void MaxMediationController::OnInterstitialEvent(AdEvent event, const AdInfo& info) {
    KeepLoaded(AdKind::Interstitial, event, interstitialRetryAttempt);
    switch (event) {
        case AdEvent::Clicked: interstitialRetryAttempt = 0; break;
        case AdEvent::Displayed: ReportImpression("event_interstitial_ad_impression"); break;
        // No Hidden event can be counted on after a failed display, so the mark goes here.
        // Otherwise a later, ordinary interstitial would pay a reward.
        case AdEvent::DisplayFailed: isInterBackup_ = false; break;
        case AdEvent::RevenuePaid:
            ReportRevenue(info, "interstitial");
            // Counted when revenue is reported, not when the ad appears, so the milestones follow
            // paid interstitials.
            CountInterstitial();
            break;
        case AdEvent::Hidden:
            // The mark is cleared before the payment, so the reward's listener can ask for another
            // backup without losing its mark.
            if (std::exchange(isInterBackup_, false)) PayReward();
            break;
        default: break;
    }
}

void MaxMediationController::OnRewardedEvent(AdEvent event, const AdInfo& info) {
    KeepLoaded(AdKind::Rewarded, event, rewardedRetryAttempt);
    if (event == AdEvent::Displayed) ReportImpression("event_reward_ad_impression");
    if (event == AdEvent::RevenuePaid) ReportRevenue(info, "video_reward");
    // A video pays on the network's reward event, while a backup interstitial has to pay on
    // Hidden.
    if (event == AdEvent::RewardReceived) PayReward();
}

void MaxMediationController::OnRewardedInterstitialEvent(AdEvent event, const AdInfo&) {
    KeepLoaded(AdKind::RewardedInterstitial, event, rewardedInterstitialRetryAttempt);
}

void MaxMediationController::OnBannerEvent(AdEvent event, const AdInfo& info) {
    if (event == AdEvent::LoadFailed) Log::Info("Banner ad failed to load with error code: {}", info.error);
    if (event == AdEvent::RevenuePaid) ReportRevenue(info, "banner");
}

bool MaxMediationController::IsLoadInterstitial() const {
    return Network().IsReady(AdKind::Interstitial);
}

void MaxMediationController::LoadInterstitial() {
    Load(AdKind::Interstitial);
}

void MaxMediationController::ShowInterstitial(const std::string& placement) {
    ShowIfReady(AdKind::Interstitial, placement);
}

bool MaxMediationController::IsLoadRewardedAd() const {
    return Network().IsReady(AdKind::Rewarded);
}

void MaxMediationController::LoadRewardedAd() {
    if (Uses(TypeAdsMax::Reward)) Load(AdKind::Rewarded);
}

void MaxMediationController::ShowRewardedAd(const std::string& placement) {
    ShowIfReady(AdKind::Rewarded, placement);
}

void MaxMediationController::HideBanner() {
    Network().Hide(AdKind::Banner);
}

bool MaxMediationController::ShowBanner() {
    Network().Show(AdKind::Banner);
    return true;
}

void MaxMediationController::ShowAOAIfReady() {
    // The ad requested here is not shown when it arrives: that takes another call.
    Network().IsReady(AdKind::AppOpen) ? Network().Show(AdKind::AppOpen) : Load(AdKind::AppOpen);
}

void MaxMediationController::ToggleBannerVisibility() {
    isBannerShowing ? HideBanner() : Network().Show(AdKind::Banner);
    isBannerShowing = !isBannerShowing;
}

void MaxMediationController::ShowMRecVisibility(bool state) {
    state ? Network().Show(AdKind::Rectangle) : Network().Hide(AdKind::Rectangle);
    isMRecShowing = state;
}

void MaxMediationController::LoadRewardedInterstitialAd() {
    if (!IsRewardedInterstitialAdReady()) Load(AdKind::RewardedInterstitial);
}

bool MaxMediationController::IsRewardedInterstitialAdReady() const {
    return Network().IsReady(AdKind::RewardedInterstitial);
}

void MaxMediationController::ShowRewardedInterstitialAd(const std::string& placement) {
    ShowIfReady(AdKind::RewardedInterstitial, placement);
}
