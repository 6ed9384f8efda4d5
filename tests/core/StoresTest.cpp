/*
 * Checks what the game stores and fetches: the exact text of saved records, old forms that are
 * migrated, damaged entries, and how often JSON is parsed. It also covers player segments with
 * their ad pacing, event logs across time zones, the statistic tables and the texts for times and
 * prices. Most tests seed preferences or remote values, launch a Player and read through the
 * stores' own getters. Where the stored form itself matters, they compare the raw preference, so a
 * changed field order or spelling fails.
 */
#include <gmock/gmock.h>

#include "core/Helper.h"
#include "core/config/Constants.h"
#include "core/config/CorvaneRemoteConfig.h"
#include "core/config/PlayerSegmentation.h"
#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"
#include "core/save/PlayerDataManager.h"
#include "core/save/PrefsManager.h"
#include "monetisation/sales/FlashSaleHelper.h"
#include "platform/Files.h"
#include "playtest/Player.h"
#include "support/TimeZone.h"

TEST(SaveStore, KeepsItsStoredFormsAndMigratesTheOldTimeBonus) {
    Player player;
    player.SetPref("ExpireTimeBonus", "01/02/2027 10:00:00");
    player.Launch();
    PlayerDataManager& store = *PlayerDataManager::Instance();
    EXPECT_EQ(player.Pref<std::string>("DataLevel"),
              R"({"level":1,"levelType":1,"levelCountToBonus":-1,"bonusStepInterstitialIndex":-1,"bonusLevelIndex":0,)"
              R"("displayLevel":1,"isKeyCollected":false})");

    // The old expiry date has turned into time bonus data with an amount of 30, and its key is
    // gone, so the next start finds nothing left to migrate.
    EXPECT_TRUE(store.IsTimeBonus());
    EXPECT_EQ(store.GetTimeBonusData().Amount, 30);
    EXPECT_FALSE(player.AllPrefs().Has("ExpireTimeBonus"));

    store.SetBuyPack(IdPack::STARTER_PACK_BEGIN);
    store.SetBuyPack(IdPack::VALENTINE_PACK);
    // A purchase of STARTER_PACK_BEGIN also answers for STARTER_PACK.
    EXPECT_TRUE(store.GetBuyPack(IdPack::STARTER_PACK));
    EXPECT_EQ(player.Pref<int>("PackIAP64VALENTINE_PACK"), 1);

    // The list holds the skins that can still be unlocked: skin 1 leaves it once it is unlocked.
    EXPECT_THAT(store.GetAvailableSkin(TypeEquipment::BAR_THEME), testing::ElementsAre(1));
    store.SetUnlockSkin(TypeEquipment::BAR_THEME, 1);
    EXPECT_THAT(store.GetAvailableSkin(TypeEquipment::BAR_THEME), testing::IsEmpty());

    Profile& wallet = GameManager::Instance()->Profile();
    wallet.AddGold(740, "test");
    // A balance may go below zero: 3 tokens taken from none are stored as -3.
    wallet.AddToken(-3, "test");
    EXPECT_EQ(wallet.GetCurrency(), R"({"Token_Gold":-3,"Semi_Token":0,"Gold":740})");
}

TEST(PreferencesFile, ADeferredWriteGoesOutWithTheNextSave) {
    Player player;
    player.Launch();
    // The last argument defers the write. The plain saves below carry this vector out to the file
    // with them.
    PrefsManager::SetVector3Prefs({1, 2, 3}, "key", true);
    PrefsManager::SetIntPrefs(5, "key");
    PrefsManager::SetIntPrefs(7, "key");
    // No save follows this deferred write, so the relaunch loses it and the read falls back to 0.
    PrefsManager::SetFloatPrefs(1.5f, "lost", true);
    player.Relaunch();
    EXPECT_EQ(PrefsManager::GetVector3Prefs("key", {}), Vec3(1, 2, 3));
    EXPECT_EQ(PrefsManager::GetIntPrefs("key", 0), 7);
    // Each type has its own table: the vector and the number share the name "key" without a clash,
    // and the string table has no such entry.
    EXPECT_EQ(PrefsManager::GetStringPrefs("key", "none"), "none");
    EXPECT_EQ(PrefsManager::GetFloatPrefs("lost", 0), 0);
}

TEST(PreferencesFile, ADamagedEntryCostsOnlyItselfAndAWholeNumberSaturates) {
    Player player;
    // StringPrefs is no list at all, one integer entry has no key, and several values are of the
    // wrong kind or size. The good entries among them must still load.
    Files::Replace(player.DataDir() / "Preferences.json", R"({"StringPrefs": 7, "IntegerPrefs": [
        {"Key": "a", "Value": 95}, {"Key": "b", "Value": "abc"}, {"Value": 3}, {"Key": "c", "Value": 4294967396},
        {"Key": "d", "Value": -2147483649}, {"Key": "e", "Value": 1.5}, {"Key": "f", "Value": 1e30}],
        "FloatPrefs": [{"Key": "a", "Value": 0.5}], "Vector3Prefs": [{"Key": "a", "X": 1, "Y": "2"}, {"Key": "b", "Z": 3}]})");
    player.Launch();
    EXPECT_EQ(PrefsManager::GetIntPrefs("a", 0), 95);
    // Text, a fraction and 1e30 are not read as whole numbers, so the default comes back instead
    // of a saturated value.
    for (const char* unreadable : {"b", "e", "f"}) EXPECT_EQ(PrefsManager::GetIntPrefs(unreadable, -1), -1);
    // 4294967396 is 2^32 + 100 and would read as 100 if it were cut to 32 bits. It is held at the
    // limit of a billion instead.
    EXPECT_EQ(PrefsManager::GetIntPrefs("c", 0), 1'000'000'000);
    EXPECT_EQ(PrefsManager::GetIntPrefs("d", 0), -1'000'000'000);
    EXPECT_EQ(PrefsManager::GetFloatPrefs("a", 0), 0.5f);
    // One component of the wrong type discards the whole vector, while components that are absent
    // read as 0.
    EXPECT_EQ(PrefsManager::GetVector3Prefs("a", {}), Vec3());
    EXPECT_EQ(PrefsManager::GetVector3Prefs("b", {}), Vec3(0, 0, 3));
    // Damage inside single entries does not condemn the file, so no copy is set aside.
    EXPECT_FALSE(Files::Exists(player.DataDir() / "Preferences.json.damaged"));
}

TEST(RemoteValues, AWholeNumberOutOfRangeSaturates) {
    // Each text serves as its own key, which keeps the cases apart. The limit here is ten million.
    // A number too long for 64 bits is not saturated but gives the default 7, just as "x" does.
    const std::pair<const char*, int> cases[] = {
        {"4294967396", 10'000'000}, {"-2147483649", -10'000'000}, {"12", 12}, {"99999999999999999999", 7}, {"x", 7}};
    Player player;
    for (const auto& [text, read] : cases) player.SetRemote(text, text);
    player.Launch();
    for (const auto& [text, read] : cases) EXPECT_EQ(CorvaneRemoteConfig::GetIntConfig(text, 7), read) << text;
}

namespace {

// The shop reads its remote dictionaries and its stored offers every frame: each text costs one parse, however large.
Json Padded(int emptyObjects) {
    Json pad = Json::Array();
    for (int i = 0; i < emptyObjects; ++i) pad.Push(Json::Object());
    return pad;
}

// The parses of `seconds` in the shop, from the lobby, once it has opened.
int64_t ParsesInTheShop(Player& player, float seconds) {
    player.WaitAndTap("LobbyTaskbar.btnTasks#1");
    player.Run(1);
    // Parses is a running total, and the shop has had a second to open, so the difference leaves
    // out what opening it cost.
    const int64_t before = Json::Parses();
    player.Run(seconds);
    return Json::Parses() - before;
}

}  // namespace

TEST(RemoteValues, AValueThatHoldsJsonIsReadOncePerFetch) {
    constexpr const char* kDictionaries[] = {"flash_sale_dictionary",      "lucky_wheel_dictionary", "live_dictionary",
                                             "json_difficulty_dictionary", "JSON_RACE_PARAMETER",    "time_big_feature",
                                             "time_end_black_friday"};
    Json large = Json::Object();
    // A thousand entries make a repeated parse costly, but the check counts parses, so it does not
    // depend on the machine's speed.
    for (int i = 0; i < 1000; ++i) large.Set(fmt::format("k{}", i), Json::Object());
    Player player;
    for (const char* key : kDictionaries) player.SetRemote(key, large);
    player.SetPref("DisplayStage", 12);
    player.Launch();
    EXPECT_EQ(ParsesInTheShop(player, 30), 0);
    player.Quit();

    // The kept result must not outlive its value: a new fetch has to replace the price of 20 with
    // 30.
    player.SetRemote("flash_sale_dictionary", R"({"price_non_IAP": 20})");
    player.Launch();
    EXPECT_EQ(FlashSaleHelper::PriceNonIAP(), 20);
    player.SetRemote("flash_sale_dictionary", R"({"price_non_IAP": 30})");
    CorvaneRemoteConfig::FetchData();
    player.Run(0.5f);
    EXPECT_EQ(FlashSaleHelper::PriceNonIAP(), 30);
}

// Every preference that holds a JSON record, padded with what its reader skips: the shop still parses none of them
// while it stays open, and each is written back in its own form at its next change.
TEST(StoredRecords, EachIsParsedOncePerChangeNotOnEveryRead) {
    Player player;
    player.SetPref("DisplayStage", 12);
    player.Launch();
    // This first visit is made only for the records that the game stores along the way; its count
    // is not used.
    ParsesInTheShop(player, 1);
    player.Quit();
    std::vector<std::string> records;
    for (const auto& [key, value] : player.AllPrefs().Members()) {
        // Preferences that are no strings, no JSON or no JSON object are passed over, since the
        // padding is added as a member.
        const auto record = value.IsString() ? Json::TryParse(value.AsString()) : std::nullopt;
        if (!record || !record->IsObject()) continue;
        records.push_back(key);
        player.SetPref(key, Json(*record).Set("pad", Padded(1000)).Dump());
    }
    // Without this check an empty list would let the count of 0 below pass without testing
    // anything.
    EXPECT_THAT(records, testing::IsSupersetOf({"flash_sale_data", "DataLevel", "DailyQuestData"}));

    player.Launch();
    EXPECT_EQ(ParsesInTheShop(player, 30), 0);
    // A forced refresh changes the record. It is written from the fields the game knows, so the
    // padding disappears.
    FlashSaleHelper::RefreshOfferFlashSale(true);
    player.Run(0.5f);
    EXPECT_FALSE(Json::Parse(player.Pref<std::string>("flash_sale_data")).Has("pad"));
}

TEST(Segmentation, FollowsProgressVideosAndPurchasesAndPacesTheAds) {
    using namespace PlayerSegmentation;
    Player player;
    player.SetRemote("country_tier", 1);
    player.SetRemote("potential_buyer_video_bound", 2);
    // This is not a number, and the pacing checks at the end must still get 180 and 300.
    player.SetRemote("capping_time_buyer", "soon");
    player.Launch();
    // Up to stage 20 a player counts as a watcher without any video. From 21 on a video is needed.
    StageData::SetDisplayStage(20);
    EXPECT_EQ(GetPlayerType(), PlayerType::WATCHER);
    StageData::SetDisplayStage(21);
    EXPECT_EQ(GetPlayerType(), PlayerType::NON_WATCHER);
    LogPlayerWatchVideo();
    EXPECT_EQ(GetPlayerType(), PlayerType::WATCHER);
    // The second video reaches the bound of 2 set above, although the recent log holds only one:
    // the first is 8 days old and has dropped out of it.
    player.SkipDays(8);
    LogPlayerWatchVideo();
    EXPECT_EQ(GetPlayerType(), PlayerType::POTENTIAL_BUYER);
    EXPECT_EQ(GetCountRecentEvent("watch_video_timestamp", 30), 1);
    EXPECT_EQ(Constants::CappingSale(), 150);

    PlayerDataManager::Instance()->SetPlayerPurchaseIap(true);
    EXPECT_EQ(Constants::CappingTime(), 180);
    // Progress alone moves the buyer's pacing, from 180 at stage 21 to 300 at stage 30.
    StageData::SetDisplayStage(30);
    EXPECT_EQ(Constants::CappingTime(), 300);
}

TEST(Segmentation, AnEventLogKeepsItsInstantsAcrossZonesAndReadsItsOldForm) {
    using namespace PlayerSegmentation;
    using testing::ElementsAre;
    using testing::StartsWith;
    constexpr char kLog[] = "begin_session_timestamp";
    const TimeZone utc("UTC0");
    Player player;
    DateTime session;
    {
        // In this notation the sign is reversed: CET-1 lies one hour ahead of UTC. The session
        // falls in winter time, hence the +01:00 below.
        const TimeZone berlin("CET-1CEST,M3.5.0,M10.5.0/3");
        player.Launch();
        EXPECT_THAT(PrefsManager::GetStringPrefs(kLog, ""), testing::EndsWith(R"(+01:00"])"));
        // Kept in UTC, so that the same instant can be compared after the zone changes.
        session = GetTimeEvent(kLog).at(0).ToUniversalTime();
    }
    {
        const TimeZone tokyo("JST-9");
        EXPECT_THAT(GetTimeEvent(kLog), ElementsAre(session.ToLocalTime()));
    }

    // As earlier versions wrote it: local times without an offset. The first is more than a week old.
    PrefsManager::SetStringPrefs(R"(["2026-12-18T12:00:00","2026-12-25T09:30:00.5000000"])", kLog);
    // The fraction .5000000 is half a second, so 500 milliseconds are added.
    const DateTime kept = DateTime(2026, 12, 25, 9, 30).AddMilliseconds(500);
    EXPECT_THAT(GetTimeEvent(kLog), ElementsAre(kept));
    LogTimeEvent(kLog);
    EXPECT_THAT(GetTimeEvent(kLog), ElementsAre(kept, DateTime::Now()));
    // Writing the log again gives the old entry the offset of the current zone, here UTC.
    EXPECT_THAT(PrefsManager::GetStringPrefs(kLog, ""), StartsWith(R"(["2026-12-25T09:30:00.5000000+00:00",)"));
}

TEST(Statistic, AKeyIsForgottenWithTheTableThatItWasLastWrittenTo) {
    Player player;
    player.Launch();
    Statistic::SetField("moved", 5, Statistic::Mode::Global);
    Statistic::SetField("moved", 7, Statistic::Mode::InStage);
    Statistic::SetField("kept", 3, Statistic::Mode::InScene);
    // The reset clears the in-stage table, where "moved" was last written. Its earlier global 5
    // does not come back, while "kept", written in the scene's table, stays.
    Statistic::ResetAll();
    EXPECT_EQ(Statistic::GetField("moved"), 0);
    EXPECT_EQ(Statistic::GetField("kept"), 3);
}

TEST(Helper, WritesTimesAndPrices) {
    using namespace Helper;
    // Spans of a day or more drop their minutes: 24 hours and 5 minutes give "1d". Rewards are
    // fractions of a day, cut to whole minutes, so 0.0208333 falls just short of 30. The price
    // before a discount is price / (1 - discount): 4.99 / 0.5 = 9.98, and 22000 / 0.7 = 31428 is
    // shown as 31,000. A price of 0 or a discount of 100 percent leaves nothing to compute and
    // gives "?".
    const std::pair<std::string, const char*> cases[] = {
        {FormatTime(4, 9, true), "04M 09S"},
        {FormatTime(1, 2, 3, false), "01:02:03"},
        {GetTimeString(59), "59s"},
        {GetTimeString(60), "01m 00s"},
        {GetTimeString(3661), "01h 01m 01s"},
        {GetTimeString(TimeSpan::FromMinutes(24 * 60 + 5)), "1d"},
        {GetTimeString(TimeSpan::FromMinutes(123)), "2h 3m"},
        {GetTimeString(TimeSpan::FromHours(99 * 24 + 23)), "99d 23h"},
        {GetTimeString(TimeSpan::FromHours(4749 * 24 + 11)), "4749d 11h"},
        {GetTimeStringFull(TimeSpan::FromSeconds(187)), "00h 03m 07s"},
        {ChangeTimeReward(0.5f), "12h"},
        {ChangeTimeReward(0.0208333f), "29m"},
        {GetFakePrice("$4.99", 4.99f, 50), "$9.98"},
        {GetFakePrice("22.000 ₫", 22000, 30), "31,000 ₫"},
        {GetFakePrice("free", 0, 50), "?"},
        {GetFakePrice("$1.00", 1, 100), "?"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}
