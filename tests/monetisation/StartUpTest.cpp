#include <gmock/gmock.h>

#include "core/config/CorvaneRemoteConfig.h"
#include "core/events/EventBroker.h"
#include "engine/assets/StringTable.h"
#include "monetisation/ReportedEvents.h"
#include "monetisation/ads/AdManager.h"
#include "monetisation/notifications/NotificationHelper.h"
#include "platform/Strings.h"
#include "platform/services/local/StandIns.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Consent, EveryAnswerReachesTheGameAndIsRemembered) {
    for (const bool accept : {true, false}) {
        Player player;
        player.SetService("consent", "ask");
        player.Launch();
        player.WaitAndTap(accept ? "Consent.accept" : "Consent.refuse");
        player.Until("IN_GAME");
        player.Relaunch();
        EXPECT_EQ(player.GameStateName(), "IN_GAME");
        EXPECT_EQ(AdManager::Instance()->IsReady(), accept);
        EXPECT_EQ(player.Sees("Test Ad"), accept);
    }
}

// The splash shows the form before the master scene is there, and the remote default only comes with the remote
// values: on a first start, and on each later one while the form is unanswered.
TEST(Consent, TheFormSpeaksTheLanguageThatTheGameThenShows) {
    struct Case {
        std::optional<int> stored;
        std::optional<int> remoteDefault;
        int unansweredStarts;
        int shown;
    };
    std::vector<Case> cases;
    for (int language = 0; language < static_cast<int>(StringTable::kLocales.size()); ++language)
        cases.push_back({language, {}, 0, language});
    cases.insert(cases.end(),
                 {{1, 2, 0, 1}, {{}, 2, 0, 2}, {{}, 2, 2, 2}, {{}, 4, 1, 4}, {{}, 9, 0, 0}, {{}, {}, 1, 0}});
    for (const auto& [stored, remoteDefault, unansweredStarts, shown] : cases) {
        const std::string what = fmt::format("stored {}, remote {}, after {} unanswered starts", stored.value_or(-1),
                                             remoteDefault.value_or(-1), unansweredStarts);
        Player player;
        if (stored) player.SetPref("Language", *stored);
        if (remoteDefault) player.SetRemote("default_language", *remoteDefault);
        player.SetService("consent", "ask");
        player.Launch();
        for (int start = 0; start < unansweredStarts; ++start) player.Relaunch();
        ASSERT_TRUE(player.CanTap("Consent.accept")) << what;
        for (const char* key : {"StandIn/ConsentTitle", "StandIn/ConsentText", "StandIn/Accept", "StandIn/Refuse"})
            EXPECT_TRUE(player.Sees(StringTable::All().at(key)[shown])) << key << ", " << what;
        player.Tap("Consent.accept");
        player.Until("IN_GAME");
        EXPECT_EQ(player.Pref<int>("Language"), shown) << what;
    }
}

TEST(Consent, AFirstStartTakesTheRemoteDefaultLanguage) {
    Player player;
    player.SetRemote("default_language", 4);
    player.Launch();
    player.Until("IN_GAME");
    EXPECT_EQ(player.Pref<int>("Language"), 4);
}

TEST(StartUp, NoFailingServiceStallsTheSplash) {
    const std::pair<const char*, Json> failures[] = {
        {"consent", "error"},     {"consent", "form_error"}, {"analytics", "start_fails"},
        {"audio", "start_fails"}, {"install_id", false},     {"social", false},
        {"remote", false},        {"online", false}};
    for (const auto& [service, failure] : failures) {
        Player player;
        player.SetService(service, failure);
        player.Launch();
        EXPECT_EQ(player.GameStateName(), "IN_GAME") << service << " " << failure.Dump();
    }
}

TEST(StartUp, TheStartingBoostersAreReportedOnce) {
    Player player;
    player.Launch();
    EXPECT_THAT(TakeReports(player, "earn"),
                ElementsAre(HasSubstr("BoosterAddHole"), HasSubstr("BoosterRemovePin"), HasSubstr("BoosterBreakOff"),
                            HasSubstr("BoosterUndo"), HasSubstr("BoosterReplay")));
    player.Relaunch();
    EXPECT_THAT(TakeReports(player, "earn"), IsEmpty());
}

TEST(StartUp, WithoutAnalyticsTheGameRunsOnDefaultsAndConversionDataWaits) {
    Player player;
    player.SetRemote("answer", 42);
    player.SetService("analytics", false);
    player.SetService("conversion_data", Json::Object({{"source", "poster"}, {"first", true}}));
    player.Launch();
    EXPECT_EQ(CorvaneRemoteConfig::GetIntConfig("answer", 7), 7);
    EXPECT_THAT(TakeEventNames(player), testing::Each("ad_revenue"));
    EXPECT_EQ(player.Pref<int>("conversion_data"), 1);
    player.Quit();

    std::filesystem::remove(player.DataDir() / "services.json");
    player.Launch();
    EXPECT_EQ(CorvaneRemoteConfig::GetIntConfig("answer", 7), 42);
    EXPECT_THAT(TakeReports(player, "conversion_data"), ElementsAre(R"({"cd_source":"poster","cd_first":"true"})"));
    EXPECT_EQ(player.Pref<int>("conversion_data"), 0);
}

TEST(DeepLinks, OnlyTheExactWordSkipsTheLobby) {
    const std::pair<const char*, const char*> cases[] = {
        {"timberfall://open?ingame?x", "IN_GAME"}, {"timberfall://open?Ingame", "LOBBY"}, {"ingame", "LOBBY"}};
    for (const auto& [link, state] : cases) {
        Player player;
        player.SetPref("DisplayStage", 3);
        player.Launch(link);
        EXPECT_EQ(player.GameStateName(), state) << link;
    }
}

// The log is plain, valid text of one line a message, which grep reads as text and a terminal draws in order.
TEST(DeepLinks, ALinkCannotWriteLinesOfItsOwnOrRawBytesIntoTheLog) {
    Player player;
    Log::SetVerbose(true);
    testing::internal::CaptureStderr();
    player.Launch(
        "timberfall://open?lobby\n08:00:00.000 error: FORGED LOG LINE\r\x1b[2J|\xff\xfe\xc3\x28|\u0085|\u2028|\u2029|"
        "\u202eeman");
    const std::string log = testing::internal::GetCapturedStderr();
    Log::SetVerbose(false);
    EXPECT_THAT(
        log,
        HasSubstr(
            R"(lobby\n08:00:00.000 error: FORGED LOG LINE\r\x1b[2J|\xff\xfe\xc3(|\u0085|\u2028|\u2029|\u202eeman)"));
    EXPECT_THAT(log, testing::Not(HasSubstr("\n08:00:00.000 error: FORGED")));
    EXPECT_TRUE(Strings::IsValidUtf8(log));
    for (const char* raw : {"\x1b", "\u0085", "\u2028", "\u2029", "\u202e"})
        EXPECT_THAT(log, testing::Not(HasSubstr(raw)));
    EXPECT_THAT(log, HasSubstr("NOTICE: "));
    EXPECT_THAT(log, testing::Not(testing::ContainsRegex("</?color")));
}

TEST(DeepLinks, ALaunchLinkWaitsForTheScreenThatItNames) {
    Player player;
    player.SetPref("DisplayStage", 30);
    player.Launch("timberfall://open?battle_pass");
    player.Run(1);
    EXPECT_TRUE(player.Shows("UIBattlePass"));
}

TEST(DeepLinks, ASeasonalLinkOpensTheEventAfterHalfASecond) {
    Player player;
    player.Launch();
    int opened = 0;
    EventBroker::Instance()->RegisterDynamicEvent<>("thanks_giving_2024_1_open_ui_event", Owner::Run(),
                                                    [&] { ++opened; });
    platform::StandIns::Current().links.Activate("timberfall://open?event_xmas");
    player.Run(0.4f);
    EXPECT_EQ(opened, 0);
    player.Run(0.2f);
    EXPECT_EQ(opened, 1);
}

TEST(Notifications, TheLaterRequestReplacesTheEarlierAndShowsWhenDue) {
    Player player;
    player.SetPref("DisplayStage", 2);
    player.Launch();
    player.Relaunch();
    const auto& pending = platform::StandIns::Current().notifications.Pending();
    EXPECT_EQ(pending.size(), 3) << "the three reminders of a start, once";

    NotificationHelper::SendNotificationMessage(Message::REPLAY, DateTime::Now().AddMinutes(1), {"9", "9"});
    NotificationHelper::SendReplayReminder();
    player.Run(0.1f);
    EXPECT_EQ(pending.size(), 4);
    player.Skip(15 * 60);
    player.Run(0.5f);
    EXPECT_TRUE(player.Sees("Only 33% of players clear level 2!"));
    EXPECT_EQ(pending.size(), 3);
}

}  // namespace
