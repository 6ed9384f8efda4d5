#include "platform/services/local/StandIns.h"

#include <gmock/gmock.h>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/TestDevice.h"
#include "platform/services/Services.h"

namespace {

using platform::StandIns;

// Sells one product and counts its deliveries in Prefs under the product's id, so a payment
// delivered twice would read 2. The failures vector is held by reference and must exist whenever a
// purchase can fail.
void OpenShop(TestDevice& device, std::vector<PurchaseFailureReason>& failures) {
    Services::Store().Initialize(
        {{.id = "gold", .priceInDollars = 1.5}},
        {.onInitialized = [] {},
         .onInitializeFailed = [](InitializationFailureReason, const std::string&) {},
         .onPurchased = [](const std::string& id) { Prefs::SetInt(id, Prefs::GetInt(id) + 1); },
         .onPurchaseFailed = [&](const std::string&, PurchaseFailureReason reason) { failures.push_back(reason); },
         .onDeferred = [](const std::string&) {}});
    // The kill test reads the count as soon as this returns, so a payment left over from the run
    // before has to be delivered by the end of these two frames.
    device.RunFrame();
    device.RunFrame();
}

TEST(StandInStore, DeliversAPaymentOnceWheneverTheGameIsKilled) {
    // The value of steps picks the moment of the kill: 0 is right after the EndFrame that follows
    // the payment, 1 is after the next BeginFrame, and 2 is after the end of that frame.
    for (int steps = 0; steps < 3; ++steps) {
        TestDevice device;
        std::vector<PurchaseFailureReason> failures;
        OpenShop(device, failures);
        Services::Store().Purchase("gold");
        StandIns::Current().store.Pay();
        device->EndFrame();
        if (steps >= 1) device->BeginFrame();
        if (steps >= 2) device->EndFrame();
        // The first round would show a lost payment as 0. The second would show one that is
        // delivered again at a later start as 2.
        for (int start = 0; start < 2; ++start) {
            // Restart still asks the killed device for its time before it destroys it, so Kill
            // must leave the object in place.
            device->Kill();
            device.Restart();
            OpenShop(device, failures);
            EXPECT_EQ(Prefs::GetInt("gold"), 1) << "killed after step " << steps;
        }
    }
}

TEST(StandInStore, AFailedPurchaseDeliversNothing) {
    TestDevice device;
    std::vector<PurchaseFailureReason> failures;
    OpenShop(device, failures);
    StoreService& store = Services::Store();
    EXPECT_EQ(store.FindProduct("gold")->localizedPriceString, "$1.50");
    // The failures are provoked in the order in which they are expected. Silver is not in the
    // catalogue, the second gold finds the first still unpaid, Cancel ends that first one, Pay is
    // then declined by the switch, and the last purchase is made offline.
    store.Purchase("silver");
    store.Purchase("gold");
    store.Purchase("gold");
    StandIns::Current().store.Cancel();
    StandIns::SetSwitch(device.Folder(), "store", "declined");
    store.Purchase("gold");
    StandIns::Current().store.Pay();
    StandIns::SetSwitch(device.Folder(), "online", false);
    store.Purchase("gold");
    device.RunFrame();
    using enum PurchaseFailureReason;
    EXPECT_THAT(failures, testing::ElementsAre(ProductUnavailable, ExistingPurchasePending, UserCancelled,
                                               PaymentDeclined, PurchasingUnavailable));
    // The purchase callback is what writes this key, so its absence shows that nothing was
    // delivered, which a count of zero would show less directly.
    EXPECT_FALSE(Prefs::HasKey("gold"));
}

// Loads an ad of that kind, shows it, and lets it run its course unless it closes by itself.
std::vector<AdEvent> PlayAd(TestDevice& device, platform::LocalAdNetwork& network, AdKind kind) {
    std::vector<AdEvent> events;
    network.Listen(kind, [&](AdEvent event, const AdInfo&) { events.push_back(event); });
    network.Load(kind, "unit");
    device.RunFrame();
    // Show is called even when the load has failed. That is how a full-screen format without an ad
    // comes to report LoadFailed and then DisplayFailed, while a banner reports only LoadFailed.
    network.Show(kind);
    device.RunFrame();
    network.Play(10);
    network.Close();
    device.RunFrame();
    // The listener refers to the local events vector, so it has to be replaced before this
    // function returns.
    network.Listen(kind, {});
    return events;
}

TEST(StandInAds, EachSwitchFailsItsOwnFormatOnly) {
    using enum AdEvent;
    using Events = std::vector<AdEvent>;
    const Events watched{Loaded, Displayed, RevenuePaid, RewardReceived, Hidden};
    // Differs from a watched ad only by the missing reward. It fits an interstitial, which has
    // none to give, and a rewarded ad closed early, whose revenue is still reported.
    const Events shown{Loaded, Displayed, RevenuePaid, Hidden};
    const Events noFill{LoadFailed, DisplayFailed};
    const struct {
        const char* name;
        Json value;
        AdKind kind;
        Events events;
    } cases[] = {
        {"rewarded", true, AdKind::Rewarded, watched},
        {"rewarded", false, AdKind::Rewarded, noFill},
        {"rewarded", "display_fails", AdKind::Rewarded, {Loaded, DisplayFailed}},
        {"rewarded", "closed_early", AdKind::Rewarded, shown},
        {"interstitial", false, AdKind::Interstitial, noFill},
        {"interstitial", "display_fails", AdKind::Interstitial, {Loaded, DisplayFailed}},
        {"app_open", false, AdKind::AppOpen, noFill},
        {"app_open", "display_fails", AdKind::AppOpen, {Loaded, DisplayFailed}},
        {"banner", true, AdKind::Banner, {Loaded, Displayed, RevenuePaid}},
        {"banner", false, AdKind::Banner, {LoadFailed}},
        {"online", false, AdKind::Interstitial, noFill},
    };
    for (const auto& [name, value, kind, events] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", name, value.Dump()));
        // A new device for each case gives it a new folder, so the switch of one case cannot reach
        // the next.
        TestDevice device;
        StandIns::SetSwitch(device.Folder(), name, value);
        auto& network = StandIns::Current().mediatedAds;
        EXPECT_EQ(PlayAd(device, network, kind), events);
        // The other full-screen format is not touched, unless the whole network is down.
        const AdKind other = kind == AdKind::Interstitial ? AdKind::Rewarded : AdKind::Interstitial;
        // The name is a plain character pointer, so it is made a string to compare the text and
        // not the address.
        if (std::string(name) != "online")
            EXPECT_EQ(PlayAd(device, network, other), other == AdKind::Rewarded ? watched : shown);
    }

    TestDevice device;
    StandIns::SetSwitch(device.Folder(), "audio", "start_fails");
    std::string error;
    // An empty text means success. The audio network must report an error, while the mediated one,
    // started before the same frame, must not.
    StandIns::Current().audioAds.Initialize("", "", [&](const std::string& text) { error = text; });
    StandIns::Current().mediatedAds.Initialize("", "", [](const std::string& text) { EXPECT_EQ(text, ""); });
    device.RunFrame();
    EXPECT_NE(error, "");
    // The same switch takes several values: start_fails stops the initialization, and false leaves
    // the network without an ad to load.
    StandIns::SetSwitch(device.Folder(), "audio", false);
    EXPECT_EQ(PlayAd(device, StandIns::Current().audioAds, AdKind::AudioIcon), noFill);
}

TEST(StandInRemoteConfig, KeepsTheLastGoodValuesWhenAFetchFails) {
    TestDevice device;
    // Each fetch begins with a restart, so the value found afterwards comes either from this fetch
    // or from what an earlier run stored in the folder. Values are activated only on success, and
    // a failed fetch must therefore leave the earlier ones in use.
    const auto fetch = [&] {
        device.Restart();
        RemoteConfigService& remote = Services::RemoteConfig();
        remote.Initialize({});
        remote.Fetch({}, [&](const FetchResult& result) {
            if (result.status == FetchResult::Status::Success) remote.Activate({});
        });
        device.RunFrame();
        return remote.Find("rule");
    };
    StandIns::SetRemoteValue(device.Folder(), "rule", Json::Array({1, 2}));
    EXPECT_EQ(fetch(), "[1,2]");
    // The text breaks off before the value, so it cannot be parsed and the fetch has nothing to
    // activate.
    Files::Replace(Files::DataPath("remote-config.json"), "{\"rule\": ");
    EXPECT_EQ(fetch(), "[1,2]");
    // The new value is in place before the failures are switched on. Finding [1,2] then proves
    // that the fetch failed, and not merely that nothing had changed.
    StandIns::SetRemoteValue(device.Folder(), "rule", "new");
    for (const Json& failure : {Json(false), Json("throttled")}) {
        StandIns::SetSwitch(device.Folder(), "remote", failure);
        EXPECT_EQ(fetch(), "[1,2]") << failure.Dump();
    }
    StandIns::SetSwitch(device.Folder(), "remote", true);
    EXPECT_EQ(fetch(), "new");
}

TEST(StandIns, ABadSwitchLeavesTheDefaultAndSparesTheOthers) {
    TestDevice device;
    // The entries for online and settings have types that these do not take, so they fall back to
    // being online and to having no settings. The valid store entry between the same braces still
    // counts.
    Files::Replace(Files::DataPath("services.json"), R"({"online": "no", "settings": 3, "store": false})");
    device.Restart();
    EXPECT_TRUE(Services::IsOnline());
    EXPECT_EQ(Services::Setting("key"), "");
    EXPECT_FALSE(StandIns::Current().switches.IsOn("store"));
    // A misspelt name passed in code throws to the caller, whereas an unknown name in the file is
    // only logged.
    EXPECT_THROW(StandIns::SetSwitch(device.Folder(), "onlin", false), std::invalid_argument);
}

// Every control character of outside text, NUL among them, reaches the log as an escape, and the rest of the line
// follows it: written directly, through the message of a refused switch, and through that of an unreadable record.
TEST(StandIns, OutsideTextReachesTheLogWholeWithItsControlsEscaped) {
    // Each pair holds the raw text and the form expected in the log. NUL is built with a length,
    // because a string made from the literal alone would end before it and be empty. In the
    // terminal sequence only the escape byte changes, and [2J stays readable.
    const std::pair<std::string, std::string> controls[] = {
        {std::string(1, '\0'), "\\x00"},
        {"\x01", "\\x01"},
        {"\b", "\\x08"},
        {"\t", "\\t"},
        {"\n", "\\n"},
        {"\r", "\\r"},
        {"\x1b[2J", "\\x1b[2J"},
        {"\x7f", "\\x7f"},
        {"\u0085", "\\u0085"},
        {"\u2028", "\\u2028"},
        {"\u202e", "\\u202e"},
    };
    TestDevice device;
    Log::SetVerbose(true);
    for (const auto& [raw, escaped] : controls) {
        const std::string key = "a" + raw + "b";
        // JSON does not allow raw control characters inside a string, so the key is written with
        // JSON's own escapes and becomes raw again when the file is read.
        const std::string quoted = Json(key).Dump();
        Files::Replace(Files::DataPath("services.json"), fmt::format("{{{}: true}}", quoted));
        // The capture spans the restart, because the switch file is read when a device opens.
        testing::internal::CaptureStderr();
        Log::Info("said {}", key);
        device.Restart();
        using Counts = std::map<std::string, int>;
        EXPECT_FALSE(Json::TryRead<Counts>(fmt::format("{{{}: \"x\"}}", quoted), "record"));
        const std::string log = testing::internal::GetCapturedStderr();
        const std::string shown = "a" + escaped + "b";
        EXPECT_THAT(log, testing::HasSubstr("said " + shown + "\n")) << shown;
        EXPECT_THAT(log, testing::HasSubstr("there is no switch \"" + shown + "\"\n")) << shown;
        EXPECT_THAT(log, testing::HasSubstr("record: " + shown + ": expected an integer\n")) << shown;
        // The raw key may appear nowhere in the output, so an escaped line with an unescaped copy
        // beside it fails too.
        EXPECT_THAT(log, testing::Not(testing::HasSubstr(key))) << shown;
    }
    Log::SetVerbose(false);
}

TEST(StandInNotifications, ADamagedEntryCostsOnlyItself) {
    TestDevice device;
    // Entry b has an unreadable time and c has text for a number. They stand between two good
    // entries, so losing what comes before or after them would show.
    Files::Replace(Files::DataPath("notifications.json"), R"([{"title": "a", "deliveryTime": "2027-01-01T10:00:00"},
        {"title": "b", "deliveryTime": "soon"}, {"title": "c", "deliveryTime": "2027-01-02T10:00:00", "badgeNumber": "x"},
        {"title": "d", "deliveryTime": "2027-01-03T10:00:00"}])");
    device.Restart();
    std::vector<std::string> titles;
    for (const auto& entry : StandIns::Current().notifications.Pending()) titles.push_back(entry.title);
    EXPECT_THAT(titles, testing::ElementsAre("a", "d"));
    EXPECT_FALSE(Files::Exists(Files::DataPath("notifications.json.damaged")));
}

TEST(StandIns, TheJournalIsCapped) {
    TestDevice device;
    const Json large = Json::Object({{"text", std::string(100'000, 'x')}});
    // The events carry 1,500,000 characters of text between them. Only the file is held under the
    // limit, and the journal still hands out all fifteen.
    for (int i = 0; i < 15; ++i) Services::Analytics().LogEvent("large", large);
    EXPECT_LT(std::filesystem::file_size(Files::DataPath("events.jsonl")), platform::Journal::kLargestFile);
    EXPECT_EQ(StandIns::Current().journal.TakeEvents().size(), 15);
}

TEST(StandIns, OnlyWebAndStoreLinksOpen) {
    TestDevice device;
    EXPECT_TRUE(Services::Links().Open("https://example.org/a?b=c"));
    // The script link contains a web address but does not begin with one, and the last link has a
    // space inside it. Both must be turned down along with the empty text, the local file and the
    // text that looks like a command option.
    for (const char* link : {"", "file:///etc/passwd", "--help", "javascript:http://a", "http://a b"}) {
        EXPECT_FALSE(Services::Links().Open(link)) << link;
    }
}

}  // namespace
