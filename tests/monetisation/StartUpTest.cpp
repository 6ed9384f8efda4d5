#include <gmock/gmock.h>

#include <cctype>

#include "core/config/CorvaneRemoteConfig.h"
#include "core/events/EventBroker.h"
#include "core/splash/LoadingStartManager.h"
#include "engine/assets/StringTable.h"
#include "engine/scene/Time.h"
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
        // The service is still set to ask, so reaching the game without a tap shows that the
        // answer was stored, a refusal as much as a consent.
        player.Relaunch();
        EXPECT_EQ(player.GameStateName(), "IN_GAME");
        // A refusal leaves the ads unready and the banner away, but does not keep the player out
        // of the game.
        EXPECT_EQ(AdManager::Instance()->IsReady(), accept);
        EXPECT_EQ(player.Sees("Test Ad"), accept);
    }
}

// The splash shows the form before the master scene is there, and the remote default only comes with the remote
// values: on a first start, and on each later one while the form is unanswered. The splash waits for them no longer
// than its bar takes to fill, however late they come and whichever service fails, and the game then speaks as the
// form did, also when they come after it.
TEST(Consent, TheFormSpeaksTheLanguageThatTheGameThenShows) {
    // The seconds that the game's splash takes to fill its bar.
    constexpr double kBar = 2;
    constexpr double kInTime = 0;
    // About 31 years, far beyond any wait in the test. It is also compared exactly further down,
    // to tell the cases in which no values are awaited.
    constexpr double kNever = 1e9;
    struct Failure {
        const char* service;
        Json value;
        // The remote values can still come, late or not.
        bool valuesCome;
    };
    // The first entry is no failure at all, and cases that are about something else use it as
    // failures[0]. Analytics that fail to start still let the remote values come, whereas
    // analytics switched off do not.
    const Failure failures[] = {
        {"", {}, true},           {"analytics", "start_fails", true}, {"analytics", false, false},
        {"remote", false, false}, {"remote", "throttled", false},     {"online", false, true}};
    struct Case {
        std::optional<int> stored;
        std::optional<int> remoteDefault;
        Failure failure;
        // The seconds that the fetch takes.
        double fetch;
        // Starts that end with the form still open, before the one that is checked.
        int unansweredStarts;
        // The seconds that the player takes to answer the form.
        float answer = 0;
    };
    // The nested loops at the end add 96 cases. Three entries let the values come and take all 7
    // fetch times, the other three take just one, and each has 2 start counts and 2 answer times:
    // 3 * 7 * 4 + 3 * 1 * 4 = 96.
    std::vector<Case> cases;
    // Every language the game has is stored once against a remote default of 2, and the stored one
    // must win. For language 2 itself the two agree.
    for (int language = 0; language < static_cast<int>(StringTable::kLocales.size()); ++language)
        cases.push_back({language, 2, failures[0], kInTime, 0});
    // A stored language is also tried on a second start, with the remote values there at once and
    // with none at all.
    for (const std::optional<int> stored : {std::optional(9), std::optional(4)})
        for (const double fetch : {kInTime, kNever}) cases.push_back({stored, 2, failures[0], fetch, 1});
    for (const std::optional<int> remoteDefault : {std::optional(9), std::optional<int>()})
        cases.push_back({{}, remoteDefault, failures[0], kInTime, 0});
    // While the splash waits, as it gives up, while the form waits, after the game is up, and never.
    for (const Failure& failure : failures)
        for (const double fetch : {kInTime, 1.0, 1.9, 2.2, 4.0, 20.0, kNever})
            for (const int unansweredStarts : {0, 1})
                for (const float answer : {0.f, 3.f})
                    if (failure.valuesCome || fetch == kInTime)
                        cases.push_back({{}, 2, failure, fetch, unansweredStarts, answer});

    for (const auto& [stored, remoteDefault, failure, fetch, unansweredStarts, answer] : cases) {
        const std::string what =
            fmt::format("stored {}, remote {}, {} {}, a fetch of {} s, after {} unanswered starts, answered in {} s",
                        stored.value_or(-1), remoteDefault.value_or(-1), failure.service, failure.value.Dump(), fetch,
                        unansweredStarts, answer);
        Player player;
        if (stored) player.SetPref("Language", *stored);
        if (remoteDefault) player.SetRemote("default_language", *remoteDefault);
        player.SetService("consent", "ask");
        player.SetService("fetch_seconds", fetch);
        // An empty name stands for no failure, so its first character is the terminating zero and
        // no service is touched.
        if (*failure.service) player.SetService(failure.service, failure.value);
        player.Launch();
        for (int start = 0; start < unansweredStarts; ++start) player.Relaunch();
        // An empty optional compares less than any number, so a missing value fails the first
        // test. std::ssize is signed, which keeps a negative index from turning into a huge
        // unsigned one.
        const auto isLocale = [](std::optional<int> index) {
            return index >= 0 && index < std::ssize(StringTable::kLocales);
        };
        // The remote default counts if it arrives before the bar is full and is a locale. With
        // nothing stored and a default of 2, a fetch of 1.9 s gives language 2, and one of 2.2 s
        // gives language 0. A valid stored language goes before both.
        const int remote = failure.valuesCome && fetch < kBar && isLocale(remoteDefault) ? *remoteDefault : 0;
        const int shown = isLocale(stored) ? *stored : remote;

        // The steps below need the form, so the test stops here if it is missing.
        ASSERT_TRUE(player.CanTap("Consent.accept")) << what;
        // Ties the constant above to the game's own setting. If the bar's time changes, this
        // fails, instead of the language checks failing for no visible reason.
        ASSERT_EQ(Nimbrel::LoadingStartManager::Instance()->timeLoading, kBar);
        // However late the values are, the form must be up by the time the bar is full, give or
        // take a tenth of a second.
        EXPECT_LE(Time::UnscaledNow(), kBar + 0.1) << what;
        for (const char* key : {"StandIn/ConsentTitle", "StandIn/ConsentText", "StandIn/Accept", "StandIn/Refuse"})
            EXPECT_TRUE(player.Sees(StringTable::All().at(key)[shown])) << key << ", " << what;
        // The form comes up after at most about 2 s. An answer 3 s later lets the fetches of 2.2
        // and 4 s end while the form is open; with an immediate answer they end after it.
        if (answer > 0) player.Run(answer);
        player.Tap("Consent.accept");
        player.Until("IN_GAME");
        // Runs on to one second past the arrival of the values, or for 0.1 s if that moment has
        // gone by. A fetch of 20 s thus runs until 21 s, and values that came late must not have
        // switched the language.
        if (fetch != kNever) player.Run(static_cast<float>(std::max(0.1, fetch + 1 - Time::UnscaledNow())));
        // The saved choice and the language in use are separate, and both must match what the form
        // showed.
        EXPECT_EQ(player.Pref<int>("Language"), shown) << what;
        EXPECT_EQ(StringTable::SelectedLocale(), shown) << what;
    }
}

TEST(Consent, AFirstStartTakesTheRemoteDefaultLanguage) {
    Player player;
    player.SetRemote("default_language", 4);
    player.Launch();
    player.Until("IN_GAME");
    // The remote default is not just shown but saved as the player's language, so it counts as a
    // stored one from then on.
    EXPECT_EQ(player.Pref<int>("Language"), 4);
}

TEST(StartUp, NoFailingServiceStallsTheSplash) {
    // The last entry stands for a service that neither answers nor fails, which a check for errors
    // alone would not notice.
    const std::pair<const char*, Json> failures[] = {
        {"consent", "error"},     {"consent", "form_error"}, {"analytics", "start_fails"},
        {"audio", "start_fails"}, {"install_id", false},     {"social", false},
        {"remote", false},        {"online", false},         {"fetch_seconds", 1e9}};
    for (const auto& [service, failure] : failures) {
        Player player;
        player.SetService(service, failure);
        player.Launch();
        // Nothing waits between the launch and this check, so the launch itself has to get past
        // the splash.
        EXPECT_EQ(player.GameStateName(), "IN_GAME") << service << " " << failure.Dump();
    }
}

TEST(StartUp, TheStartingBoostersAreReportedOnce) {
    Player player;
    player.Launch();
    // ElementsAre fixes the number and the order as well: five reports, one for each booster.
    EXPECT_THAT(TakeReports(player, "earn"),
                ElementsAre(HasSubstr("BoosterAddHole"), HasSubstr("BoosterRemovePin"), HasSubstr("BoosterBreakOff"),
                            HasSubstr("BoosterUndo"), HasSubstr("BoosterReplay")));
    player.Relaunch();
    // The second start uses the same save, where the boosters have already been given.
    EXPECT_THAT(TakeReports(player, "earn"), IsEmpty());
}

TEST(StartUp, WithoutAnalyticsTheGameRunsOnDefaultsAndConversionDataWaits) {
    Player player;
    player.SetRemote("answer", 42);
    player.SetService("analytics", false);
    player.SetService("conversion_data", Json::Object({{"source", "poster"}, {"first", true}}));
    player.Launch();
    // The remote value is 42, but without analytics it does not arrive, and the caller's own
    // default of 7 comes back.
    EXPECT_EQ(CorvaneRemoteConfig::GetIntConfig("answer", 7), 7);
    // Each also accepts an empty list. What it rules out is an event of any other name.
    EXPECT_THAT(TakeEventNames(player), testing::Each("ad_revenue"));
    // 1 means that conversion data is waiting to be reported; it goes back to 0 after the report
    // below.
    EXPECT_EQ(player.Pref<int>("conversion_data"), 1);
    player.Quit();

    // Removing the file puts every service back to its default and takes the conversion data away
    // with it. The report below can therefore only come from what the game had saved.
    std::filesystem::remove(player.DataDir() / "services.json");
    player.Launch();
    EXPECT_EQ(CorvaneRemoteConfig::GetIntConfig("answer", 7), 42);
    // The names get the prefix cd_, and the boolean is reported as the text "true".
    EXPECT_THAT(TakeReports(player, "conversion_data"), ElementsAre(R"({"cd_source":"poster","cd_first":"true"})"));
    EXPECT_EQ(player.Pref<int>("conversion_data"), 0);
}

TEST(DeepLinks, OnlyTheExactWordSkipsTheLobby) {
    // The word ends at the second question mark, its case matters, and text without a question
    // mark names no word at all.
    const std::pair<const char*, const char*> cases[] = {
        {"timberfall://open?ingame?x", "IN_GAME"}, {"timberfall://open?Ingame", "LOBBY"}, {"ingame", "LOBBY"}};
    for (const auto& [link, state] : cases) {
        Player player;
        // A new player goes straight into a level, where IN_GAME would prove nothing about the
        // link. From this stage on the game starts in the lobby.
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
    // The link holds a line feed with a made-up log line, a carriage return, a terminal escape,
    // bytes that are not UTF-8, three Unicode line separators and a right-to-left override. In
    // \xc3\x28 only the first byte is wrong: it announces a second byte that the bracket is not.
    // Hence the expected text escapes \xc3 and keeps the bracket.
    player.Launch(
        "timberfall://open?lobby\n08:00:00.000 error: FORGED LOG LINE\r\x1b[2J|\xff\xfe\xc3\x28|\u0085|\u2028|\u2029|"
        "\u202eeman");
    const std::string log = testing::internal::GetCapturedStderr();
    Log::SetVerbose(false);
    // The expectation is a raw string, so each \n, \r or \x in it is a visible backslash and a
    // letter.
    EXPECT_THAT(
        log,
        HasSubstr(
            R"(lobby\n08:00:00.000 error: FORGED LOG LINE\r\x1b[2J|\xff\xfe\xc3(|\u0085|\u2028|\u2029|\u202eeman)"));
    EXPECT_THAT(log, testing::Not(HasSubstr("\n08:00:00.000 error: FORGED")));
    EXPECT_TRUE(Strings::IsValidUtf8(log));
    // Finding the escaped text does not show that the raw characters are absent elsewhere in the
    // log, so each is searched for too.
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
    // At launch the screen cannot open yet, so the link has to be kept until the game is ready for
    // it, here within a second.
    EXPECT_TRUE(player.Shows("UIBattlePass"));
}

TEST(DeepLinks, ASeasonalLinkOpensTheEventAfterHalfASecond) {
    Player player;
    player.Launch();
    int opened = 0;
    // Listens for the event that opens the seasonal screen. The link below says event_xmas, and
    // still leads to the event of this name.
    EventBroker::Instance()->RegisterDynamicEvent<>("thanks_giving_2024_1_open_ui_event", Owner::Run(),
                                                    [&] { ++opened; });
    platform::StandIns::Current().links.Activate("timberfall://open?event_xmas");
    // The two runs reach 0.4 s and 0.6 s and so enclose the half second. The count of exactly 1
    // also rules out a second opening.
    player.Run(0.4f);
    EXPECT_EQ(opened, 0);
    player.Run(0.2f);
    EXPECT_EQ(opened, 1);
}

// The level's clock as its HUD shows it, in seconds; empty outside a level.
std::optional<int> ClockOf(const Player& player) {
    // Takes the first text of the form mm:ss. "01:05" has five characters with a colon in the
    // middle and gives 1 * 60 + 5 = 65.
    for (const std::string& text : player.Texts())
        if (text.size() == 5 && text[2] == ':' && std::isdigit(text[0]) && std::isdigit(text[4]))
            return std::stoi(text.substr(0, 2)) * 60 + std::stoi(text.substr(3));
    return std::nullopt;
}

// Every word at every moment: a screen that a link opens over a running level holds the level's clock, as the pause
// does, and the level goes on where it stood once the screen closes. A level that stood still before, paused by the
// player or under a popup, still stands after it; and the screens beneath are still there.
TEST(DeepLinks, AScreenThatALinkOpensOverARunningLevelHoldsItsClockUntilItCloses) {
    // The order matters: everything from Running on is reached through a level, and the code below
    // tests for that with >=.
    enum class Moment { Splash, Lobby, Running, Paused, Popup, Won, Lost };
    struct Word {
        const char* word;
        // Empty for a word that opens no screen.
        std::string screen;
    };
    const Word words[] = {{"lobby", ""},
                          {"ingame", ""},
                          {"battle_pass", "UIBattlePass"},
                          {"daily_reward", "UIDailyReward"},
                          {"event_solo_thanksgiving", "UIThanksGiving"},
                          {"event_xmas", "UIThanksGiving"}};
    const std::pair<Moment, const char*> moments[] = {
        {Moment::Splash, "the splash"},           {Moment::Lobby, "the lobby"},
        {Moment::Running, "a running level"},     {Moment::Paused, "a paused level"},
        {Moment::Popup, "a level under a popup"}, {Moment::Won, "the win screen"},
        {Moment::Lost, "the lose screen"}};
    // Seconds: a seasonal word opens its screen half a second after the link.
    constexpr float kOpening = 1, kCovered = 5, kAfter = 3;
    // Six words at seven moments make 42 runs, each with its own player. The trace names the pair
    // in a failure message.
    for (const auto& [word, screen] : words) {
        for (const auto& [moment, name] : moments) {
            SCOPED_TRACE(fmt::format("{} at {}", word, name));
            const std::string link = fmt::format("timberfall://open?{}", word);
            Player player;
            // A short level: its time runs out within the 60 s that the lost case waits, yet it
            // outlasts the 9 s or so that the running case needs.
            player.SetRemote("config_level_time_easy", 40);
            player.SetRemote("config_level_time_hard", 40);
            // During the splash the link has to come with the launch itself. At the other moments
            // it is activated once the scene is set.
            if (moment == Moment::Splash) {
                player.SetPref("DisplayStage", 3);
                player.SetPref("StagePass", 2);
                player.Launch(link);
            } else {
                player.StartAtStage(3);
            }
            if (moment >= Moment::Running) {
                player.WaitAndTap("UiMainLobby.btnHide");
                player.Until("UiController.PauseButton");
            }
            if (moment == Moment::Paused) player.WaitAndTap("UiController.PauseButton");
            if (moment == Moment::Popup) {
                player.WaitAndTap("BoosterButton.button#0");
                player.Until("PopupBooster");
            }
            if (moment == Moment::Won) player.WinStage();
            if (moment == Moment::Lost) {
                player.Until("PopupTimeOut.btnClose", 60);
                player.WaitAndTap("PopupTimeOut.btnClose");
                player.Until("UiLose");
            }
            // Taken just before the link arrives, to be compared once its screen has closed. In
            // the splash case the link has already been handed over by now, so that comparison is
            // left out there.
            const std::vector<std::string> before = player.Screens();
            if (moment != Moment::Splash) platform::StandIns::Current().links.Activate(link);
            player.Run(kOpening);
            if (!screen.empty()) ASSERT_TRUE(player.Shows(screen)) << testing::PrintToString(player.Screens());

            const bool inLevel = moment == Moment::Running || moment == Moment::Paused || moment == Moment::Popup;
            const bool standsBefore = moment == Moment::Paused || moment == Moment::Popup;
            if (inLevel) {
                const std::optional<int> opened = ClockOf(player);
                // Both clock readings below are compared with this one, so a level without a
                // visible clock ends the test.
                ASSERT_TRUE(opened);
                player.Run(kCovered);
                // The clock may move in one case only: a running level and a word that opens no
                // screen. Otherwise it must read the same after 5 s, be it held by the link's
                // screen or standing already.
                if (screen.empty() && !standsBefore)
                    EXPECT_LT(*ClockOf(player), *opened) << "a link that opens nothing leaves the level running";
                else
                    EXPECT_EQ(ClockOf(player), opened) << "the clock ran on under the screen";
            }
            if (screen.empty()) continue;

            // Dismisses again on each check while the screen is still shown, as one dismissal may
            // not be enough, and gives up after 10 s.
            player.Until(
                [&] {
                    if (player.Shows(screen)) player.Dismiss();
                    return !player.Shows(screen);
                },
                "the link's screen to close", 10);
            const std::optional<int> closed = ClockOf(player);
            player.Run(kAfter);
            if (moment == Moment::Running) {
                ASSERT_TRUE(closed);
                // The clock shows whole seconds, so the 3 s that pass can read as 2 or 4.
                EXPECT_NEAR(*closed - *ClockOf(player), kAfter, 1) << "the level did not go on where it stood";
                EXPECT_EQ(player.GameStateName(), "IN_GAME");
            } else if (inLevel) {
                EXPECT_EQ(ClockOf(player), closed) << "a level that stood still before went on";
            }
            if (moment != Moment::Splash && moment != Moment::Running) EXPECT_EQ(player.Screens(), before);
        }
    }
}

TEST(Notifications, TheLaterRequestReplacesTheEarlierAndShowsWhenDue) {
    Player player;
    player.SetPref("DisplayStage", 2);
    player.Launch();
    player.Relaunch();
    const auto& pending = platform::StandIns::Current().notifications.Pending();
    // The second start schedules the reminders again, and they must replace the first three
    // instead of making six.
    EXPECT_EQ(pending.size(), 3) << "the three reminders of a start, once";

    // An earlier replay message, due in a minute and with the values "9". The reminder sent next
    // is of the same kind and takes its place, so the count goes from 3 to 4 and not to 5.
    NotificationHelper::SendNotificationMessage(Message::REPLAY, DateTime::Now().AddMinutes(1), {"9", "9"});
    NotificationHelper::SendReplayReminder();
    player.Run(0.1f);
    EXPECT_EQ(pending.size(), 4);
    player.Skip(15 * 60);
    player.Run(0.5f);
    // The text carries the player's own level 2 and not the "9" of the replaced message. Once
    // shown, a notification leaves the pending list, which is back at 3.
    EXPECT_TRUE(player.Sees("Only 33% of players clear level 2!"));
    EXPECT_EQ(pending.size(), 3);
}

}  // namespace
