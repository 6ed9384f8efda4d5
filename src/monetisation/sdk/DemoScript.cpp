/*
 * Drives the ad managers by hand and logs what they report. Start registers the reward callback
 * and loads the first interstitials; the other methods each pass one request on. A manager may be
 * absent, so each use tests its pointer and does nothing without it. Where a popup id is needed,
 * it comes from the input field.
 */
#include "monetisation/sdk/DemoScript.h"

#include "engine/ui/InputField.h"
#include "monetisation/ads/AdEnums.h"
#include "monetisation/sdk/SdkManager.h"
#include "platform/Log.h"
#include "platform/Strings.h"

namespace CorvaneTeam::Sdk::Services::Ads::Test {
namespace {

constexpr int kInterstitialIds = 4;
constexpr int kMoreGamesLimit = 10;

Manager::SdkManager& Locator() {
    return Manager::SdkManager::Instance();
}

}  // namespace

void DemoScript::Start() {
    // Set first, because the registrations below and ShowInterstitial pass it on.
    onAdReward = [](int amount) { Log::Info("OnAdReward {}", amount); };
    // This comes before the early return, so a missing ads manager doesn't cost the other games
    // their listener.
    if (auto* moreGames = Locator().MoreGamesManager) moreGames->RegisterListener({.onReward = onAdReward});
    auto* ads = Locator().AdsManager;
    if (!ads) return;
    ads->RegisterInterstitialListener({}, {}, {}, onAdReward);
    // The ids count from 1, so this loads 1 to 4.
    for (int id = 1; id <= kInterstitialIds; ++id) ads->LoadInterstitial(id, false);
}

int DemoScript::PopupId() const {
    // A missing field or text that isn't a number gives 0.
    return inputPopupId ? Strings::ParseInt(inputPopupId->Value()).value_or(0) : 0;
}

void DemoScript::LoadInterstitial() {
    if (auto* ads = Locator().AdsManager) ads->LoadInterstitial(PopupId(), true);
}

void DemoScript::ShowInterstitial() {
    if (auto* ads = Locator().AdsManager) {
        // The callbacks go by position: opening, closing, an empty one, then the reward.
        ads->ShowInterstitial(
            "demo", PopupId(), [] { Log::Info("OnAdOpening "); }, [] { Log::Info("OnAdClosed "); }, {}, onAdReward);
    }
}

void DemoScript::LoadMoreGames() {
    if (auto* moreGames = Locator().MoreGamesManager) {
        moreGames->LoadMoreGames(kMoreGamesLimit, static_cast<int>(AdEnums::Orientation::PORTRAIT),
                                 static_cast<int>(AdEnums::ScreenRatio::RATIO_169));
    }
}

void DemoScript::ShowMoreGames() {
    if (auto* moreGames = Locator().MoreGamesManager) moreGames->ShowMoreGames();
}

void DemoScript::LoadBubbleAd() {
    // The id is given on loading; showing and hiding take none.
    if (auto* bubble = Locator().BubbleAdManager) bubble->LoadBubbleAd(PopupId());
}

void DemoScript::ShowBubbleAd() {
    if (auto* bubble = Locator().BubbleAdManager) bubble->ShowBubbleAd();
}

void DemoScript::HideBubbleAd() {
    if (auto* bubble = Locator().BubbleAdManager) bubble->HideBubbleAd();
}

void DemoScript::ShowBanner() {
    Log::Info("Show banner");
}

}  // namespace CorvaneTeam::Sdk::Services::Ads::Test
