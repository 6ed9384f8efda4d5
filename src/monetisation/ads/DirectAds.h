// The banner and app-open ads of the network outside the mediation. The game starts neither.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"
#include "platform/services/AdNetwork.h"

class CollapsibleBannerController : public Component, public SceneInstance<CollapsibleBannerController> {
public:
    // Does nothing under no-ads, or while there is a banner.
    void LoadBannerAd();
    void ShowBanner();
    void HideBanner();
    void DestroyBannerView();

private:
    void OnCreate() override { SetInstance(this); }

    void OnBannerEvent(AdEvent event, const AdInfo& info);

    bool _bannerView = false;
};

class AppOpenAdManager : public Object {
public:
    static AppOpenAdManager& Instance() { return PerRun<AppOpenAdManager>(); }

    bool IsAdAvailable() const { return appOpenAd; }
    // Both discard the ad that is held.
    void LoadAd();
    void LoadAd(const std::string& adUnit);
    // Without an ad it only starts a load.
    void ShowAdIfAvailable();

private:
    void OnAdEvent(AdEvent event, const AdInfo& info);
    void HandleAdDidPresentFullScreenContent();
    void HandleAdDidRecordImpression();
    void HandleAdDidDismissFullScreenContent();
    void HandleAdFailedToPresentFullScreenContent(const std::string& error);
    void HandlePaidEvent(int64_t micros);

    bool appOpenAd = false;
    bool isShowingAd = false;
};
