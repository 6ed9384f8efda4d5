// The facade through which every ad passes. It does not look at no-ads: its callers do.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"
#include "monetisation/ads/AdEnums.h"
#include "monetisation/sdk/SdkServices.h"

class IMediationManager;

class AdManager : public Component,
                  public SceneInstance<AdManager>,
                  public CorvaneTeam::Sdk::Services::Interfaces::IAdsManager {
public:
    // Values of `id`.
    static constexpr int kInterstitial = static_cast<int>(AdEnums::ShowType::INTERSTITIAL);
    static constexpr int kRewardedVideo = static_cast<int>(AdEnums::ShowType::VIDEO_REWARD);

    // The listeners of the latest request.
    Callback<> onOpening;
    Callback<> onClosed;
    Callback<> onLeavingApplication;
    Callback<int> onGetReward;

    // Once, after consent is settled.
    void Init();

    // Shows a video, or an interstitial in its place. Shows no dialog: see NimbrelAdManager for that.
    RewardAdStatus ShowAdsReward(Callback<int> OnRewarded, const std::string& placement,
                                 bool isAutoLog = true) override;
    // Whether a video is ready. If not, it requests the interstitial to fall back on.
    bool IsReady();
    // Requests the ad when it is not loaded.
    bool IsInterstitialLoaded(int id) override;
    bool ShowInterstitial(const std::string& placement, int id) override;
    bool ShowInterstitial(const std::string& placement, int id, Callback<> opened, Callback<> closed,
                          Callback<> leavingApplication, Callback<int> getReward) override;
    void RegisterInterstitialListener(Callback<> opened, Callback<> closed, Callback<> leavingApplication,
                                      Callback<int> getReward) override;
    void ShowAOA();
    bool ShowBanner(int bannerId) override;
    bool HideBanner(int bannerId) override;

    // The rest of the kit's interface, for which the mediation has no use. The first two throw.
    void LoadInterstitial(int adsId, bool isRefresh) override;
    void OnBack() override;
    bool HideInterstitial() override { return false; }
    void RegisterBannerListener(Callback<>, Callback<std::string>) override {}
    int GetBannerWidth() const override { return 1; }
    int GetBannerHeight() const override { return 1; }

private:
    void Build() override;
    void OnCreate() override;
    void OnDestroy() override;

    IMediationManager& Mediation() const;
};
