#include <gmock/gmock.h>

#include "core/flow/GameManager.h"
#include "monetisation/ReportedEvents.h"
#include "monetisation/ads/AdManager.h"
#include "monetisation/ads/DirectAds.h"
#include "monetisation/ads/InterIngame.h"
#include "monetisation/ads/NimbrelAdManager.h"
#include "monetisation/ads/OddeAdsController.h"
#include "platform/services/local/StandIns.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

constexpr double kLongerThanAnyCapping = 3600;

class Ads : public testing::Test {
protected:
    // The stage must be stored before the launch. The events of the launch itself are thrown away,
    // so that exact lists of events hold only what the test caused.
    void LaunchAt(int stage) {
        player.SetPref("DisplayStage", stage);
        player.Launch();
        player.TakeEvents();
    }
    // No-ads runs until a stored moment. It takes effect both when set before a launch and in the
    // middle of a run.
    void RemoveAds() { player.SetPref("ExpireAD", "01/01/2030 00:00:00"); }
    // The status is the immediate answer to the request, while the short run afterwards gives the
    // ad time to come up. It is left open, and the caller has to close it.
    RewardAdStatus AskForVideo() {
        const auto status = NimbrelAdManager::ShowAdsReward([this](int) { ++paid; }, "test");
        player.Run(0.1f);
        return status;
    }
    void Watch() {
        player.WaitAndTap("Ad.close");
        player.Run(0.1f);
    }
    // Also checks the answer against the screen: an ad must be visible exactly when one was
    // promised. It is then closed, so the next request doesn't meet one that is still showing.
    bool ShowInter(const char* placement) {
        const bool coming = InterIngame::Instance()->ShowInter(placement);
        player.Run(0.1f);
        EXPECT_EQ(player.Sees("Ad break"), coming);
        if (coming) Watch();
        return coming;
    }

    Player player;
    int paid = 0;
};

TEST_F(Ads, AVideoPaysOnceWhenWatchedAndNothingWhenSkipped) {
    LaunchAt(2);
    EXPECT_EQ(AskForVideo(), RewardAdStatus::ShowVideoReward);
    // The close button appears once the video has been watched. Until then there is only the skip
    // button, which pays nothing.
    EXPECT_FALSE(player.CanTap("Ad.close"));
    player.Tap("Ad.skip");
    player.Run(0.1f);
    EXPECT_EQ(paid, 0);

    EXPECT_EQ(AskForVideo(), RewardAdStatus::ShowVideoReward);
    const double gameTime = Time::Now();
    player.Until("Ad.close");
    // The game's clock stands still while the video is up and moves again once it is closed.
    EXPECT_EQ(Time::Now(), gameTime);
    Watch();
    EXPECT_EQ(paid, 1);
    EXPECT_GT(Time::Now(), gameTime);
    EXPECT_THAT(TakeEventNames(player), IsSupersetOf({"event_reward_ad_impression", "ad_impression_corvane",
                                                      "ad_impression", "ad_revenue", "watch_video"}));
}

TEST_F(Ads, ThePlayerIsToldWhyNothingShows) {
    LaunchAt(2);
    player.SetService("online", false);
    EXPECT_EQ(AskForVideo(), RewardAdStatus::NoInternet);
    EXPECT_TRUE(player.Sees("No Internet!"));
    // The request tries a video first and then an interstitial, so both refusals are reported, in
    // that order and with nothing else.
    EXPECT_THAT(TakeEventNames(player),
                ElementsAre("Monetize_reward_no_internet", "Monetize_interstitial_no_internet"));

    player.SetService("online", true);
    player.SetService("rewarded", false);
    player.SetService("interstitial", false);
    EXPECT_EQ(AskForVideo(), RewardAdStatus::NoVideoNoInterstitialReward);
    EXPECT_TRUE(player.Sees("No Video!"));
    EXPECT_THAT(TakeEventNames(player),
                ElementsAre("Monetize_no_reward", "Monetize_no_interstitial_is", "Monetize_no_reward_no_interstitial"));
    EXPECT_EQ(paid, 0);
}

TEST_F(Ads, AnInterstitialInPlaceOfAVideoPaysOnceEvenUnderNoAds) {
    RemoveAds();
    player.SetService("rewarded", false);
    LaunchAt(2);
    EXPECT_FALSE(player.Sees("Test Ad"));
    // Under no-ads none is held ready: the first request only fetches it.
    EXPECT_EQ(AskForVideo(), RewardAdStatus::NoVideoNoInterstitialReward);
    EXPECT_EQ(AskForVideo(), RewardAdStatus::ShowInterstitialReward);
    Watch();
    EXPECT_EQ(paid, 1);
    EXPECT_THAT(TakeEventNames(player), Not(Contains("watch_video")));

    // An ordinary interstitial afterwards must not pay again, so the reward of the previous one
    // may not linger.
    AdManager::Instance()->ShowInterstitial("plain", AdManager::kInterstitial);
    Watch();
    EXPECT_EQ(paid, 1);
}

TEST_F(Ads, AnAdThatFailsToDisplayPaysNothingThenOrLater) {
    LaunchAt(2);
    player.SetService("rewarded", false);
    // The ad is there but fails when it is due to appear. The unpaid reward must be dropped, or
    // the plain interstitial below would pay it.
    player.SetService("interstitial", "display_fails");
    AskForVideo();
    player.SetService("interstitial", true);
    AdManager::Instance()->ShowInterstitial("plain", AdManager::kInterstitial);
    Watch();
    EXPECT_EQ(paid, 0);
}

TEST_F(Ads, FailedLoadsAreRetriedAtDoublingIntervals) {
    LaunchAt(2);
    player.SetService("rewarded", false);
    AdManager::Instance()->IsInterstitialLoaded(AdManager::kRewardedVideo);
    // This fits retries after 2 s and then 4 s more. The one at 2 s fails, as the service returns
    // at 2.5 s, and the next comes at 6 s: not ready at 5.5 s, ready at 6.5 s.
    player.Run(2.5f);
    player.SetService("rewarded", true);
    player.Run(3);
    EXPECT_FALSE(AdManager::Instance()->IsReady());
    player.Run(1);
    EXPECT_TRUE(AdManager::Instance()->IsReady());
}

TEST_F(Ads, InterstitialsWaitForStageFiveAndForTheCappingTime) {
    // Starting from 28, the first interstitial is number 29, which has no event of its own, and
    // the second is number 30, which has.
    player.SetPref("NumberShowInter", 28);
    LaunchAt(4);
    player.Skip(kLongerThanAnyCapping);
    EXPECT_FALSE(ShowInter("endgame_win"));
    StageData::SetDisplayStage(5);
    EXPECT_TRUE(ShowInter("endgame_win"));
    EXPECT_FALSE(ShowInter("endgame_win"));
    EXPECT_THAT(TakeEventNames(player), Not(Contains("inter_ads_29")));
    // Quitting a level isn't held back by the interstitial just shown, though the end of a game
    // was.
    EXPECT_TRUE(ShowInter("quit_level"));
    EXPECT_THAT(TakeEventNames(player), Contains("inter_ads_30"));

    player.Skip(kLongerThanAnyCapping);
    // The long wait has used up the capping, but watching a video starts it again.
    AskForVideo();
    Watch();
    EXPECT_FALSE(ShowInter("endgame_win"));
    RemoveAds();
    EXPECT_FALSE(ShowInter("quit_level"));
}

TEST_F(Ads, QuittingAndWinningEachBringTheirOwnInterstitial) {
    // Stage 2 is normally too early for interstitials, so the remote values lower the limit before
    // the launch.
    player.SetRemote("config_level_start_show_inter_ads", 2);
    player.SetRemote("show_inter_easy_stage", true);
    player.SetPref("StagePass", 1);
    player.SkipIntroductions();
    LaunchAt(2);
    // Reduces the events to level steps and the placements of shown ads, leaving out blank
    // placements. Each call empties the events, so the second list covers the win alone.
    const auto reported = [this] {
        std::vector<std::string> steps;
        for (const Json& event : player.TakeEvents()) {
            const std::string name = event["name"].AsString();
            if (name == "ad_impression") steps.push_back(event["params"]["placement"].AsString());
            if (name == "level_start" || name == "level_lose" || name == "level_win") steps.push_back(name);
        }
        std::erase(steps, "");
        return steps;
    };

    player.WaitAndTap("UiMainLobby.btnHide");
    player.WaitAndTap("UiController.PauseButton");
    player.WaitAndTap("UIPauseGame.RetryBtn");
    Watch();
    player.Until("UiController.PauseButton");
    EXPECT_THAT(reported(), IsSupersetOf({"level_start", "level_lose", "quit_level"}));

    // Gets past the capping that the first interstitial started, or winning would bring none.
    player.Skip(kLongerThanAnyCapping);
    player.Solve();
    player.Until("MID_GAME");
    player.Until("IN_GAME");
    player.Solve();
    Watch();
    player.Until("UiWin");
    EXPECT_THAT(reported(), IsSupersetOf({"level_win", "endgame_win"}));
}

TEST_F(Ads, TheTeaBreakPaysOnceAndCountsDownToOne) {
    player.SetRemote("tea_break_duration", 2);
    LaunchAt(5);
    const int gold = player.Pref<int>("GOLD");
    GameManager::Instance()->Pause();
    EXPECT_TRUE(InterIngame::Instance()->ShowInter("quit_level"));
    // Asking again while the break is under way also answers yes, but must not lead to a second
    // payment.
    EXPECT_TRUE(InterIngame::Instance()->ShowInter("quit_level"));
    std::set<std::string> readings;
    // Small steps for a little longer than the two seconds of the break, so that no reading is
    // missed. The set sorts its texts, hence 1 before 2, and a reading of 0 would fail the check.
    for (float time = 0; time < 2.4f; time += 0.1f) {
        player.Run(0.1f);
        for (const std::string& text : player.Texts()) {
            if (text.starts_with("AD IN")) readings.insert(text);
        }
    }
    EXPECT_THAT(readings, ElementsAre("AD IN 1", "AD IN 2"));
    Watch();
    EXPECT_FALSE(player.Sees("Tea Break"));
    EXPECT_EQ(player.Pref<int>("GOLD"), gold + 20);
}

TEST_F(Ads, AudioAdsHaveTheirOwnLevelAndCapping) {
    const auto plays = [this] {
        OddeAdsController::Instance()->PlayIconAd();
        player.Run(0.1f);
        return platform::StandIns::Current().audioAds.IsShowing(AdKind::AudioIcon);
    };
    LaunchAt(5);
    // The stage is high enough here, so it is the time since the launch that holds the ad back.
    // After 120 s it is the stage that decides: 4 is refused and 5 plays.
    EXPECT_FALSE(plays());
    player.Skip(120);
    StageData::SetDisplayStage(4);
    EXPECT_FALSE(plays());
    StageData::SetDisplayStage(5);
    EXPECT_TRUE(plays());
    player.Run(7);
    EXPECT_FALSE(plays());
}

TEST_F(Ads, AnAppOpenAdGreetsAReturnOnlyWhenSwitchedOn) {
    for (const bool enabled : {false, true}) {
        // Set before each launch, and each round quits at its end so that the next one starts with
        // its own value.
        player.SetRemote("enable_aoa", enabled);
        LaunchAt(2);
        player.SetFocus(false);
        player.SetFocus(true);
        player.Run(0.1f);
        EXPECT_EQ(player.Sees("Welcome back"), enabled);
        player.Quit();
    }
}

TEST_F(Ads, TheDirectNetworkShowsWhatItHasLoaded) {
    LaunchAt(2);
    const auto& network = platform::StandIns::Current().directAds;
    auto& banner = GameManager::Instance()->GetNode().Add<CollapsibleBannerController>();
    banner.LoadBannerAd();
    // Nothing is loaded yet, so this shows no ad. The same call succeeds further down, once one is
    // there.
    AppOpenAdManager::Instance().ShowAdIfAvailable();
    player.Run(0.1f);
    EXPECT_TRUE(network.IsShowing(AdKind::Banner));
    EXPECT_FALSE(network.IsShowing(AdKind::AppOpen));

    banner.DestroyBannerView();
    AppOpenAdManager::Instance().ShowAdIfAvailable();
    Watch();
    EXPECT_FALSE(network.IsShowing(AdKind::Banner));
    // Another ad is ready as soon as the first is closed, without being asked for.
    EXPECT_TRUE(AppOpenAdManager::Instance().IsAdAvailable());
    EXPECT_THAT(TakeReports(player, "ad_revenue"), ElementsAre(testing::HasSubstr(R"("network":"appopenads")")));
}

}  // namespace
