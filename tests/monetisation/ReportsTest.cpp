/*
 * Drives a simulated player through launches, ads and purchases of time, and compares what the
 * game sends out: analytics events, ad revenue reports, log text and promotion links. Preferences
 * and services are set before the launch that should see them; the reporting code is then called
 * directly. Reading events also removes them, and TakeReports discards events of other names along
 * with those it returns, so a test can ask for just one name per batch. The last test needs no
 * running game and works on a bare device.
 */
#include <gmock/gmock.h>

#include "core/flow/Statistic.h"
#include "engine/scene/Faults.h"
#include "engine/scene/Scenes.h"
#include "monetisation/ReportedEvents.h"
#include "monetisation/ads/AdManager.h"
#include "monetisation/ads/NimbrelAdManager.h"
#include "monetisation/analytics/Analytics.h"
#include "monetisation/analytics/AnalyticsRevenueAds.h"
#include "monetisation/sdk/AdHelper.h"
#include "monetisation/sdk/DemoScript.h"
#include "monetisation/sdk/SdkManager.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/TestDevice.h"
#include "support/LoopbackServer.h"

namespace {

using namespace CorvaneTeam::Sdk::Services;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Analytics, TotalsGrowOnlyWhileTheGateIsOpen) {
    Player player;
    player.SetPref("total_earn_Gold", 100);
    player.SetService("analytics", "start_fails");
    player.Launch();
    Analytics::LogEarnCurrency(50, "test", "Gold");
    // With analytics failing to start, the 50 is neither reported nor added to the saved total.
    // The sum further down proves the second half: 100 + 12.7 = 112.7, where a counted 50 would
    // give 162.7.
    EXPECT_THAT(TakeReports(player, "earn"), IsEmpty());

    player.SetService("analytics", true);
    player.Relaunch();
    // A start can report earnings of its own, which would end up beside the single event compared
    // below.
    player.TakeEvents();
    Analytics::LogEarnCurrency(12.7f, "test", "Gold");
    EXPECT_THAT(TakeReports(player, "earn"),
                ElementsAre(R"({"position":"test","volume":12.7,"currency":"Gold","level":1,"total":112.7})"));
    // The event carries the fraction, while the saved total is a whole number, cut from 112.7 to
    // 112.
    EXPECT_EQ(player.Pref<int>("total_earn_Gold"), 112);
}

TEST(Analytics, ALostLevelKeepsItsWireFormat) {
    Player player;
    player.Launch();
    Statistic::SetField(Statistic::Time, 41, Statistic::Mode::InStage);
    // The field says AddHole and the report says booster_addHold. The reported spelling is the one
    // pinned here, so renaming a statistic must leave the keys and their order alone.
    Statistic::SetField("Booster_AnalyticAddHole", 2, Statistic::Mode::InStage);
    Analytics::LogEndGameLose(7, GameMode::Challenge);
    EXPECT_THAT(TakeReports(player, "level_lose"),
                ElementsAre(R"({"level":"7","reason_lose":"0","time_play":41,"mode_play":"Challenge","stage_lose":0,)"
                            R"("total_move":0,"booster_removePin":0,"booster_addHold":2,"booster_breakOff":0,)"
                            R"("booster_extraTime":0,"booster_Undo":0})"));
}

TEST(AdRevenue, SmallAmountsWaitForTheThresholdOrTheNextDay) {
    Player player;
    player.Launch();
    // Sends one amount and returns what that amount alone set off, since the events are taken on
    // each call.
    const auto report = [&](double revenue) {
        AnalyticsRevenueAds::SendEventThreshold({.Revenue = revenue}, AdFormat::banner);
        return TakeReports(player, "ad_impression_threshold");
    };
    EXPECT_THAT(report(0.5), IsEmpty());
    // The waiting 0.5 goes out together with the 0.75 as one sum of 1.25, and the count starts
    // again from zero.
    EXPECT_THAT(report(0.75), ElementsAre(HasSubstr(R"("value":1.25)")));
    EXPECT_THAT(report(0.25), IsEmpty());
    player.SkipDays(1);
    // On the new day the held 0.25 and this 0.25 leave as 0.5, an amount that had to wait on the
    // first day.
    EXPECT_THAT(report(0.25), ElementsAre(HasSubstr(R"("value":0.5)")));
}

TEST(AdRevenue, TheServerGetsAnEscapedForm) {
    // The server has to exist before the settings are written, because they contain its address.
    const LoopbackServer server("200 OK", "", "instance_id=");
    Player player;
    player.SetService("settings", Json::Object({{"revenue_server_url", server.Url()}}));
    player.Launch();
    AnalyticsRevenueAds::SendEventServer({.NetworkName = "a&b", .Revenue = 0.25, .AdFormat = "banner"},
                                         AdFormat::banner);
    player.Until([&] { return server.HasAnswered(); }, "the request");
    EXPECT_THAT(server.Request(), testing::StartsWith("POST / "));
    // The ampersand in the network name arrives as %26, so it cannot start a field of its own. A
    // field without a value is still sent, as ad_unit_name shows.
    EXPECT_THAT(server.Request(),
                HasSubstr("&ad_source=a%26b&ad_unit_name=&ad_format=banner&currency=USD&value=0.25&"));
}

TEST(StartUp, KeysUnitsHostsAndThePushTokenStayOutOfTheLog) {
    // Every value set here contains the word "secret", so one search of the log covers them all,
    // the host name included.
    Json settings = Json::Object();
    for (const char* name :
         {"mediation_sdk_key", "InterstitialAdUnitId", "RewardedAdUnitId", "AppOpenAdUnitId", "BannerAdUnitId",
          "direct_banner_unit_id", "APP_KEY", "ICON_ID", "attribution_dev_key", "sdk_server_url"})
        settings.Set(name, fmt::format("secret-{}", name));
    // Nothing listens there, so the report fails and its error is logged.
    settings.Set("revenue_server_url", "http://127.0.0.1:9/secret-host");
    Player player;
    player.SetService("settings", settings);
    Log::SetVerbose(true);
    testing::internal::CaptureStderr();
    player.Launch();
    NimbrelAdManager::ShowAdsReward([](int) {}, "test");
    player.WaitAndTap("Ad.close");
    AnalyticsRevenueAds::SendEventServer({.Revenue = 0.25}, AdFormat::video_rewarded);
    player.Run(1);
    const std::string log = testing::internal::GetCapturedStderr();
    Log::SetVerbose(false);
    // Shows that the failed report did reach the captured log. Without this, the two absences
    // below would also hold for an empty log.
    EXPECT_THAT(log, HasSubstr("SendAnalystic ex"));
    EXPECT_THAT(log, testing::Not(HasSubstr("secret")));
    EXPECT_THAT(log, testing::Not(HasSubstr("push-")));
}

TEST(ServiceKit, TheFirstRegistrationWinsAndTheDemoSparesTheSave) {
    Player player;
    player.SetPref("GOLD", 70);
    player.Launch();
    auto& locator = Manager::SdkManager::Instance();
    AdManager& second = Scenes::Active().AddChild("Second", false).Add<AdManager>();
    // The place is taken, so this registration changes nothing. Nor does registering an ad manager
    // as MORE_GAME, or unregistering a service that is not the one in place.
    locator.RegisterService(Manager::ServiceType::ADVERTISEMENT, &second);
    locator.RegisterService(Manager::ServiceType::MORE_GAME, &second);
    locator.UnregisterService(Manager::ServiceType::ADVERTISEMENT, &second);
    EXPECT_EQ(locator.AdsManager, AdManager::Instance().Get());
    EXPECT_EQ(locator.MoreGamesManager, nullptr);

    Scenes::Active().AddChild("Demo").Add<Ads::Test::DemoScript>();
    player.Run(0.1f);
    EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr("not supported")));
    EXPECT_EQ(player.Pref<int>("GOLD"), 70);
}

TEST(ServiceKit, APromotionIsCappedAndItsLinkEscaped) {
    using namespace Ads::AdHelper;
    TestDevice device;
    // The cap is three showings: the pair is still allowed after none, one and two, and blocked
    // after the third.
    for (int shown = 0; shown < 3; ++shown) {
        EXPECT_FALSE(IsInBlacklist("game", "url"));
        AddToListAdImpressions("game", "url");
    }
    EXPECT_TRUE(IsInBlacklist("game", "url"));
    AddToListAdImpressions("game", "other");
    // Showing another link of the same game also lifts the block on the first link.
    EXPECT_FALSE(IsInBlacklist("game", "url") || IsInBlacklist("game", "other"));

    AddNewBundleReceivedReward("a.b");
    AddNewBundleReceivedReward("c");
    // Bundle names are compared whole: "a" is merely the beginning of the stored "a.b" and does
    // not count.
    EXPECT_TRUE(IsReceivedReward("c") && !IsReceivedReward("a"));

    // Text that contains "http" further in is not opened as a link. It becomes the id of a market
    // link, with its colon, slashes and ampersand escaped.
    OpenGame("", "file:///http&x");
    EXPECT_THAT(*Files::Read(Files::DataPath("events.jsonl")),
                HasSubstr("market://details?id=file%3A%2F%2F%2Fhttp%26x"));
}

}  // namespace
