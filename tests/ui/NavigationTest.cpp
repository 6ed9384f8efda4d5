// The popups that greet the player in the lobby, closed one by one by taps.
#include <gmock/gmock.h>

#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"
#include "core/save/PlayerDataManager.h"
#include "liveops/rewards/piggy_bank/PiggyDataController.h"
#include "monetisation/store/IapController.h"
#include "playtest/Player.h"
#include "ui/navigation/PlayerNavigation.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

// The twelve lowest bits set. A sale's bit is 1 shifted by its SaleKind, so clearing that bit
// switches off that sale alone.
constexpr int kEverySale = 4095;
constexpr int kChainPauseSeconds = 600;

class PopupQueue : public testing::Test {
protected:
    // Puts the daily reward out of reach of any stage used here. A test that wants the reward sets
    // the level back to 1 before EnterAt.
    PopupQueue() { player.SetRemote("min_level_daily_reward", INT32_MAX); }

    // Everything is set before Launch, so the game starts with it. It returns as soon as the lobby
    // is reached, with the greeting popups left for CloseAll. After Quit it can be called again on
    // the same player.
    void EnterAt(int stage) {
        player.SetPref("DisplayStage", stage);
        player.SetPref("StagePass", stage - 1);
        player.SetService("interstitial", false);
        player.SkipIntroductions();
        player.Launch();
        player.Until("LOBBY");
    }
    // Leaves the level through the pause screen without solving it, so a return to the lobby is
    // tested apart from a win.
    void PlayAndGoHome() {
        player.WaitAndTap("UiMainLobby.btnHide");
        player.WaitAndTap("UiController.PauseButton");
        player.WaitAndTap("UIPauseGame.HomeBtn");
        player.Until("LOBBY");
    }
    // A sale is named by its kind, and a feature by its screen.
    Names CloseAll() {
        // Maps each popup to the button that closes it. A screen that is not listed, such as the
        // lobby or the pause screen, ends the loop in CloseAll, so a new popup needs its entry
        // here.
        const std::map<std::string, const char*> exits{
            {"PopupStarterPack", "btnHome"},  {"PopupValentinePack", "btnHome"}, {"UINoAds", "btnExit"},
            {"UiPiggyBank", "btnHome"},       {"UIBattlePass", "btnBack"},       {"UIDailyReward", "buttonFree"},
            {"UILiveopsChallenge", "btnExit"}};
        Names closed;
        // The cap ends a chain that would go on for ever, so that the test fails with a list of
        // eight names instead of hanging.
        while (closed.size() < 8) {
            // Gives the next popup time to open. Without it the screen beneath could be read as
            // the top one, and the loop would stop early.
            player.Run(1.5f);
            // The pass opens its own offer over itself.
            if (player.Shows("PopupBuyBattlePassPremium")) player.WaitAndTap("PopupBuyBattlePassPremium.btnBack");
            const std::string top = player.Screens().back();
            if (!exits.contains(top)) break;
            const bool isSale = top.ends_with("Pack") || top == "UINoAds";
            // The state is read before the tap that closes the sale. Taking the kind from it tells
            // apart sales that share a screen.
            closed.push_back(isSale ? EnumName(PlayerNavigation::CurrentState()) : top);
            player.WaitAndTap(top + "." + exits.at(top));
            // The daily reward takes more taps than the others: its gift opens a chest, and the
            // reward screen may still be there once the chest is claimed. It is already in the
            // list, so it counts once.
            if (top != "UIDailyReward") continue;
            player.WaitAndTap("PopupOpenChest.btnClaim");
            if (player.Shows(top)) player.WaitAndTap("UIDailyReward.buttonBack");
        }
        return closed;
    }
    static void Raise(const char* request) { Statistic::SetField(request, 1, Statistic::Mode::Global); }

    Player player{{.greetings = Greetings::Met}};
};

// One player goes through both stages: Quit ends the run at stage 5, and the second EnterAt raises
// the stage to 6. From then on each return to the lobby brings one sale, the next in the rotation.
TEST_F(PopupQueue, NoSaleComesBeforeStageSixAndThenOneForEachReturn) {
    player.SetRemote("enable_combodash_popup_suggestion", true);
    EnterAt(5);
    EXPECT_THAT(CloseAll(), IsEmpty());
    player.Quit();

    EnterAt(6);
    EXPECT_THAT(CloseAll(), ElementsAre("STARTER_PACK", "UILiveopsChallenge"));
    for (const char* next : {"NO_ADS", "MEGA_BUNDLE"}) {
        PlayAndGoHome();
        EXPECT_THAT(CloseAll(), ElementsAre(next));
    }
}

TEST_F(PopupQueue, ThePassComesBeforeTheBankAndTheBankOnlyOnceARun) {
    // The limit of 100 lies above stage 25, so a return brings a single popup and not the chain
    // that stage 10 gets by default. That lets the loop below check the order one return at a
    // time.
    player.SetRemote("level_show_popup_continuous", 100);
    EnterAt(25);
    // Clears what greets the player on entry, so that the lists below hold only what the raised
    // requests and the rotation bring.
    CloseAll();
    Raise(Statistic::battle_pass_reach_milestone);
    Raise(Statistic::open_piggy_bank);
    for (const char* next : {"UIBattlePass", "UiPiggyBank", "NO_ADS"}) {
        PlayAndGoHome();
        EXPECT_THAT(CloseAll(), ElementsAre(next));
    }
    // The bank has had its turn in this run, so the same request raised again brings nothing.
    Raise(Statistic::open_piggy_bank);
    PlayAndGoHome();
    EXPECT_THAT(CloseAll(), IsEmpty());
}

// The entry chain has two sales, a return straight after it has none, and a return after 600
// seconds starts again from the starter pack and runs to three.
TEST_F(PopupQueue, FromStageTenSalesComeInChainsWithAPauseBetween) {
    EnterAt(10);
    EXPECT_THAT(CloseAll(), ElementsAre("STARTER_PACK", "NO_ADS"));
    PlayAndGoHome();
    EXPECT_THAT(CloseAll(), IsEmpty());
    player.Skip(kChainPauseSeconds);
    PlayAndGoHome();
    EXPECT_THAT(CloseAll(), ElementsAre("STARTER_PACK", "NO_ADS", "MEGA_BUNDLE"));
}

TEST_F(PopupQueue, TheLastOfferLeftCanFollowItself) {
    // With every bit of the mask cleared only the mega bundle is left, so the rotation has to
    // offer it twice running to fill the chain of two.
    player.SetRemote("popup_sale_pack", 0);
    EnterAt(10);
    EXPECT_THAT(CloseAll(), ElementsAre("MEGA_BUNDLE", "MEGA_BUNDLE"));
    // The lobby's button can be tapped again, so no third offer is lying over it.
    EXPECT_TRUE(player.CanTap("UiMainLobby.btnHide"));
}

TEST_F(PopupQueue, ABreakableBankEndsTheChain) {
    EnterAt(25);
    CloseAll();
    // The money goes in after the entry chain is closed, so the bank first shows in the next one.
    // There it comes second, and no sale follows it.
    Nimbrel::Reward::PiggyBank::PiggyDataController::Instance()->AddBankValue(1000);
    player.Skip(kChainPauseSeconds);
    PlayAndGoHome();
    EXPECT_THAT(CloseAll(), ElementsAre("STARTER_PACK", "UiPiggyBank"));
}

TEST_F(PopupQueue, ASaleInALevelPausesItButLeavesThePauseScreenPaused) {
    EnterAt(6);
    CloseAll();
    player.WaitAndTap("UiMainLobby.btnHide");
    player.Until("UiController.PauseButton");
    // The running level has to come first, because the second pass opens the pause screen and
    // leaves it open. Closing the sale must bring back the state from before it: running in the
    // first pass, paused in the second.
    for (const bool isPaused : {false, true}) {
        if (isPaused) player.WaitAndTap("UiController.PauseButton");
        player.Skip(kChainPauseSeconds + 1);
        PlayerNavigation::ShowPopupSale();
        EXPECT_TRUE(GameManager::Instance()->IsPause);
        EXPECT_EQ(CloseAll().size(), 1u);
        EXPECT_EQ(GameManager::Instance()->IsPause, isPaused);
    }
    // No time is skipped after the last sale, so the pause between sales still holds and the call
    // shows nothing.
    PlayerNavigation::ShowPopupSale();
    EXPECT_THAT(CloseAll(), IsEmpty());
}

TEST_F(PopupQueue, TheRotationSkipsWhatIsOwnedOrSwitchedOff) {
    // Asks for sales until the mega bundle comes up, so the next lap starts just after it. The cap
    // of 12 ends a lap in which the bundle does not appear.
    const auto lap = [] {
        Names shown;
        do {
            PlayerNavigation::ShowPopupSale();
            shown.push_back(EnumName(PlayerNavigation::CurrentState()));
        } while (shown.back() != "MEGA_BUNDLE" && shown.size() < 12);
        return shown;
    };
    player.SetRemote("popup_sale_pack", kEverySale & ~(1 << static_cast<int>(SaleKind::VIP7)));
    player.SetRemote("time_end_black_friday", R"({"day": 31, "month": 12, "year": 2026})");
    EnterAt(40);
    Nimbrel::Reward::PiggyBank::PiggyDataController::Instance()->AddBankValue(1000);
    // This result is dropped: entering the lobby has already moved the rotation on by some steps.
    // The lap brings it to the mega bundle, so that the next one is a whole turn.
    lap();
    EXPECT_THAT(lap(), ElementsAre("SUPER_BUNDLE", "VIP30", "FEATURE_PACK", "STARTER_PACK", "PIGGY_BANK", "NO_ADS",
                                   "MEGA_BUNDLE"));

    PlayerDataManager& save = *PlayerDataManager::Instance();
    save.SetBuyStarterPack(true);
    save.SetExpireNoAdsDate(DateTime::UtcNow().AddDays(30));
    save.SetExpireVipPackDate(IdPack::VIP_30, DateTime::Now().AddDays(30));
    // Six days leave both thirty-day purchases in force. The feature pack was not bought, yet it
    // too is gone from the lap after them.
    player.SkipDays(6);
    EXPECT_THAT(lap(), ElementsAre("SUPER_BUNDLE", "PIGGY_BANK", "MEGA_BUNDLE"));
}

TEST_F(PopupQueue, TheDailyRewardComesFirstAndItsClosingBringsOneSale) {
    player.SetRemote("min_level_daily_reward", 1);
    EnterAt(8);
    EXPECT_THAT(CloseAll(), ElementsAre("UIDailyReward", "STARTER_PACK"));
    // The new day comes while the game keeps running, and the return brings the next sale but no
    // second reward.
    player.SkipDays(1);
    PlayAndGoHome();
    EXPECT_THAT(CloseAll(), ElementsAre("NO_ADS"));
}

TEST_F(PopupQueue, TheVipExtrasAreShownBeforeTheDailyRewardThenItsOwnGifts) {
    player.SetRemote("min_level_daily_reward", 1);
    EnterAt(8);
    CloseAll();
    // A week of VIP pays 4 tickets and 3 semi-tickets a day, the first at once.
    GameManager::Instance()->IapController()->PurchaseProduct(IdPack::VIP_7);
    player.WaitAndTap("Store.pay");
    player.WaitAndTap("PopupOpenChest.btnClaim");
    player.SkipDays(1);
    // Relaunch is used rather than EnterAt, so the second day's popups are still waiting to be
    // checked one by one.
    player.Relaunch();

    player.Until("PopupOpenChest.btnClaim");
    player.Run(2);
    EXPECT_EQ(player.Screens().back(), "PopupOpenChest");
    EXPECT_TRUE(player.Sees("+4"));
    EXPECT_TRUE(player.Sees("+3"));
    player.WaitAndTap("PopupOpenChest.btnClaim");
    player.WaitAndTap("UIDailyReward.buttonFree");
    player.Until("PopupOpenChest.btnClaim");
    player.Run(1);
    EXPECT_TRUE(player.Sees("+50"));
    // The extras belong to the first chest alone. Seeing them here as well would mean that they
    // were shown twice.
    EXPECT_FALSE(player.Sees("+4"));
    player.WaitAndTap("PopupOpenChest.btnClaim");
    player.WaitAndTap("UIDailyReward.buttonBack");
    EXPECT_THAT(CloseAll(), ElementsAre("STARTER_PACK"));
    // Two days were paid, the day of purchase and the next: 4 + 4 tickets and 3 + 3 semi-tickets.
    EXPECT_EQ(player.Pref<int>("TOKEN"), 8);
    EXPECT_EQ(player.Pref<int>("KEY"), 6);
}

}  // namespace
