/*
 * Buys, cancels, restores and outlives purchases through the game's own screens, and checks what
 * is granted, booked and offered afterwards. The fixture below holds the shared steps: enter the
 * lobby, open the shop, tap a pack's button, pay, and claim the chest. Payments go through a
 * simulated store that can be told to decline, defer or be down, and the clock is moved by hours
 * or days to reach the ends of offers. Two tests need no player: one reads receipts, the other
 * compares product titles with the product table.
 */
#include <gmock/gmock.h>

#include <functional>
#include <regex>
#include <set>

#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Text.h"
#include "liveops/rewards/battle_pass/BattlePassHelper.h"
#include "monetisation/ReportedEvents.h"
#include "monetisation/ads/InterIngame.h"
#include "monetisation/sales/FlashSaleHelper.h"
#include "monetisation/sales/PackPopups.h"
#include "monetisation/shop/FillPackIap.h"
#include "monetisation/shop/ShopIAP.h"
#include "monetisation/store/ElementPackIap.h"
#include "monetisation/store/IapController.h"
#include "monetisation/store/PurchaseValue.h"
#include "monetisation/store/Receipts.h"
#include "platform/Json.h"
#include "platform/Strings.h"
#include "progress/rewards/EnumUti.h"
#include "support/TimeZone.h"
#include "ui/shell/UiController.h"

namespace {

using enum IdPack;
using testing::ElementsAre;
using testing::IsSupersetOf;

// In seconds, the unit that Skip takes.
constexpr double kHour = 3600;

// A player and the steps that the tests combine. Buy stops after the payment and leaves the chest
// unopened, so a test can do something in between; Collect then claims it. The static members look
// at the running game and need a launch first.
class Store : public testing::Test {
protected:
    // No stage reaches this level, so the daily reward cannot open over the screens under test.
    // The player is constructed before this body runs and not yet launched, so the value is there
    // at the first launch.
    Store() { player.SetRemote("min_level_daily_reward", INT32_MAX); }

    // The half second lets the sales that greet the player open, so that they can then be closed.
    // The stage has to be stored before the launch.
    void EnterAt(int stage) {
        player.SetPref("DisplayStage", stage);
        player.Launch();
        player.Run(0.5f);
        player.CloseSales();
    }
    void OpenShop() {
        player.WaitAndTap("LobbyTaskbar.btnTasks#1");
        player.Run(0.5f);
    }
    void StartInShop() {
        EnterAt(3);
        OpenShop();
    }
    // Finds the pack's card by walking up from each control on screen, and returns the first match
    // or nothing. The result points to a live control, so the tests look it up anew after the game
    // has run.
    static std::optional<Inspect::ControlInfo> BuyButton(IdPack pack) {
        for (const Inspect::ControlInfo& info : Inspect::Controls()) {
            const auto* button = info.control->GetNode().GetInParent<ElementPackIap>();
            if (button && button->Pack() == pack) return info;
        }
        return std::nullopt;
    }
    // False both for a disabled button and for a pack that is not on screen. A test that needs to
    // tell the two apart uses BuyButton.
    static bool CanBuy(IdPack pack) { return BuyButton(pack) && BuyButton(pack)->enabled; }
    // Waits up to 5 s for an enabled button, lets the screen settle, and looks the button up again
    // for the tap.
    void AskFor(IdPack pack) {
        player.Until([pack] { return CanBuy(pack); }, "the buy button of " + EnumName(pack), 5);
        player.Run(0.4f);
        player.Tap(BuyButton(pack)->id);
    }
    void Buy(IdPack pack) {
        AskFor(pack);
        player.WaitAndTap("Store.pay");
        player.Run(0.2f);
    }
    void Collect() {
        player.WaitAndTap("PopupOpenChest.btnClaim");
        player.Run(0.5f);
    }
    // Takes the extras that the lobby pays on arrival.
    void RelaunchInShop() {
        // The chest appears only when extras were due, hence the check. It is claimed before the
        // shop is opened.
        player.Relaunch();
        player.Run(0.5f);
        if (player.CanTap("PopupOpenChest.btnClaim")) Collect();
        player.CloseSales();
        OpenShop();
    }
    // Looks for the words in all texts of the pack's card, which must be on screen.
    static bool CardSays(IdPack pack, const std::string& words) {
        const Node& card = BuyButton(pack)->control->GetNode().GetInParent<FillPackIap>()->GetNode();
        return std::ranges::any_of(card.GetAllInChildren<Text>(),
                                   [&](const Text* text) { return text->Value().find(words) != std::string::npos; });
    }
    int Gold() { return player.Pref<int>("GOLD"); }
    static int Tokens() { return PlayerDataManager::Instance()->GetToken(); }
    // Star tickets are kept under the name key, in the code as in the saved preference.
    static int SemiTokens() { return PlayerDataManager::Instance()->GetKey(); }

    Player player{{.greetings = Greetings::Met}};
};

TEST_F(Store, NoPackChargesAndGrantsNothing) {
    using enum TypeGift;
    player.Launch();
    const std::map<IdPack, float> noAdsDays{
        {NO_ADS_DAY, 1},         {VIP_3, 3}, {VIP_7, 7}, {VIP_30, 30}, {NO_ADS_PREMIUM, 14}, {REMOVE_ADS_BASIC, 30},
        {REMOVE_ADS_PREMIUM, 30}};
    // What the pack is for comes first, and is what its card shows.
    const std::map<IdPack, TypeGift> firstGift{{PIG1, PIGGY_BANK},
                                               {IdPack::PIG2, PIGGY_BANK},
                                               {IdPack::PIG3, PIGGY_BANK},
                                               {PIG4, PIGGY_BANK},
                                               {SEMI_ONE, SEMI_TOKEN},
                                               {SEMI_HEAP, SEMI_TOKEN},
                                               {SEMI_PACK, SEMI_TOKEN},
                                               {BATTLE_PASS_PREMIUM, PREMIUM_PATH},
                                               {BATTLE_PASS_END_SEASON, PREMIUM_PATH}};
    // Gifts that no pack may contain.
    const std::set neverSold{CHEST, TIME_BONUS_SECOND, AUTO_BREAK_OFF, PIGGY_EARN, HAT, PET};
    std::set<std::string> productIds;
    for (const auto& [pack, bundle] : IapController::Data().dictInfoPackage) {
        SCOPED_TRACE(EnumName(pack));
        productIds.insert(IapController::GetIDPack(static_cast<int>(pack)));
        EXPECT_THAT(IapController::Get().PriceOf(pack).localizedPrice(), testing::StartsWith("$"));
        // These packs have an empty gift list, as their own screens hand out the goods. Every
        // other pack must have gifts, or the player would pay for nothing.
        const bool itsScreenGrants = pack == IdPack::FLASH_SALE || (pack >= ENDLESS_OFFER_1 && pack <= ENDLESS_OFFER_5);
        EXPECT_EQ(bundle.listRewardPack.empty(), itsScreenGrants);
        std::set<TypeGift> kinds;
        for (const DataElementGift& gift : bundle.listRewardPack) {
            kinds.insert(gift.type);
            EXPECT_FALSE(neverSold.contains(gift.type));
            // A gift counts something or lasts for some time. Three days without ads, for
            // instance, have the amount 0 and the duration 3.
            EXPECT_TRUE(gift.amount > 0 || (gift.amount == 0 && gift.duration > 0));
        }
        if (noAdsDays.contains(pack))
            EXPECT_EQ(bundle.listRewardPack.at(0), (DataElementGift{REMOVE_ADS, 0, noAdsDays.at(pack)}));
        // Relies on the order of IdPack: the packs from SEMI_ONE to SEMI_PACK give star tickets,
        // the other currency packs tickets.
        if (EnumUti::IsCurrencyPack(pack))
            EXPECT_EQ(bundle.listRewardPack.at(0).type, pack >= SEMI_ONE && pack <= SEMI_PACK ? SEMI_TOKEN : TOKEN);
        if (firstGift.contains(pack)) EXPECT_EQ(bundle.listRewardPack.at(0).type, firstGift.at(pack));
        if (pack == VIP_3 || pack == VIP_7 || pack == VIP_30)
            EXPECT_TRUE(kinds.contains(DAILY_EXTRA) && kinds.contains(DAILY_EXTRA_SEMI));
    }
    // Two packs that share a product id count once in the set, so this also catches a duplicate. A
    // new pack has to raise the number.
    EXPECT_EQ(productIds.size(), 46u);

    // A bigger pack of tickets gives more for each dollar.
    for (const auto& ladder :
         {std::vector{ONE, HEAP, PACK, CLOTH_SACK, IRON_CASE, GOLDEN}, std::vector{SEMI_ONE, SEMI_HEAP, SEMI_PACK}}) {
        // Starts at the second step, because each is compared with the one before it. Equal value
        // is not enough.
        for (size_t step = 1; step < ladder.size(); ++step) {
            const auto perDollar = [](IdPack pack) {
                return IapController::BundleOf(pack).listRewardPack.at(0).amount /
                       IapController::Get().PriceOf(pack).Metadata->localizedPrice;
            };
            SCOPED_TRACE(EnumName(ladder[step]));
            EXPECT_GT(perDollar(ladder[step]), perDollar(ladder[step - 1]));
        }
    }
}

TEST_F(Store, OnlyAPaidPurchaseGrantsAndIsBooked) {
    StartInShop();
    const int before = Tokens();
    AskFor(HEAP);
    // Neither a purchase that the player cancels nor one that the store declines may grant tickets
    // or mark the player as a payer.
    player.WaitAndTap("Store.cancel");
    player.SetService("store", "declined");
    Buy(HEAP);
    EXPECT_EQ(Tokens(), before);
    EXPECT_FALSE(PlayerDataManager::Instance()->GetPlayerPurchaseIap());

    player.SetService("store", true);
    // Drops what the start and the failed attempts reported, so that the names below belong to the
    // paid purchase.
    player.TakeEvents();
    Buy(HEAP);
    EXPECT_THAT(TakeEventNames(player), IsSupersetOf({"buy_pack_heap", "first_purchase"}));
    Collect();
    player.Relaunch();
    // Read after a relaunch, so the 40 tickets were saved, and they were granted once although
    // three attempts were made.
    EXPECT_EQ(Tokens(), before + 40);
    EXPECT_EQ(player.Pref<int>("PackIAPHEAP"), 1);
    EXPECT_EQ(PlayerDataManager::Instance()->GetValueIAPPlayer(), 6);
    EXPECT_EQ(Nimbrel::HelperClass::IapHelper::GetTotalPurchase(), 6);
    // The currency code may be in lower case, and an unknown one is worth 0.
    EXPECT_EQ(Nimbrel::HelperClass::CurrencyHelper::ConvertToUSD(300, "jpy"), 2);
    EXPECT_EQ(Nimbrel::HelperClass::CurrencyHelper::ConvertToUSD(300, "none"), 0);
}

TEST_F(Store, APaymentIsDeliveredOnceThoughTheGameIsKilledRightAfterIt) {
    // Makes the flash sale's offers cost real money, so that they pass through the store.
    player.SetRemote("flash_sale_dictionary", R"({"using_IAP": 1})");
    player.SetService("store", "deferred");
    StartInShop();
    const int tokens = Tokens();
    const int gold = Gold();
    for (const IdPack pack : {ONE, FLASH_SALE}) {
        Buy(pack);
        // The game ends after the payment and before the chest is claimed. The next start has to
        // bring the chest by itself.
        player.Relaunch();
        Collect();
        OpenShop();
    }
    // One more start and 6 s give a second delivery the chance to show up. The totals then hold
    // one of each: 18 tickets from ONE and 1500 gold from the flash offer.
    player.Relaunch();
    player.Run(6);
    EXPECT_EQ(Tokens(), tokens + 18);
    EXPECT_EQ(Gold(), gold + 1500);
}

TEST_F(Store, APaymentThatWaitsForApprovalKeepsItsOfferWhateverIsTappedMeanwhile) {
    player.SetRemote("flash_sale_dictionary", R"({"using_IAP": 1})");
    player.SetService("store", "deferred");
    StartInShop();
    const int gold = Gold();
    Buy(FLASH_SALE);
    // A tap on another offer while the first payment waits must not open a second payment, nor
    // change which offer the first one pays for.
    player.WaitAndTap("ItemFlashSale.btnBuy#1");
    player.Run(0.2f);
    EXPECT_FALSE(player.CanTap("Store.pay"));
    Collect();
    EXPECT_EQ(Gold(), gold + 1500);
    // The offer that was paid for is used up.
    EXPECT_EQ(FlashSaleHelper::GetValueAvailable(TypeGift::FLASH_SALE), 0);
}

TEST_F(Store, RestoringDeliversAnOutstandingPaymentOnce) {
    player.SetService("store", "deferred");
    StartInShop();
    const int before = Tokens();
    Buy(ONE);
    // Restoring brings the waiting payment at once. The 6 s that follow leave time for the
    // deferred delivery, which must not add another 18.
    IapController::Get().RestoreButtonClick();
    player.Run(0.2f);
    EXPECT_EQ(Tokens(), before + 18);
    player.Run(6);
    EXPECT_EQ(Tokens(), before + 18);
}

TEST_F(Store, EveryPackPopupSellsItsPackAndThenCloses) {
    EnterAt(3);
    for (const IdPack pack : {STARTER_PACK, MEGA_BUNDLE, SUPER_BUNDLE, VALENTINE_PACK, FEATURE_BIG, IRON_CASE_SALE,
                              GOLDEN_SALE, VIP_3, VIP_7, VIP_30}) {
        SCOPED_TRACE(EnumName(pack));
        GameManager::Instance()->uiController->OpenPopupPack(pack);
        Buy(pack);
        Collect();
        EXPECT_EQ(PlayerDataManager::Instance()->GetBuyPackTimes(pack), 1);
        // Asks for the button itself, not for CanBuy: a disabled button would still mean that the
        // popup is open.
        EXPECT_FALSE(BuyButton(pack));
    }
}

TEST_F(Store, AFestivalPackHasALobbyButtonUntilItIsBought) {
    // The festival sale ended at Christmas 2024.
    player.SkipDays(-740);
    for (const IdPack pack : {VALENTINE_PACK, FEATURE_BIG}) {
        player.SetRemote("big_feature_pack_sale", pack == FEATURE_BIG);
        EnterAt(3);
        // The id of the lobby's button with a timer, or an empty text when there is none, as is
        // expected after the purchase.
        const auto button = [] {
            std::string id;
            for (const Inspect::ControlInfo& info : Inspect::Controls())
                if (info.control->GetNode().GetInParent<ButtonTimer>()) id = info.id;
            return id;
        };
        player.WaitAndTap(button());
        EXPECT_THAT(TakeReports(player, "button_tab"), ElementsAre(testing::HasSubstr("lobby_pack_" + EnumName(pack))));
        Buy(pack);
        Collect();
        EXPECT_EQ(button(), "");
        // Ends the game, so that the other pack is chosen by a launch that sees the new remote
        // value.
        player.Kill();
    }
}

TEST_F(Store, AVisitToTheShopIsReportedStepByStep) {
    EnterAt(3);
    player.TakeEvents();
    OpenShop();
    // Opening the shop reports two things whose order does not matter. The purchase below is
    // compared in order, and no further event may slip in.
    EXPECT_THAT(TakeEventNames(player), testing::UnorderedElementsAre("button_tab", "open_shop_iap"));
    Buy(ONE);
    EXPECT_THAT(TakeEventNames(player), ElementsAre("btn_purchase_tab", "earn", "buy_pack_one", "first_purchase"));
}

TEST(Receipts, AReceiptIsReadAndOtherTextIsRefused) {
    // The payload is JSON inside a JSON text, so it is read in two steps: the first removes the
    // backslashes, the second reads the time, which is in milliseconds and too big for 32 bits.
    const auto receipt =
        ApplePurchase::FromJson(R"({"TransactionID": "7", "Payload": "{\"purchaseTime\": 1798286400000}"})");
    ASSERT_TRUE(receipt);
    EXPECT_EQ(receipt->TransactionID, "7");
    EXPECT_EQ(Json::TryRead<JsonData>(receipt->Payload).value().purchaseTime, 1798286400000);
    // Broken JSON gives an empty result, which the caller can test for.
    EXPECT_FALSE(ApplePurchase::FromJson("[1"));
}

TEST_F(Store, WithTheStoreDownPricesAreUnknownAndNothingIsCharged) {
    player.SetService("store", false);
    StartInShop();
    const int before = Tokens();
    // The button can still be tapped while the store is down, but no payment opens and the price
    // shows as a question mark.
    AskFor(ONE);
    player.Run(1);
    EXPECT_TRUE(player.Sees("?"));
    EXPECT_FALSE(player.Sees("$2.99"));
    EXPECT_FALSE(player.CanTap("Store.pay"));
    EXPECT_EQ(Tokens(), before);

    // A pack without a price is worth nothing, and is booked all the same.
    ElementPackIap::BookPurchase(STARTER_PACK);
    EXPECT_EQ(PlayerDataManager::Instance()->GetValueIAPPlayer(), 0);
    EXPECT_TRUE(PlayerDataManager::Instance()->GetBuyStarterPack());
}

TEST_F(Store, NoAdsStopsBannersAndInterstitialsButLeavesVideos) {
    EnterAt(5);
    OpenShop();
    // The last control on screen, taken while the banner is there. With the banner gone it must
    // lie at a greater y, so the layout has to take back the banner's space.
    const float tabAboveBanner = Inspect::Controls().back().rect.Centre().y;
    Buy(NO_ADS_DAY);
    player.Run(1.5f);
    EXPECT_FALSE(CanBuy(NO_ADS_DAY));
    EXPECT_GT(Inspect::Controls().back().rect.Centre().y, tabAboveBanner);
    // An hour in, the pack's one day is still running, so no interstitial may show, while the
    // video behind the free offer still plays.
    player.Skip(kHour);
    EXPECT_FALSE(InterIngame::Instance()->ShowInter("test"));
    player.Tap("ItemFlashSale.btnFree");
    player.WaitAndTap("Ad.close");
    Collect();

    // The hour and this day together go past the end of the pack.
    player.SkipDays(1);
    EXPECT_TRUE(InterIngame::Instance()->ShowInter("test"));
}

TEST_F(Store, VipExtrasArriveDayByDay) {
    StartInShop();
    const int tokens = Tokens();
    const int semiTokens = SemiTokens();
    Buy(VIP_3);
    Collect();
    EXPECT_FALSE(CanBuy(VIP_3));
    // The purchase day pays already, and the fourth day adds nothing. After three days that makes
    // 12 tickets and 9 star tickets. The day is skipped at the end of the round, so the first
    // round still falls on the day of purchase.
    for (const int daysPaid : {1, 2, 3, 3}) {
        player.Relaunch();
        player.Run(0.5f);
        EXPECT_EQ(Tokens(), tokens + 4 * daysPaid);
        EXPECT_EQ(SemiTokens(), semiTokens + 3 * daysPaid);
        player.SkipDays(1);
    }
}

TEST_F(Store, VipPacksThatRunTogetherEachPayTheirOwnExtrasOnTheirOwnDays) {
    // Each pays 4 tickets and 3 star tickets a day, its first day with the purchase: VIP 30 for 30 days, VIP 7 for 7
    // and VIP 3 for 3.
    const std::map<IdPack, int> length{{VIP_30, 30}, {VIP_7, 7}, {VIP_3, 3}};
    const struct {
        IdPack first;
        int daysBetween;
        IdPack second;
    } orders[] = {{VIP_30, 0, VIP_7}, {VIP_7, 0, VIP_30}, {VIP_30, 10, VIP_3}, {VIP_3, 1, VIP_30}};
    StartInShop();
    for (const auto& [first, daysBetween, second] : orders) {
        SCOPED_TRACE(EnumName(first) + " then " + EnumName(second));
        // The days on which each pack has paid by the day `day` after the first purchase.
        const auto daysPaid = [&](int day) {
            // Counts the days of each pack from its own start and stops at its own length. For
            // VIP_30 and a VIP_3 bought 10 days later, day 12 gives min(13, 30) + min(3, 3) = 16
            // paid days, so 64 tickets and 48 star tickets.
            return std::clamp(day + 1, 0, length.at(first)) + std::clamp(day + 1 - daysBetween, 0, length.at(second));
        };
        // The orders run one after another on the same save. Each goes on to day 40, when both its
        // packs have ended, so the next one starts from a new balance with nothing left running.
        const int tokens = Tokens();
        const int semiTokens = SemiTokens();
        Buy(first);
        Collect();
        if (daysBetween > 0) {
            player.SkipDays(daysBetween);
            // Collects what the first pack owes up to this day before the second is bought.
            RelaunchInShop();
        }
        Buy(second);
        Collect();
        int day = daysBetween;
        for (const int next : {1, 5, 6, 7, 8, 12, 13, 29, 30, 31, 32, 40}) {
            // Leaves out the days that passed before the second purchase: with 10 days between the
            // two, the checks start at day 12.
            if (next <= day) continue;
            // Jumps over several days at once where it can. The days in between have to be paid in
            // full on the next arrival, as from day 1 to day 5.
            player.SkipDays(next - day);
            day = next;
            RelaunchInShop();
            EXPECT_EQ(Tokens() - tokens, 4 * daysPaid(day)) << "day " << day;
            EXPECT_EQ(SemiTokens() - semiTokens, 3 * daysPaid(day)) << "day " << day;
        }
    }
}

TEST_F(Store, AnEndedVipPackCanBeBoughtAgainAsSoonAsItsCardSaysSo) {
    StartInShop();
    Buy(VIP_7);
    Collect();
    EXPECT_FALSE(CanBuy(VIP_7));
    EXPECT_FALSE(CardSays(VIP_7, "Available: 1/1"));
    // Leaves for another tab, so that the pack ends while its card is not in view.
    player.WaitAndTap("LobbyTaskbar.btnTasks#2");
    player.SkipDays(8);
    OpenShop();
    EXPECT_TRUE(CardSays(VIP_7, "Available: 1/1"));
    EXPECT_TRUE(CanBuy(VIP_7));

    // And while the shop stays open.
    Buy(VIP_7);
    Collect();
    const DateTime end = PlayerDataManager::Instance()->GetExpireVipPackDate(VIP_7);
    // The second purchase runs for a full new week from now.
    EXPECT_GT(end, DateTime::Now().AddDays(6.9));
    // Stops 1.5 s before the end. After 0.2 s the pack is still taken, and 2 s later the card must
    // have changed by itself, without a tap or a reopening.
    player.Skip((end - DateTime::Now()).TotalSeconds() - 1.5);
    player.Run(0.2f);
    EXPECT_FALSE(CardSays(VIP_7, "Available: 1/1"));
    EXPECT_FALSE(CanBuy(VIP_7));
    player.Run(2);
    EXPECT_TRUE(CardSays(VIP_7, "Available: 1/1"));
    EXPECT_TRUE(CanBuy(VIP_7));
}

TEST_F(Store, EachScrollPositionLandsOnItsSection) {
    // The shop is tried with the daily offer and without it, as the sections must be found in both
    // layouts.
    for (const char* sale : {"{}", R"({"active_daily_offer": 0})"}) {
        player.SetRemote("flash_sale_dictionary", sale);
        // The link takes a new player to the lobby, who would otherwise start in a level.
        player.Launch("timberfall://open?lobby");
        player.Run(1);
        for (const auto& [position, pack] :
             {std::pair{0.85f, ONE}, {0.85f, GOLDEN}, {0.66f, SEMI_ONE}, {0.48f, SEMI_ONE}}) {
            ShopIAP::OpenAt(position);
            player.Run(0.5f);
            const auto button = BuyButton(pack);
            // Asks what lies at the centre of the button. It must be the button itself, so a card
            // that is scrolled out of view or covered fails. At 0.85 this has to hold for the
            // first and the last ticket pack alike.
            EXPECT_EQ(Inspect::NodeAt(button->rect.Centre()), &button->control->GetNode()) << sale << position;
        }
        player.Kill();
    }
}

TEST_F(Store, TheShopPausesALevelAndChangesItsPacksForTheWeekend) {
    player.SetPref("DisplayStage", 3);
    player.Launch();
    player.WaitAndTap("UiMainLobby.btnHide");
    player.Until("IN_GAME");
    // The test's clock starts on a weekend, and two days later it is a weekday.
    for (const bool isWeekend : {true, false}) {
        player.WaitAndTap("UiTop.btnAddToken");
        player.Run(0.5f);
        // The level has to stand still while the shop covers it and go on as soon as the shop is
        // left.
        EXPECT_TRUE(GameManager::Instance()->IsPause);
        EXPECT_EQ(CanBuy(GOLDEN_SALE), isWeekend);
        EXPECT_EQ(CanBuy(MEGA_BUNDLE), !isWeekend);
        player.Tap("ShopIAP.btnBack");
        EXPECT_FALSE(GameManager::Instance()->IsPause);
        player.SkipDays(2);
    }
}

TEST_F(Store, TheFreeVideoComesBackAfterItsWait) {
    player.SetRemote("flash_sale_dictionary", R"({"active_daily_offer": 0})");
    player.SetRemote("free_video_limit", 3);
    StartInShop();
    const int before = Gold();
    player.Tap("FreeVideoDaily.btnReward");
    player.WaitAndTap("Ad.close");
    Collect();
    EXPECT_EQ(Gold(), before + 100);
    // 7.9 hours are just short of the wait, and the 0.1 that follow make it 8. The button then has
    // to come back within a second.
    player.Skip(7.9 * kHour);
    player.Run(0.2f);
    EXPECT_FALSE(player.CanTap("FreeVideoDaily.btnReward"));
    player.Skip(0.1 * kHour);
    player.Until("FreeVideoDaily.btnReward", 1);
}

TEST_F(Store, TheFlashSaleRenewsByTheClockWhateverItsRemoteValues) {
    player.SetRemote("flash_sale_dictionary", R"({"time_reset_shop": 0})");
    // The saved time is not a date, so the sale has to recover from saved data that it cannot use,
    // besides a reset time of 0.
    player.SetPref("flash_sale_data", R"({"TimeNextRefresh": "soon", "ListGiftToday": [31, 4, 99]})");
    player.SetPref("KEY", 20);
    StartInShop();
    player.Tap("ItemFlashSale.btnSemiToken");
    Collect();
    // The offer costs 12 of the 20 star tickets.
    EXPECT_EQ(SemiTokens(), 8);
    player.Tap("FlashSalePack.btnRefresh");
    // 23 hours and a relaunch are not enough to renew the offer. The hour that follows completes
    // the day.
    player.Skip(23 * kHour);
    player.Relaunch();
    OpenShop();
    EXPECT_FALSE(player.CanTap("ItemFlashSale.btnSemiToken"));

    player.Skip(kHour);
    player.WaitAndTap("ItemFlashSale.btnSemiToken");
    // The renewed offer can be tapped, but 8 star tickets do not cover its price of 12, and the
    // balance must stay as it is.
    EXPECT_EQ(SemiTokens(), 8) << "too few to pay";
}

TEST_F(Store, APaidFlashOfferDoesNotAlsoGrantAnAbandonedOne) {
    player.SetRemote("flash_sale_dictionary", R"({"using_IAP": 1})");
    StartInShop();
    // Two offers are begun and given up: the free one by skipping its ad, the first paid one by
    // cancelling. Only the third is paid for.
    player.Tap("ItemFlashSale.btnFree");
    player.WaitAndTap("Ad.skip");
    player.WaitAndTap("ItemFlashSale.btnBuy#0");
    player.WaitAndTap("Store.cancel");
    player.WaitAndTap("ItemFlashSale.btnBuy#1");
    player.WaitAndTap("Store.pay");
    Collect();
    std::vector<int> left;
    for (const TypeGift kind : FlashSaleHelper::ListGiftToday())
        left.push_back(FlashSaleHelper::GetValueAvailable(kind));
    // The two abandoned offers are still available, and the paid one is gone.
    EXPECT_THAT(left, ElementsAre(1, 1, 0));
}

TEST_F(Store, BlackFridayRunsWithItsLimitsUntilItsEndDate) {
    // Far east of UTC, where the next UTC midnight has already passed on the local clock.
    const TimeZone zone("AHEAD-13");
    player.SetRemote("time_end_black_friday", R"({"day": 29, "month": 12, "year": 2026})");
    player.SetRemote("level_start_black_friday", 3);
    player.SetRemote("max_buy_session", 2);
    EnterAt(3);
    player.WaitAndTap("ButtonBlackFriday.btnShow");
    player.Run(0.5f);
    EXPECT_FALSE(player.CanTap("UIBlackFriday.btnRefresh"));
    // No countdown on the screen may be negative. The pattern wants a minus sign at the start of a
    // number that is followed by a unit, a colon or the end, so other hyphens pass.
    for (const std::string& text : player.Texts())
        EXPECT_THAT(text, testing::Not(testing::ContainsRegex("(^|[ :])-[0-9]+([dhms:]|$)")));
    const int before = Gold();
    for (int i = 0; i < 2; ++i) {
        Buy(PUZZLE_ACE_SALE);
        Collect();
    }
    EXPECT_EQ(Gold(), before + 2 * 16000);
    EXPECT_TRUE(player.Sees("Available: 0/2"));
    EXPECT_FALSE(CanBuy(PUZZLE_ACE_SALE));
    // The refresh could not be tapped while packs were left. Now that both are sold it can, and it
    // puts the pack back on sale.
    player.Tap("UIBlackFriday.btnRefresh");
    EXPECT_TRUE(CanBuy(PUZZLE_ACE_SALE));

    player.SkipDays(4);
    player.Run(0.2f);
    // The end passes while the screen is open, and its countdown stops at zero.
    EXPECT_TRUE(player.Sees("0s"));
    player.Relaunch();
    player.Run(0.5f);
    EXPECT_FALSE(player.CanTap("ButtonBlackFriday.btnShow"));
}

TEST_F(Store, TheStarterPackGreetsThePlayerUntilItIsBought) {
    player.SetPref("DisplayStage", 6);
    player.SetPref("GOLD", 0);
    player.Launch();
    player.Until("PopupStarterPack");
    Buy(STARTER_PACK);
    Collect();
    EXPECT_FALSE(player.Shows("PopupStarterPack"));
    // Once bought, the pack loses its button in the lobby along with its popup.
    EXPECT_FALSE(player.CanTap("ButtonPack.m_button"));

    // Next in turn is the offer without ads, and the pack's gold pays for its ten minutes.
    player.Relaunch();
    player.WaitAndTap("UINoAds.btnVideo");
    // Gold started at 0, so the pack's gold covers the price exactly.
    EXPECT_EQ(Gold(), 0);
    EXPECT_TRUE(PlayerDataManager::Instance()->IsNoAds());
    // One second past the ten minutes.
    player.Skip(601);
    EXPECT_FALSE(PlayerDataManager::Instance()->IsNoAds());
}

TEST_F(Store, ThePiggyBankBreaksForItsPrice) {
    player.SetPref("Data_Coin_Piggy", 20.0);
    player.SetPref("piggy_bank_new_version_56", 1);
    EnterAt(20);
    const int before = Tokens();
    // The lobby may have opened the piggy bank by itself, in which case it must not be opened
    // again.
    if (!player.Shows("UiPiggyBank")) GameManager::Instance()->uiController->OpenPiggyBank();
    Buy(PIG1);
    // The 20 saved in the bank arrive without a chest to claim, and the bank moves on to its next
    // level.
    EXPECT_EQ(Tokens(), before + 20);
    EXPECT_EQ(player.Pref<int>("PigLevel"), 2);
}

TEST_F(Store, TheShopLeadsToThePremiumPathAndSellsItOnce) {
    player.SetRemote("battle_pass_min_level", 3);
    StartInShop();
    // This first tap on the shop's card only leads to the screen of the battle pass. The purchase
    // in the next line is made there.
    AskFor(BATTLE_PASS_PREMIUM);
    Buy(BATTLE_PASS_PREMIUM);
    EXPECT_TRUE(BattlePassHelper::GetUnlockPremiumPath());
    EXPECT_TRUE(player.Shows("UIBattlePass"));
    EXPECT_FALSE(CanBuy(BATTLE_PASS_PREMIUM));
}

TEST_F(Store, ASuggestedPackBringsItsBonus) {
    // Runs the player out of boosters, so that the final count consists of what the purchase
    // brings.
    for (const char* booster : {"RemovePin", "BreakOff", "Undo"}) player.SetPref(booster, 0);
    player.StartOnBoard(2);
    GameManager::Instance()->uiController->OpenPopupSuggest();
    player.Run(2);
    Buy(STARTER_PACK);
    // The one on top is the bonus for buying from the suggestion.
    EXPECT_EQ(player.Pref<int>("RemovePin"), 4 + 1);
}

TEST_F(Store, APurchaseClosesTheMiniShop) {
    EnterAt(3);
    GameManager::Instance()->uiController->OpenMiniShopIAP(TypeEquipment::SEMI_TOKEN);
    player.Run(0.5f);
    // Opened for star tickets, the small shop leaves out the packs of ordinary tickets.
    EXPECT_FALSE(CanBuy(ONE));
    Buy(SEMI_ONE);
    Collect();
    EXPECT_FALSE(player.Shows("MiniShopIAP"));
}

}  // namespace

// The store's sheet shows each product's title: an amount that a title names is what the product grants, and a title
// names no other number. The endless offers' steps grant what their table gives them, and name no amount.
TEST(Products, EveryAmountATitleNamesIsTheAmountItGrants) {
    struct Unit {
        // The first group of the pattern holds the number, in digits or as a word. It has to stand
        // directly before the unit, so the 5 of "5 Star Tickets" is not taken for ordinary
        // tickets.
        std::regex named;
        // Empty when the product has no such gift. That equals no number, so a title that promises
        // a missing gift fails.
        std::function<std::optional<int64_t>(const Json& gifts)> granted;
    };
    const auto amountOf = [](const char* gift) {
        return
            [gift](const Json& gifts) { return gifts.Has(gift) ? std::optional(gifts[gift].AsLong()) : std::nullopt; };
    };
    const auto daysWithoutAds = [](const Json& gifts) {
        return gifts.Has("REMOVE_ADS") ? std::optional(gifts["REMOVE_ADS"]["days"].AsLong()) : std::nullopt;
    };
    const Unit units[] = {
        {std::regex(R"(([0-9][0-9,]*) Star Tickets?)"), amountOf("SEMI_TOKEN")},
        {std::regex(R"(([0-9][0-9,]*) Tickets?)"), amountOf("TOKEN")},
        {std::regex(R"(([0-9][0-9,]*) Gold)"), amountOf("GOLD")},
        {std::regex(R"(([0-9][0-9,]*) Days?)"), daysWithoutAds},
        {std::regex(R"(\b(A) Day\b)"), daysWithoutAds},
        {std::regex(R"(\b(Pair) of Tickets)"), amountOf("TOKEN")},
        {std::regex(R"(\b(Pair) of Star Tickets)"), amountOf("SEMI_TOKEN")},
    };
    // Turns "1,500" into 1500, "A" into 1 and "Pair" into 2. Text that cannot be read becomes -1,
    // so the comparison fails and the test goes on.
    const auto numberOf = [](const std::string& word) -> int64_t {
        if (word == "A") return 1;
        if (word == "Pair") return 2;
        return Strings::ParseLong(Strings::Replace(word, ",", "")).value_or(-1);
    };
    int named = 0;
    for (const auto& [id, product] : Json::LoadAsset("tables/products.json").Members()) {
        const std::string title = product["name"].AsString();
        // Loses each amount once it has been checked, so that what is left at the end names no
        // unit known above.
        std::string rest = title;
        for (const Unit& unit : units) {
            // Searches again after each find, as a title may name the same unit twice. The match
            // points into rest, so the number is read before rest is replaced.
            for (std::smatch match; std::regex_search(rest, match, unit.named);) {
                EXPECT_EQ(unit.granted(product["gifts"]), numberOf(match[1])) << id << ": \"" << title << "\"";
                ++named;
                rest = match.prefix().str() + match.suffix().str();
            }
        }
        EXPECT_EQ(rest.find_first_of("0123456789"), std::string::npos) << id << ": \"" << title << "\" names a number";
    }
    // Without this the test would also pass if the patterns no longer fitted any title.
    EXPECT_GT(named, 0);
}
