// A playing process gets SIGKILL after each frame of an errand, from its start to the lobby at rest. A kill leaves the
// files as they stand, and a frame's writes commit together, so the frames after which the files differ from the frame
// before are all the moments that a kill can tell apart: the rehearsal finds them, and each is killed. A start that
// pays what a kill left owed is killed after each of its own moments the same way. On top come TIMBERFALL_KILLS kills
// at random moments, within a frame too (one by default): their seed is printed with a failure, and
// TIMBERFALL_KILL_SEED plays them again.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <random>
#include <thread>

#include "journeys/Journey.h"
#include "liveops/events/daily_challenge/DailyChallengeHelper.h"
#include "liveops/events/streak_challenge/LiveopsChallengeHelper.h"
#include "liveops/rewards/lucky_wheel/UILuckyWheel.h"
#include "platform/Files.h"
#include "platform/Prefs.h"
#include "platform/Strings.h"
#include "progress/rewards/InfoPackage.h"
#include "support/ChildProcess.h"
#include "support/TemporaryFolder.h"

namespace {

using Holdings = std::map<std::string, int>;
using Path = std::filesystem::path;
// What a folder's files hold, by name.
using Contents = std::map<std::string, std::string>;

constexpr char kWin[] = "win the stage";
constexpr char kWinChallenge[] = "win the challenge's stage";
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

// Frames that a start is given after the splash, in which what the last run owes is paid.
constexpr int kRestFrames = 60;

struct Errand {
    const char* name;
    // Taps. Only the goods of the last may come in a later frame than its price.
    std::vector<std::string> steps;
    // The preference that records a price which is neither money nor a balance.
    std::string mark;
    // The store takes its time, so that many kills fall between a payment and its delivery.
    bool isDeferred = false;
    int stage = 22;
    // A Saturday: the weekend's solo event runs. The midweek one runs from Tuesday to Thursday.
    DateTime day{2026, 12, 26, 12, 0, 0};
};

void PrintTo(const Errand& errand, std::ostream* out) {
    *out << errand.name;
}

Contents ContentsOf(const Path& folder) {
    Contents contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            contents[entry.path().lexically_relative(folder)] = Files::Read(entry.path()).value_or("(unreadable)");
    return contents;
}

// The frames after which a run leaves other files than after the frame before, with those files and what the run has
// certainly done by then.
struct Moment {
    int frame = 0;
    int done = 0;
    Contents left;
};

// Notes each moment as a run goes.
class Moments {
public:
    explicit Moments(Path folder) : folder_(std::move(folder)) {}

    void AfterFrame(int frame, int done) {
        Contents left = ContentsOf(folder_);
        if (!noted.empty() && noted.back().done == done && noted.back().left == left) return;
        noted.push_back({frame, done, std::move(left)});
    }

    std::vector<Moment> noted;

private:
    Path folder_;
};

struct Course {
    // At the start and after each step; the last as the lobby holds it at rest.
    std::vector<Holdings> held;
    // The frames after which each of those was taken.
    std::vector<int> steps;
    int frames = 0;
    std::vector<Moment> moments;
};

class Kills : public testing::TestWithParam<Errand> {
protected:
    const Errand& errand = GetParam();

    PlayerOptions OptionsFor(const Path& folder) const {
        return {.dataDir = folder,
                .utcNow = errand.day,
                .greetings = IsDailyReward() ? Greetings::Met : Greetings::Skipped};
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

    // The stocks, skins and packs that the player has in hand.
    static Holdings BalancesOf(const Json& prefs) {
        Holdings held;
        for (const auto& [gift, key] : kStocks) held[key] = prefs[key].AsInt();
        for (const auto& [key, value] : prefs.Members())
            if (key.starts_with("DataTypeSkin") || key.starts_with("PackIAP")) held[key] = value.AsInt();
        return held;
    }

    Holdings HoldingsOf(Player& player) const {
        const Json prefs = player.AllPrefs();
        Holdings held = BalancesOf(prefs);
        held.insert({{"marked", prefs[errand.mark] != unmarked_}, {"stage", prefs["DisplayStage"].AsInt()}});
        held.merge(WinEarnings(player));
        held["streak challenge"] = Nimbrel::Challenge::Streak::LiveopsChallengeHelper::GetChallengeProgress().index;
        held["daily challenge"] =
            static_cast<int>(Nimbrel::Challenge::Monthly::DailyChallengeHelper::GetCompleteDays());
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
            if (step == kWin) {
                player.WinStage();
            } else if (step == kWinChallenge) {
                WinChallengeStage(player);
            } else {
                player.WaitAndTap(step);
            }
            // Unlike the store, an ad network pays only a game that is there to hear it.
            if (step == "Ad.close") player.Run(0.1f);
            stepped();
        }
        player.Run(errand.isDeferred ? 10 : 5);
        player.ReturnToLobby();
    }

    // What an undisturbed player holds after so many steps, and the moments at which a kill leaves other files.
    Course Rehearse() const {
        const TemporaryFolder folder(save.path);
        Course course;
        Moments moments(folder.path);
        PlayerOptions options = OptionsFor(folder.path);
        options.aroundFrame = [&](const std::function<void()>& step) {
            step();
            moments.AfterFrame(++course.frames, std::max(static_cast<int>(course.held.size()) - 1, 0));
        };
        Player player(options);
        Play(player, [&] {
            course.held.push_back(HoldingsOf(player));
            course.steps.push_back(course.frames);
        });
        course.held.back() = HoldingsOf(player);
        course.moments = std::move(moments.noted);
        return course;
    }

    // A spin that is delivered after a restart is drawn anew.
    std::vector<Holdings> OtherSpins(const std::vector<Holdings>& held) const {
        std::vector<Holdings> outcomes;
        if (!held.back().contains("PackIAPLUCKY_SPIN_PREMIUM")) return outcomes;
        for (const InfoPackage& slot : Nimbrel::Reward::LuckyWheel::DataLuckyWheel::Load().ListDataRewardsIap) {
            Holdings& spun = outcomes.emplace_back(held.end()[-2]);
            spun["PackIAPLUCKY_SPIN_PREMIUM"] = 1;
            spun[kStocks.at(slot.listRewardPack[0].type)] += slot.listRewardPack[0].amount;
        }
        return outcomes;
    }

    // In a process of its own, which gets SIGKILL after that frame: the errand's, or a start's alone. Returns the
    // frames after which its steps were done.
    std::vector<int> KillAfter(const Path& folder, int frame, bool isStartOnly = false) const {
        ChildProcess game([&](const ChildProcess::Say& say) {
            int played = 0;
            PlayerOptions options = OptionsFor(folder);
            options.aroundFrame = [&](const std::function<void()>& step) {
                step();
                if (++played == frame) raise(SIGKILL);
            };
            Player player(options);
            if (isStartOnly) {
                player.Launch();
                player.Run(kRestFrames * Player::kFrame);
            } else {
                Play(player, [&] { say(std::to_string(played)); });
            }
            pause();
        });
        std::vector<int> steps;
        while (const auto line = game.NextLine()) steps.push_back(Strings::ParseInt(*line).value_or(-1));
        const int status = game.Wait();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it was not killed after frame " << frame;
        return steps;
    }

    // After a kill with so many steps certainly done, the next start holds what those or one more have earned, and
    // so does another after it. Returns the moments of that start when it pays what the kill left owed.
    std::vector<Moment> ExpectWholeSteps(const Path& folder, const Course& course, int done) const {
        const int last = static_cast<int>(errand.steps.size());
        std::vector<Holdings> allowed = done + 1 >= last ? OtherSpins(course.held) : std::vector<Holdings>();
        allowed.insert(allowed.end(), {course.held[done], course.held[std::min(done + 1, last)]});
        int frames = 0;
        Moments moments(folder);
        std::optional<Holdings> before;
        Player* running = nullptr;
        PlayerOptions options = OptionsFor(folder);
        options.aroundFrame = [&](const std::function<void()>& step) {
            if (!before) before = BalancesOf(running->AllPrefs());
            step();
            if (frames >= 0) moments.AfterFrame(++frames, done);
        };
        Player player(options);
        running = &player;
        player.Launch();
        player.Run(kRestFrames * Player::kFrame);
        frames = -1;
        if (BalancesOf(player.AllPrefs()) == before) moments.noted.clear();
        const Holdings held = HoldingsOf(player);
        EXPECT_THAT(allowed, testing::Contains(held)) << done << " steps done";
        player.Relaunch();
        EXPECT_EQ(HoldingsOf(player), held);
        EXPECT_EQ(player.GameStateName(), "LOBBY");
        EXPECT_FALSE(std::filesystem::exists(folder / "prefs.db.damaged"));
        return moments.noted;
    }

    // From a fraction of a frame to many seconds of play, each order of magnitude as likely as the next.
    void Dawdle(RandomGenerator& chance) const {
        std::this_thread::sleep_for(std::chrono::duration<float, std::milli>(std::pow(10.f, chance.Range(-1.f, 2.7f))));
    }

    // Kills at a moment in real time after so many steps. Returns how many steps were certainly done.
    int PlayAndKillAtRandom(const Path& folder, RandomGenerator& chance) const {
        ChildProcess game([&](const ChildProcess::Say& say) {
            Player player(OptionsFor(folder));
            Play(player, [&] { say("step"); });
            pause();
        });
        const int steps = static_cast<int>(errand.steps.size());
        const int awaited = chance.Range(0, 2) == 0 ? chance.Range(0, steps + 1) : steps + chance.Range(0, 2);
        int heard = 0;
        const auto listen = [&] {
            const auto line = game.NextLine();
            EXPECT_EQ(line.value_or("step"), "step");
            return line.has_value();
        };
        while (heard < awaited && listen()) ++heard;
        Dawdle(chance);
        game.Kill();
        EXPECT_TRUE(WIFSIGNALED(game.Wait()) && WTERMSIG(game.Wait()) == SIGKILL) << "it ended by itself";
        while (listen()) ++heard;
        if (chance.Range(0, 3) == 0) {
            const ChildProcess restart([&](const ChildProcess::Say&) {
                Player player(OptionsFor(folder));
                player.Launch();
                pause();
            });
            Dawdle(chance);
        }
        return std::max(heard - 1, 0);
    }

    TemporaryFolder save;

private:
    Json unmarked_;
};

TEST_P(Kills, LeaveEachStepDoneWholeOrNotAtAll) {
    MakeSave();
    const Course course = Rehearse();
    ASSERT_NE(course.held.back(), course.held.end()[-2]) << "the last step brings nothing";
    for (const Moment& moment : course.moments) {
        SCOPED_TRACE(fmt::format("killed after frame {} of {}", moment.frame, course.frames));
        const TemporaryFolder folder(save.path);
        std::vector<int> rehearsed = course.steps;
        std::erase_if(rehearsed, [&](int frame) { return frame >= moment.frame; });
        ASSERT_EQ(KillAfter(folder.path, moment.frame), rehearsed) << "it played otherwise than the rehearsal";
        const TemporaryFolder killed(folder.path);
        const std::vector<Moment> restart = ExpectWholeSteps(folder.path, course, moment.done);
        for (const Moment& again : restart) {
            SCOPED_TRACE(fmt::format("and its start after frame {}", again.frame));
            const TemporaryFolder other(killed.path);
            KillAfter(other.path, again.frame, true);
            ExpectWholeSteps(other.path, course, moment.done);
        }
        if (HasFailure()) return;
    }

    std::random_device device;
    const uint64_t seed = FromEnvironment("TIMBERFALL_KILL_SEED", (uint64_t{device()} << 32) | device());
    SCOPED_TRACE(fmt::format("TIMBERFALL_KILL_SEED={}", seed));
    RandomGenerator chance(seed);
    for (int kills = FromEnvironment("TIMBERFALL_KILLS", 1); kills > 0; --kills) {
        const TemporaryFolder folder(save.path);
        const int done = PlayAndKillAtRandom(folder.path, chance);
        ExpectWholeSteps(folder.path, course, done);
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
        Errand{.name = "WinOnAMidweekDay", .steps = {kPlay, kWin}, .stage = 30, .day = {2026, 12, 30, 12, 0, 0}},
        // A challenge's win is kept in its frame, and its prize owed until its own screen's claim.
        Errand{.name = "StreakChallenge",
               .steps = {"BtnChallenge.m_button", "UILiveopsChallenge.btnPlay", kWinChallenge},
               .stage = 7},
        Errand{.name = "DailyChallenge",
               .steps = {"LobbyTaskbar.btnTasks#0", "UIDailyChallenge.btnPlayToday", kWinChallenge},
               .stage = 7},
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
