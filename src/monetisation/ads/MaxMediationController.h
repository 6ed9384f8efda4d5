// Drives the mediated ad network: keeps each full-screen format loaded, reports revenue, and pays rewards.
#pragma once

#include "engine/scene/Component.h"
#include "monetisation/ads/IMediationManager.h"
#include "platform/services/AdNetwork.h"

// The values are powers of two, yet they are not combined: TypeAdsUse lists them one by one, and
// Uses looks for an exact match.
enum class TypeAdsMax { Inter = 1, Banner = 2, Reward = 4, Inter_Reward = 8, MRec = 16 };

// Init comes first, and TypeAdsUse should be settled before it, since SetUpFormats reads the list
// once to choose what to listen to and load.
class MaxMediationController : public Component, public IMediationManager {
public:
    // The formats to set up. App-open ads always are.
    std::vector<TypeAdsMax> TypeAdsUse{TypeAdsMax::Inter, TypeAdsMax::Reward, TypeAdsMax::Banner};

    // Without the player's consent the network is never started, and no ad is ever ready.
    void Init() override;
    bool IsLoadInterstitial() const override;
    void LoadInterstitial() override;
    void ShowInterstitial(const std::string& placement) override;
    bool IsLoadRewardedAd() const override;
    void LoadRewardedAd() override;
    void ShowRewardedAd(const std::string& placement) override;
    void HideBanner() override;
    bool ShowBanner() override;
    // Lasts until the next interstitial is hidden or fails to display. Marking twice still pays
    // once.
    void SetInterBackup() override { isInterBackup_ = true; }
    void ShowAOAIfReady() override;

    void ToggleBannerVisibility();
    void ToggleMRecVisibility() { ShowMRecVisibility(!isMRecShowing); }
    void ShowMRecVisibility(bool state);
    void LoadRewardedInterstitialAd();
    bool IsRewardedInterstitialAdReady() const;
    void ShowRewardedInterstitialAd(const std::string& placement);

private:
    using Handler = void (MaxMediationController::*)(AdEvent, const AdInfo&);

    // May suspend until the save exists, so Init can return well before any format is set up.
    Routine SetUpFormats();
    bool Uses(TypeAdsMax format) const;
    void Listen(AdKind kind, Handler handler);
    void Load(AdKind kind);
    // Does nothing when no ad is ready, and does not tell the caller.
    void ShowIfReady(AdKind kind, const std::string& placement);
    // retryAttempt is the format's own counter, so failures of one format do not lengthen the wait
    // of another.
    void KeepLoaded(AdKind kind, AdEvent event, int& retryAttempt);
    Routine LoadAfter(AdKind kind, float seconds);

    void OnAppOpenEvent(AdEvent event, const AdInfo& info);
    void OnInterstitialEvent(AdEvent event, const AdInfo& info);
    void OnRewardedEvent(AdEvent event, const AdInfo& info);
    void OnRewardedInterstitialEvent(AdEvent event, const AdInfo& info);
    void OnBannerEvent(AdEvent event, const AdInfo& info);

    bool isBannerShowing = false;
    bool isMRecShowing = false;
    // Stays between 0 and 6, and is the exponent of the next wait.
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int rewardedInterstitialRetryAttempt = 0;
    bool started_ = false;
    bool isInterBackup_ = false;
    // A kind gets its entry at its first failed load. App-open and banner ads never do, as their
    // events do not pass through KeepLoaded.
    std::map<AdKind, RoutineHandle> retries_;
};
