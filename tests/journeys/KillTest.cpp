// A playing process gets SIGKILL at a random moment. TIMBERFALL_KILLS, the kills for each errand, gives the long form.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <thread>

#include "journeys/Journey.h"
#include "liveops/rewards/lucky_wheel/UILuckyWheel.h"
#include "platform/Prefs.h"
#include "progress/rewards/InfoPackage.h"
#include "support/ChildProcess.h"
#include "support/TemporaryFolder.h"

namespace {

using Holdings = std::map<std::string, int>;
using Path = std::filesystem::path;

constexpr char kWin[] = "win the stage";
constexpr char kPlay[] = "UiMainLobby.btnHide";
constexpr char kShop[] = "LobbyTaskbar.btnTasks#1";
constexpr char kSkins[] = "LobbyTaskbar.btnTasks#3";
constexpr char kWheel[] = "ButtonLuckyWheel.btnSpin";
constexpr char kOffers[] = "ButtonEndlessOffer.m_button";
constexpr char kGift[] = "PopupOpenChest.btnClaim";
constexpr char kPay[] = "Store.pay";
const std::map<TypeGift, std::string> kStocks{{TypeGift::GOLD, "GOLD"},       {TypeGift::TOKEN, "TOKEN"},
                                              {TypeGift::SEMI_TOKEN, "KEY"},  {TypeGift::REMOVEPIN, "RemovePin"},
                                              {TypeGift::UNDO, "Undo"},       {TypeGift::BREAK_OFF, "BreakOff"},
                                              {TypeGift::ADDHOLE, "AddHole"}, {TypeGift::REPLAY, "Replay"}};

struct Errand {
    const char* name;
    // Taps. Only the goods of the last may come in a later frame than its price.
    std::vector<std::string> steps;
    // The preference that records a price which is neither money nor a balance.
    std::string mark;
    // The store takes its time, so that many kills fall between a payment and its delivery.
    bool isDeferred = false;
    int stage = 22;
};

void PrintTo(const Errand& errand, std::ostream* out) {
    *out << errand.name;
}

class Kills : public testing::TestWithParam<Errand> {
protected:
    const Errand& errand = GetParam();

    PlayerOptions OptionsFor(const Path& folder) const {
        return {.dataDir = folder, .greetings = IsDailyReward() ? Greetings::Met : Greetings::Skipped};
    }
    bool IsDailyReward() const { return errand.mark == "DATA_DAILY_REWARD"; }

    void MakeSave() {
        Player player(OptionsFor(save.path));
        for (const auto& [gift, key] : kStocks) player.SetPref(key, gift == TypeGift::GOLD ? 5000 : 20);
        player.SetPref("DisplayStage", errand.stage);
        player.SetPref("StagePass", errand.stage - 1);
        // A full bank greets the player.
        if (errand.mark == "PigLevel") player.SetPref("Data_Coin_Piggy", 20.0);
        player.SetPref("piggy_bank_new_version_56", 1);
        player.SkipIntroductions();
        player.SetService("interstitial", false);
        player.SetRemote("endless_offer_start_level", 5);
        if (errand.mark == "StepToSpin") player.SetRemote("lucky_wheel_dictionary", R"({"active_new_wheel": 0})");
        if (errand.isDeferred) player.SetService("store", "deferred");
        player.Launch();
        unmarked_ = player.AllPrefs()[errand.mark];
    }

    Holdings HoldingsOf(Player& player) const {
        const Json prefs = player.AllPrefs();
        Holdings held{{"marked", prefs[errand.mark] != unmarked_}, {"stage", prefs["DisplayStage"].AsInt()}};
        for (const auto& [gift, key] : kStocks) held[key] = prefs[key].AsInt();
        for (const auto& [key, value] : prefs.Members())
            if (key.starts_with("DataTypeSkin") || key.starts_with("PackIAP")) held[key] = value.AsInt();
        held.merge(WinEarnings(player));
        // What a step has earned and a later screen hands over is the player's already: the next start pays it.
        for (const auto& [placement, owed] : Prefs::GetRecord<std::map<std::string, InfoPackage>>("OwedRewards")
                                                 .value_or(std::map<std::string, InfoPackage>()))
            for (const DataElementGift& gift : owed.listRewardPack)
                if (kStocks.contains(gift.type)) held[kStocks.at(gift.type)] += gift.amount;
        return held;
    }

    // Calls back at the start and after each step.
    void Play(Player& player, const std::function<void()>& stepped) const {
        player.Launch();
        stepped();
        for (const std::string& step : errand.steps) {
            step == kWin ? player.WinStage() : player.WaitAndTap(step);
            // Unlike the store, an ad network pays only a game that is there to hear it.
            if (step == "Ad.close") player.Run(0.1f);
            stepped();
        }
        player.Run(errand.isDeferred ? 10 : 5);
        player.ReturnToLobby();
    }

    // What an undisturbed player holds after so many steps.
    std::vector<Holdings> Rehearse() const {
        const TemporaryFolder folder(save.path);
        Player player(OptionsFor(folder.path));
        std::vector<Holdings> course;
        Play(player, [&] { course.push_back(HoldingsOf(player)); });
        course.back() = HoldingsOf(player);
        return course;
    }

    // A spin that is delivered after a restart is drawn anew.
    std::vector<Holdings> OtherSpins(const std::vector<Holdings>& course) const {
        std::vector<Holdings> outcomes;
        if (!course.back().contains("PackIAPLUCKY_SPIN_PREMIUM")) return outcomes;
        for (const InfoPackage& slot : Nimbrel::Reward::LuckyWheel::DataLuckyWheel::Load().ListDataRewardsIap) {
            Holdings& held = outcomes.emplace_back(course.end()[-2]);
            held["PackIAPLUCKY_SPIN_PREMIUM"] = 1;
            held[kStocks.at(slot.listRewardPack[0].type)] += slot.listRewardPack[0].amount;
        }
        return outcomes;
    }

    // From a fraction of a frame to many seconds of play, each order of magnitude as likely as the next.
    void Dawdle() {
        std::this_thread::sleep_for(
            std::chrono::duration<float, std::milli>(std::pow(10.f, chance_.Range(-1.f, 2.7f))));
    }

    // Returns how many steps were certainly done.
    int PlayAndKill(const Path& folder) {
        ChildProcess game([&](const ChildProcess::Say& say) {
            Player player(OptionsFor(folder));
            Play(player, [&] { say("step"); });
            pause();
        });
        const int steps = static_cast<int>(errand.steps.size());
        const int awaited = chance_.Range(0, 2) == 0 ? chance_.Range(0, steps + 1) : steps + chance_.Range(0, 2);
        int heard = 0;
        const auto listen = [&] {
            const auto line = game.NextLine();
            EXPECT_EQ(line.value_or("step"), "step");
            return line.has_value();
        };
        while (heard < awaited && listen()) ++heard;
        Dawdle();
        game.Kill();
        EXPECT_TRUE(WIFSIGNALED(game.Wait()) && WTERMSIG(game.Wait()) == SIGKILL) << "it ended by itself";
        while (listen()) ++heard;
        return std::max(heard - 1, 0);
    }

    // The start that makes up for a kill can be killed too.
    void SometimesKillTheRestart(const Path& folder) {
        if (chance_.Range(0, 3) > 0) return;
        const ChildProcess game([&](const ChildProcess::Say&) {
            Player player(OptionsFor(folder));
            player.Launch();
            pause();
        });
        Dawdle();
    }

    TemporaryFolder save;

private:
    Json unmarked_;
    RandomGenerator chance_{std::random_device()()};
};

TEST_P(Kills, LeaveEachStepDoneWholeOrNotAtAll) {
    MakeSave();
    const std::vector<Holdings> course = Rehearse();
    ASSERT_NE(course.back(), course.end()[-2]) << "the last step brings nothing";
    const int last = static_cast<int>(errand.steps.size());

    for (int kills = FromEnvironment("TIMBERFALL_KILLS", kShortened ? 1 : 3); kills > 0; --kills) {
        const TemporaryFolder folder(save.path);
        const int done = PlayAndKill(folder.path);
        SometimesKillTheRestart(folder.path);

        std::vector<Holdings> allowed = done + 1 >= last ? OtherSpins(course) : std::vector<Holdings>();
        allowed.insert(allowed.end(), {course[done], course[std::min(done + 1, last)]});
        Player player(OptionsFor(folder.path));
        player.Launch();
        const Holdings held = HoldingsOf(player);
        EXPECT_THAT(allowed, testing::Contains(held)) << "killed after " << done << " steps";
        player.Relaunch();
        EXPECT_EQ(HoldingsOf(player), held);
        EXPECT_EQ(player.GameStateName(), "LOBBY");
        EXPECT_FALSE(std::filesystem::exists(folder.path / "prefs.db.damaged"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Errands, Kills,
    testing::Values(
        Errand{.name = "WinWithVideo", .steps = {kWin, "UiWin.btnClaimMultiple", "Ad.close"}, .stage = 12},
        // A win stores all it earns in its own frame; the way back to the lobby collects the gold and opens the chest.
        Errand{.name = "WinAMapChest", .steps = {kWin}, .stage = 5},
        // With the piggy bank, the battle pass, the win streak, the quests and the events all under way.
        Errand{.name = "WinWhatTheScreensShowLater", .steps = {kPlay, kWin}, .stage = 30},
        Errand{.name = "DailyReward", .steps = {"UIDailyReward.buttonFree"}, .mark = "DATA_DAILY_REWARD", .stage = 4},
        Errand{"Gacha", {kSkins, "UiShopEvent.btnGacha"}}, Errand{"Skin", {kSkins, "BoltItem.btnCoin#0"}},
        Errand{"FlashOffer", {kShop, "ItemFlashSale.btnSemiToken"}, "flash_sale_data"},
        Errand{"Pack", {kShop, "ElementPackIap.btnBuy#0", kPay}},
        Errand{"SlowPiggyBank", {"ElementPackIap.btnBuy", kPay}, "PigLevel", true},
        Errand{"FreeSpin", {kWheel, "UILuckyWheel.btnFreePlay"}, "lucky_data"},
        Errand{"FirstWheel", {"LuckyWheelButton.btnSpin", "LuckyWheel.btnFreeSpin"}, "StepToSpin"},
        Errand{"SlowPaidSpin", {kWheel, "UILuckyWheel.btnFreePlay", kGift, "UILuckyWheel.btnIap", kPay}, {}, true},
        Errand{
            "SlowEndlessOffer",
            {kOffers, "OfferItems.btnOffers#0", kGift, "OfferItems.btnOffers#0", kGift, "ElementPackIap.btnBuy", kPay},
            {},
            true}),
    testing::PrintToStringParamName());

}  // namespace
