// The interfaces under which services register with SdkManager.
#pragma once

#include <string>

#include "engine/scene/Event.h"
#include "monetisation/ads/RewardAdStatus.h"

namespace CorvaneTeam::Sdk::Services::Interfaces {

// What every service is, so that the locator can take any of them.
class IVexelService {
public:
    // Having a virtual function is also what allows the dynamic_cast in
    // SdkManager::RegisterService.
    virtual ~IVexelService() = default;
};

// An `id` is an AdEnums::ShowType.
class IAdsManager : public virtual IVexelService {
public:
    virtual void RegisterInterstitialListener(Callback<> onOpened, Callback<> onClosed, Callback<> onLeavingApplication,
                                              Callback<int> onGetReward) = 0;
    virtual void LoadInterstitial(int adsId, bool isRefresh) = 0;
    virtual bool ShowInterstitial(const std::string& placement, int id) = 0;
    // Takes the same four callbacks as RegisterInterstitialListener, but together with a single
    // request to show.
    virtual bool ShowInterstitial(const std::string& placement, int id, Callback<> onOpened, Callback<> onClosed,
                                  Callback<> onLeavingApplication, Callback<int> onGetReward) = 0;
    virtual bool HideInterstitial() = 0;
    virtual bool IsInterstitialLoaded(int id) = 0;
    virtual void OnBack() = 0;
    // The reward is reported through OnRewarded, apart from the status that the call itself
    // returns.
    virtual RewardAdStatus ShowAdsReward(Callback<int> OnRewarded, const std::string& placement, bool isAutoLog) = 0;
    virtual void RegisterBannerListener(Callback<> onLoaded, Callback<std::string> onFailedToLoad) = 0;
    virtual bool ShowBanner(int bannerId) = 0;
    virtual bool HideBanner(int bannerId) = 0;
    virtual int GetBannerWidth() const = 0;
    virtual int GetBannerHeight() const = 0;
};

// One set of callbacks serves both promotion interfaces below. A caller that fills it by position
// in braces depends on the order of these members.
struct PromotionListener {
    Callback<> onLoaded;
    Callback<int, std::string> onFailedToLoad;
    Callback<> onOpening;
    Callback<> onClosed;
    Callback<> onLeavingApplication;
    Callback<int> onReward;
};

// The virtual base lets one class implement several of these interfaces and still contain a single
// IVexelService, so that its conversion to IVexelService* stays unambiguous.
class IMoreGamesManager : public virtual IVexelService {
public:
    virtual void RegisterListener(PromotionListener listener) = 0;
    virtual void LoadMoreGames(int limit, int orientation, int screenRatio) = 0;
    virtual void ShowMoreGames() = 0;
    virtual void HideMoreGames() = 0;
    virtual bool IsMoreGamesShowing() const = 0;
    virtual bool IsMoreGamesLoading() const = 0;
};

// Follows the same pattern of listening, loading, showing and hiding as IMoreGamesManager, but has
// its own kind and slot. An object that implements both must register once for each.
class IBubbleAdManager : public virtual IVexelService {
public:
    virtual void RegisterListener(PromotionListener listener) = 0;
    virtual void LoadBubbleAd(int id) = 0;
    virtual void ShowBubbleAd() = 0;
    virtual void HideBubbleAd() = 0;
    virtual bool IsBubbleAdShowing() const = 0;
    virtual bool IsBubbleAdLoading() const = 0;
};

}  // namespace CorvaneTeam::Sdk::Services::Interfaces
