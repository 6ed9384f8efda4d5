/*
 * Puts the game's ad requests through to the mediation controller that sits in the first child
 * node. On creation it claims the single instance, registers as the advertisement service and
 * stays alive across scene loads. ShowAdsReward prefers a rewarded video and falls back to an
 * interstitial. Outcomes are reported through four stored callbacks, which
 * RegisterInterstitialListener replaces as a set.
 */
#include "monetisation/ads/AdManager.h"

#include "core/flow/GameManager.h"
#include "engine/scene/Scenes.h"
#include "monetisation/ads/MaxMediationController.h"
#include "monetisation/analytics/Analytics.h"
#include "monetisation/sdk/SdkManager.h"
#include "platform/Log.h"
#include "platform/services/Services.h"

using CorvaneTeam::Sdk::Services::Manager::SdkManager;
using CorvaneTeam::Sdk::Services::Manager::ServiceType;

namespace {

constexpr int kNoAd = static_cast<int>(AdEnums::ShowType::NO_AD);

// Wraps the caller's reward callback with the bookkeeping that goes before the payment. An empty
// callback stays empty, and then none of that bookkeeping is done either.
Callback<int> PayingCallback(Callback<int> onRewarded, std::string placement, bool isVideo) {
    if (!onRewarded) return {};
    return [=](int amount) {
        if (isVideo) Analytics::LogEventWatchVideo(placement);
        // A player who has just watched an ad is spared the next interstitial for as long as after another one.
        const auto game = GameManager::Instance();
        // Set for both kinds of ad, whereas the video event and the play number are for real
        // videos only.
        game->cappedTime = DateTime::Now();
        if (isVideo) game->Profile().SetNumberPlay(-1);
        onRewarded(amount);
    };
}

}  // namespace

void AdManager::Build() {
    // Has to be the first child, because Mediation looks nowhere else.
    GetNode().AddChild("Mediation").Add<MaxMediationController>();
}

void AdManager::OnCreate() {
    // An object that fails to claim the instance is neither registered nor kept across loads.
    if (!ClaimInstance()) return;
    SdkManager::Instance().RegisterService(ServiceType::ADVERTISEMENT, this);
    Scenes::KeepAcrossLoads(GetNode());
}

void AdManager::OnDestroy() {
    SdkManager::Instance().UnregisterService(ServiceType::ADVERTISEMENT, this);
}

IMediationManager& AdManager::Mediation() const {
    // Looked up on every call, so nothing is cached, and a missing controller shows as an
    // exception at the first use.
    auto* mediation = GetNode().Child(0).Get<IMediationManager>();
    if (!mediation) throw std::logic_error("the first child of AdManager must hold the mediation controller");
    return *mediation;
}

void AdManager::Init() {
    Mediation().Init();
}

// Offline it gives up at once; otherwise it tries the video, then the interstitial. The returned
// status only names the ad that was chosen, while the reward itself comes through OnRewarded.
RewardAdStatus AdManager::ShowAdsReward(Callback<int> OnRewarded, const std::string& placement, bool isAutoLog) {
    // isAutoLog silences just the events sent through this helper. Those of PayingCallback and
    // ShowInterstitial are logged regardless.
    const auto report = [isAutoLog](const char* name) {
        if (isAutoLog) Analytics::LogEventByName(name);
    };
    if (!Services::IsOnline()) {
        report("Monetize_reward_no_internet");
        report("Monetize_interstitial_no_internet");
        return RewardAdStatus::NoInternet;
    }
    // When there is no video, this call also asks for an interstitial to be loaded, ahead of the
    // check below.
    const bool isVideo = IsReady();
    if (!isVideo) {
        report("Monetize_no_reward");
        if (!Mediation().IsLoadInterstitial()) {
            report("Monetize_no_interstitial_is");
            report("Monetize_no_reward_no_interstitial");
            return RewardAdStatus::NoVideoNoInterstitialReward;
        }
        Mediation().SetInterBackup();
    }
    // The three empty callbacks also clear whatever an earlier request had registered.
    ShowInterstitial(placement, isVideo ? kRewardedVideo : kInterstitial, {}, {}, {},
                     PayingCallback(std::move(OnRewarded), placement, isVideo));
    return isVideo ? RewardAdStatus::ShowVideoReward : RewardAdStatus::ShowInterstitialReward;
}

bool AdManager::IsReady() {
    if (Mediation().IsLoadRewardedAd()) return true;
    Mediation().LoadInterstitial();
    return false;
}

bool AdManager::IsInterstitialLoaded(int id) {
    switch (id) {
        // Counts as loaded and closed at once: the closed callback runs inside this check, and
        // ShowInterstitial then shows nothing and returns true.
        case kNoAd: onClosed(); return true;
        case kInterstitial:
            if (Mediation().IsLoadInterstitial()) return true;
            // A miss starts a load, so asking again later can succeed.
            Mediation().LoadInterstitial();
            return false;
        case kRewardedVideo:
            if (Mediation().IsLoadRewardedAd()) return true;
            Mediation().LoadRewardedAd();
            return false;
        default: return false;
    }
}

bool AdManager::ShowInterstitial(const std::string& placement, int id) {
    if (!IsInterstitialLoaded(id)) {
        Analytics::LogEventByName("Monetize_no_interstitial_is");
        return false;
    }
    if (id == kRewardedVideo) Mediation().ShowRewardedAd(placement);
    if (id == kInterstitial) Mediation().ShowInterstitial(placement);
    return true;
}

bool AdManager::ShowInterstitial(const std::string& placement, int id, Callback<> opened, Callback<> closed,
                                 Callback<> leavingApplication, Callback<int> getReward) {
    // Registered first, since the call below may already run the closed callback, as it does for
    // NO_AD.
    RegisterInterstitialListener(std::move(opened), std::move(closed), std::move(leavingApplication),
                                 std::move(getReward));
    return ShowInterstitial(placement, id);
}

void AdManager::RegisterInterstitialListener(Callback<> opened, Callback<> closed, Callback<> leavingApplication,
                                             Callback<int> getReward) {
    onOpening = std::move(opened);
    onClosed = std::move(closed);
    onLeavingApplication = std::move(leavingApplication);
    onGetReward = std::move(getReward);
}

void AdManager::ShowAOA() {
    Mediation().ShowAOAIfReady();
}

bool AdManager::ShowBanner(int) {
    // Failures, including the exception for a missing controller, become a log entry and false, so
    // a banner cannot interrupt its caller this way.
    try {
        return Mediation().ShowBanner();
    } catch (const std::exception& error) {
        Log::Error("cannot show the banner: {}", error.what());
        return false;
    }
}

bool AdManager::HideBanner(int) {
    Mediation().HideBanner();
    return true;
}

void AdManager::LoadInterstitial(int, bool) {
    throw std::logic_error("AdManager::LoadInterstitial is not supported: the mediation loads by itself");
}

void AdManager::OnBack() {
    throw std::logic_error("AdManager::OnBack is not supported");
}
