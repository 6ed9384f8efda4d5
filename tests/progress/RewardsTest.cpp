/*
 * Hands bundles of gifts to a simulated player and checks what reaches the save, the popup and the
 * periods that run out with time. A bundle is written as JSON, becomes an InfoPackage and is
 * granted by DataChest::ClaimChest. The results are then read through the game's singletons, from
 * the stored preferences or off the screen. Preferences and remote values go in before Launch, so
 * that the game starts with them, and checks after a Relaunch show what was stored and not merely
 * held in memory. Time is moved on by the player, which lets the tests stop a few seconds either
 * side of a deadline.
 */
#include <gtest/gtest.h>

#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"
#include "core/save/PlayerDataManager.h"
#include "engine/ui/Image.h"
#include "liveops/rewards/piggy_bank/PiggyDataController.h"
#include "monetisation/sales/FlashSaleHelper.h"
#include "monetisation/shop/FreeVideoDaily.h"
#include "playtest/Player.h"
#include "progress/catalog/DataTexture.h"
#include "progress/lives/LivesHelper.h"
#include "progress/rewards/DataChest.h"
#include "progress/rewards/EnumUti.h"
#include "progress/rewards/GiftViews.h"
#include "progress/rewards/PopupOpenChest.h"
#include "support/TimeZone.h"
#include "ui/kit/Kit.h"
#include "ui/shell/UiController.h"

namespace {

using enum TypeGift;

InfoPackage Bundle(const char* json) {
    return InfoPackage::FromJson(Json::Parse(json));
}
// Looks the instance up at each call, so that no test holds a reference across a relaunch.
PlayerDataManager& Save() {
    return *PlayerDataManager::Instance();
}
UiController& Ui() {
    return *GameManager::Instance()->UiController();
}

TEST(Bundles, AddingMergesCountsButNeverIds) {
    // GOLD is a count, so 10 and 5 become one entry of 15. The number of a BOLT or a CHEST is an
    // id: 3 and 5 stay apart, and even two equal chests stay two entries. The left bundle's
    // entries come first, then what the right one could not merge.
    EXPECT_EQ(
        Bundle(R"({"GOLD": 10, "BOLT": 3, "CHEST": 1})") + Bundle(R"({"GOLD": 5, "BOLT": 5, "CHEST": 1, "TOKEN": 2})"),
        InfoPackage::Of({{GOLD, 15}, {BOLT, 3}, {CHEST, 1}, {BOLT, 5}, {CHEST, 1}, {TOKEN, 2}}));
}

TEST(Bundles, DoublingLeavesSkinsAndReplaysAlone) {
    EXPECT_FALSE(EnumUti::IsDoublable(Bundle(R"({"REPLAY": 1, "BG": 3})")));
    // Only the count doubles, 50 to 100. Doubling the background's 3 would grant another skin, 6.
    EXPECT_EQ(EnumUti::GetDoublePackage(Bundle(R"({"GOLD": 50, "BG": 3})")), Bundle(R"({"GOLD": 100, "BG": 3})"));
}

TEST(Bundles, TablesRoundTripAndRefuseNonsense) {
    const InfoPackage pack = Bundle(R"({"name": "x", "BOLT": [3, 5], "TIME_BONUS": {"amount": 20, "minutes": 720}})");
    // Periods are held in days whatever unit the table uses: 720 of a day's 1440 minutes are 0.5,
    // which a float holds exactly. As the last key gives the last element, this also pins the
    // order of the table.
    EXPECT_EQ(pack.listRewardPack.back(), (DataElementGift{TIME_BONUS, 20, 0.5f}));
    EXPECT_EQ(Json::From(pack).As<InfoPackage>(), pack);
    // A misspelt kind, a text for a number and "day" in place of "days" each have to throw, so
    // that a typing error in a table cannot pass as an empty or endless gift.
    for (const char* bad : {R"({"GLOD": 1})", R"({"GOLD": "many"})", R"({"REMOVE_ADS": {"day": 1}})"})
        EXPECT_THROW(Bundle(bad), JsonError) << bad;
    EXPECT_THROW(DataChest::FromJson(Json::Parse(R"([{"icon": "", "gifts": {"CHEST": 0}}])")), JsonError);
}

class Rewards : public testing::Test {
protected:
    Rewards() {
        player.SetRemote("live_dictionary", R"({"level_active_live": 1})");
        player.SetPref("DisplayStage", 2);
        player.Launch();
    }

    // Reads the popup's items in the order of its tree, so the popup must be open and filled
    // before the call.
    static std::vector<Sprite> ShownIcons() {
        std::vector<Sprite> icons;
        for (const auto* item : Ui().PopupOpenChest->GetNode().GetAllInChildren<UiChestItem>())
            icons.push_back(item->icon->GetSprite());
        return icons;
    }

    Player player;
};

TEST_F(Rewards, EveryKindReachesItsStoreOnceAndSurvivesAKill) {
    DataChest::ClaimChest(
        Bundle(R"({"GOLD": 7, "CHEST": [99, -1, 0], "TOKEN": 2, "SEMI_TOKEN": 3, "REMOVEPIN": 1, "ADDHOLE": 2,
        "UNDO": 3, "REPLAY": 4, "BREAK_OFF": 5, "BOLT": [4, -2], "BG": 5, "PANEL": 6, "BAR_THEME": 1, "AVA_FRAME": 5, "HAT": 1,
        "REMOVE_ADS": [{"days": 2}, {"days": 7}], "TIME_BONUS": {"amount": 20, "days": 1}, "TIME_BONUS_SECOND": [10, 5],
        "AUTO_BREAK_OFF": [{"amount": 1, "days": 1}, 2], "TIME_IMMORTAL": [{"minutes": 30}, {"minutes": 30}],
        "LIVE_PREMIUM": {"days": 1}})"),
        "test");
    // The VIP period is kept in local time to the second, the others as moments in UTC.
    const DateTime claimed = DateTime::UtcNow();
    // Drops the fraction of a second, as the stored VIP date has none: 12:00:05.7 becomes
    // 12:00:05.
    const DateTime claimedHere =
        DateTime::Now() - TimeSpan::FromTicks(DateTime::Now().Ticks() % TimeSpan::kTicksPerSecond);
    // The statistics add up all entries of a kind, 10 + 5 and 1 + 2, whereas the saved
    // AUTO_BREAK_OFF period checked below keeps the amount 1 of its timed entry.
    EXPECT_EQ(Statistic::GetField("time_bonus_second"), 15);
    EXPECT_EQ(Statistic::GetField("auto_break_off"), 3);
    player.Run(0.1f);
    player.Relaunch();

    // Keys and kinds differ in places: SEMI_TOKEN is kept under KEY, and a skin as one flag for
    // each id. GOLD holds more than the 7 named in the bundle, since other entries of it pay gold
    // too.
    const std::pair<const char*, int> stored[] = {{"GOLD", 207},
                                                  {"TOKEN", 2},
                                                  {"KEY", 3},
                                                  {"RemovePin", 2},
                                                  {"AddHole", 3},
                                                  {"Undo", 5},
                                                  {"Replay", 5},
                                                  {"BreakOff", 6},
                                                  {"DataTypeSkinBOLT4", 1},
                                                  {"DataTypeSkinBG5", 1},
                                                  {"DataTypeSkinPANEL6", 1},
                                                  {"DataTypeSkinBAR_THEME1", 1},
                                                  {"collection_notificationBOLT", 1},
                                                  {"player_ava_frame", 5}};
    for (const auto& [key, value] : stored) EXPECT_EQ(player.Pref<int>(key), value) << key;
    // Periods of one kind add up and do not replace each other: 2 + 7 days without ads here, and
    // twice 30 minutes of endless lives make the hour below.
    EXPECT_EQ(Save().GetExpireNoAdsDate(), claimed.AddDays(9));
    EXPECT_EQ(Save().GetExpireVipPackDate(IdPack::VIP_7), claimedHere.AddDays(7));
    EXPECT_TRUE(Save().IsTimeBonus() && Save().IsAutoBreakOff());
    EXPECT_EQ(Save().GetTimeBonusData().Amount, 20);
    EXPECT_EQ(Save().GetAutoBreakOffData().Amount, 1);
    const Json lives = Json::Parse(player.Pref<std::string>("lives_data"));
    EXPECT_EQ(lives["TimeEndImmortal"].AsString(), claimed.AddHours(1).ToLocalIsoWithOffset());
    EXPECT_EQ(lives["TimeEndPremium"].AsString(), claimed.AddDays(1).ToLocalIsoWithOffset());
}

// Ten minutes without ads are what the trade of gold buys; a life charges in 30 minutes; the flash sale renews
// after the two hours set here, and the shop's free gift comes back 8 hours after it is taken when three are given a
// day.
TEST(TimedPeriods, RunInElapsedTimeAcrossSummerTimeAndAChangeOfZone) {
    // In seconds, the unit that Skip takes.
    constexpr double kMinute = 60;
    for (const auto& [startZone, laterZone, utcStart] : AcrossSummerTimeAndTheDateLine(TimeSpan::FromMinutes(5))) {
        SCOPED_TRACE(testing::Message() << startZone << " then " << laterZone << " from " << utcStart.ToIso());
        Player player({.utcNow = utcStart});
        player.SetRemote("live_dictionary", R"({"level_active_live": 1, "max_lives": 3})");
        player.SetRemote("free_video_limit", 3);
        player.SetRemote("flash_sale_dictionary", R"({"time_reset_shop": 2})");
        player.SetPref("DisplayStage", 3);
        {
            // Everything is claimed in the first zone and the game killed there. This zone object
            // is gone before the next is made, so the relaunch reads the saved moments under
            // another local time.
            const TimeZone zone(startZone);
            player.Launch();
            // One below the maximum of 3, so that a life is charging while the periods run.
            LivesHelper::SetLives(2);
            DataChest::ClaimChest(Bundle(R"({"REMOVE_ADS": {"minutes": 10}, "TIME_IMMORTAL": {"minutes": 30},
                "TIME_BONUS": {"amount": 20, "minutes": 30}, "AUTO_BREAK_OFF": {"amount": 1, "minutes": 30}})"),
                                  "test");
            FreeVideoDaily::SetTimeClaim();
            FlashSaleHelper::RefreshOfferFlashSale(true);
            // Takes the offer just refreshed, so that a count of 1 further down can only come from
            // a renewal.
            FlashSaleHelper::SetValueAvailable(TypeGift::FLASH_SALE, 0);
            player.Run(0.1f);
            player.Kill();
        }
        const TimeZone zone(laterZone);
        // Each deadline is met five seconds before and five after, which leaves room for the short
        // runs between. Counted from the claim, the skips lead to 9:55 and 10:05 minutes, then
        // 29:55 and 30:05, then 119:55 and 120:05, and last 479:55 and 480:05, the 8 hours of the
        // free gift.
        player.Skip(10 * kMinute - 5);
        player.Launch();
        EXPECT_TRUE(Save().IsNoAds());
        player.Skip(10);
        EXPECT_FALSE(Save().IsNoAds());

        player.Skip(20 * kMinute - 10);
        EXPECT_EQ(LivesHelper::Lives(), 2);
        EXPECT_TRUE(LivesHelper::IsImmortal() && Save().IsTimeBonus() && Save().IsAutoBreakOff());
        player.Skip(10);
        EXPECT_EQ(LivesHelper::Lives(), 3);
        EXPECT_FALSE(LivesHelper::IsImmortal() || Save().IsTimeBonus() || Save().IsAutoBreakOff());

        player.WaitAndTap("LobbyTaskbar.btnTasks#1");
        player.Skip(90 * kMinute - 10);
        // The offer is given some frames to renew in, unlike the periods above, which are asked
        // directly after the skip.
        player.Run(0.2f);
        EXPECT_EQ(FlashSaleHelper::GetValueAvailable(TypeGift::FLASH_SALE), 0);
        player.Skip(10);
        player.Run(0.2f);
        EXPECT_EQ(FlashSaleHelper::GetValueAvailable(TypeGift::FLASH_SALE), 1);

        player.Skip(360 * kMinute - 10);
        EXPECT_FALSE(FreeVideoDaily::IsAvailable());
        player.Skip(10);
        EXPECT_TRUE(FreeVideoDaily::IsAvailable());
    }

    // As earlier versions wrote them: local time, without an offset. Berlin is an hour ahead of UTC until 01:00.
    const TimeZone berlin(Zones::kBerlin);
    // 00:40 UTC is 01:40 in Berlin, so the 01:50 below is ten minutes away. Read as UTC it would
    // be seventy away, and the checks after the skip would fail. The life that began to charge at
    // 01:20 is due at 01:50 too.
    Player player({.utcNow = {2026, 3, 29, 0, 40}});
    player.SetRemote("live_dictionary", R"({"level_active_live": 1, "max_lives": 3})");
    player.SetPref("DisplayStage", 2);
    player.SetPref("ExpireAD", "03/29/2026 01:50:00");
    player.SetPref("lives_data", R"({"Lives": 2, "Timestamp": "03/29/2026 01:20:00",
        "TimeEndImmortal": "03/29/2026 01:50:00", "TimeEndPremium": "03/28/2026 01:50:00"})");
    player.Launch();
    EXPECT_TRUE(Save().IsNoAds() && LivesHelper::IsImmortal());
    EXPECT_EQ(LivesHelper::Lives(), 2);
    // Leads to 01:51 in Berlin, a minute past both ends and past the charge of the third life.
    player.Skip(11 * kMinute);
    EXPECT_FALSE(Save().IsNoAds() || LivesHelper::IsImmortal());
    EXPECT_EQ(LivesHelper::Lives(), 3);
}

TEST_F(Rewards, ARandomSkinIsShownAsGrantedInEitherOrder) {
    const InfoPackage pack = Bundle(R"({"BG": -1})");
    // The id -1 asks for a random skin, and popup and claim must settle on the same one whichever
    // comes first. The rounds change the order both ways and also repeat it, so that a choice left
    // over from one round would show in the next.
    for (const bool showFirst : {false, true, false, false, true}) {
        const std::vector<int> before = Save().GetAvailableSkin(TypeEquipment::BG);
        if (showFirst) Ui().OpenPopupOpenChest(pack, true);
        DataChest::ClaimChest(pack, "test");
        if (!showFirst) Ui().OpenPopupOpenChest(pack, true);
        player.Run(2);

        std::vector<Sprite> granted;
        for (const int id : before)
            if (Save().GetUnlockSkin(TypeEquipment::BG, id)) granted.push_back(DataTexture::Get().GetIconBG(id));
        // Exactly one skin that was still to be had is now owned; a second roll by the popup would
        // make it two or show another icon.
        ASSERT_EQ(granted.size(), 1u);
        EXPECT_EQ(ShownIcons(), granted);
        player.Tap("PopupOpenChest.btnClaim");
    }
}

TEST_F(Rewards, ACompleteCollectionPaysGoldAndTheClaimButtonPaysNothing) {
    // Leaves no bar theme to win, so the random one asked for below turns into 100 gold.
    Save().SetUnlockSkin(TypeEquipment::BAR_THEME, 1);
    const InfoPackage pack =
        Bundle(R"({"BAR_THEME": -1, "REMOVE_ADS": {"days": 1.5}, "TIME_BONUS": {"amount": 20, "days": 0.5}})");
    DataChest::ClaimChest(pack, "test");
    Ui().OpenPopupOpenChest(pack, false);
    player.Run(1);
    // A day and a half is written in days, but half a day in minutes: 0.5 * 1440 = 720.
    for (const char* text : {"+100", "1.5 day", "720m\n+20% play time"}) EXPECT_TRUE(player.Sees(text)) << text;
    player.Tap("PopupOpenChest.btnClaim");
    EXPECT_FALSE(player.Shows("PopupOpenChest"));
    // Still the 100 of ClaimChest: the popup only shows the gifts, and its button must not grant
    // them again.
    EXPECT_EQ(player.Pref<int>("GOLD"), 100);
}

TEST_F(Rewards, EveryKindOfGiftHasAnIconOfItsOwn) {
    const auto prize = kit::Box(Ui()).Add<ItemChallengePrize>("Prize", {200, 220});
    StageData::SetDisplayStage(100);
    std::vector<Sprite> icons;
    for (const TypeGift kind : EnumValues<TypeGift>()) {
        // One item is used for all kinds, so a kind that sets no icon keeps the one before it and
        // fails the count below.
        prize->Init({kind, 1, 1});
        const Sprite icon = prize->icon->GetSprite();
        EXPECT_GT(icon.Size().x, 0) << EnumName(kind);
        EXPECT_EQ(std::ranges::count(icons, icon), 0) << EnumName(kind);
        icons.push_back(icon);
    }
}

TEST_F(Rewards, ThePiggyBankTakesItsGiftOnlyOnceItIsUnlocked) {
    using Nimbrel::Reward::PiggyBank::PiggyDataController;
    const float before = PiggyDataController::Instance()->GetCurrentBankValue();
    // The same bundle is claimed one stage too early and then at the first stage allowed. The bank
    // grows by 2 once, not by 4, while the gold beside it is paid both times: 50 + 50.
    for (const int stage : {PiggyDataController::MIN_LEVEL() - 1, PiggyDataController::MIN_LEVEL()}) {
        StageData::SetDisplayStage(stage);
        DataChest::ClaimChest(Bundle(R"({"PIGGY_EARN": 2, "GOLD": 50})"), "test");
    }
    player.Run(0.1f);
    player.Relaunch();
    EXPECT_EQ(PiggyDataController::Instance()->GetCurrentBankValue(), before + 2);
    EXPECT_EQ(player.Pref<int>("GOLD"), 100);
}

}  // namespace
