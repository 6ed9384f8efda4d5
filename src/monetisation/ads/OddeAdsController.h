// Audio ads, which play over the game beside a small icon. They have a capping clock of their own.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"
#include "platform/DateTime.h"
#include "platform/services/AdNetwork.h"

enum class TypeAdsOdee { ICON = 1, REWARDED_ICON = 2, BANNER = 4, REWARDED_BANNER = 8 };

class OddeAdsController : public Component, public SceneInstance<OddeAdsController> {
public:
    // The ad units to create.
    std::vector<TypeAdsOdee> TypeAdsUse{TypeAdsOdee::ICON};
    // A node of a canvas, at which the icon shows.
    Ref<Node> iconAnchor;

    static bool IsCapping();
    static int START_LEVEL();

    void SetIconAnchor(Ref<Node> anchor) { iconAnchor = anchor; }
    // Nothing plays under no-ads, before START_LEVEL, or while capping.
    void ShowAd(AdKind placement);
    void RemoveAd(AdKind placement);

    void PlayIconAd() { ShowAd(AdKind::AudioIcon); }
    void PlayRewardedIconAd() { ShowAd(AdKind::RewardedAudioIcon); }
    void PlayBannerAd() { ShowAd(AdKind::AudioBanner); }
    void PlayRewardedBannerAd() { ShowAd(AdKind::RewardedAudioBanner); }
    void RemoveIconAd() { RemoveAd(AdKind::AudioIcon); }
    void RemoveRewardedIconAd() { RemoveAd(AdKind::RewardedAudioIcon); }
    void RemoveBannerAd() { RemoveAd(AdKind::AudioBanner); }
    void RemoveRewardedBannerAd() { RemoveAd(AdKind::RewardedAudioBanner); }

private:
    void OnCreate() override;
    void Start() override { InitializeSDK(); }

    void InitializeSDK();
    void OnInitialized(const std::string& error);
    void CreateAdUnit(AdKind placement);
    void OnAdEvent(AdEvent event, const AdInfo& info);

    DateTime cappedTime;
};
