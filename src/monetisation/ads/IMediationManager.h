// What the ads facade needs of a mediation controller.
#pragma once

#include <string>

class IMediationManager {
public:
    virtual ~IMediationManager() = default;

    virtual void Init() = 0;
    virtual bool IsLoadInterstitial() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
    virtual bool IsLoadRewardedAd() const = 0;
    virtual void LoadRewardedAd() = 0;
    virtual void ShowRewardedAd(const std::string& placement) = 0;
    virtual void HideBanner() = 0;
    virtual bool ShowBanner() = 0;
    // The next interstitial stands in for a rewarded video, and pays when it is dismissed.
    virtual void SetInterBackup() = 0;
    // Requests one when none is ready.
    virtual void ShowAOAIfReady() = 0;
};
