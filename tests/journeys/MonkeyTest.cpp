// Random play. TIMBERFALL_MONKEY_ACTIONS and TIMBERFALL_MONKEY_SEED give the long form.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "journeys/Journey.h"

namespace {

constexpr int kBurst = 150;
constexpr int kShortForm = kShortened ? kBurst : 6 * kBurst;

enum class Setting { Default, EverythingOn, FailingServices };

struct Case {
    const char* name;
    int stage;
    Setting setting;
    // An index into StringTable::kLocales.
    int language;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// Each service works or fails in one of its ways, by chance.
void ShuffleServices(Player& player, RandomGenerator& chance) {
    const std::map<std::string, std::vector<Json>> ways{
        {"online", {true, true, true, false}},
        {"rewarded", {true, false, "display_fails", "closed_early"}},
        {"interstitial", {true, false, "display_fails"}},
        {"app_open", {true, false, "display_fails"}},
        {"banner", {true, false}},
        {"audio", {true, false, "start_fails"}},
        {"store", {true, false, "declined", "deferred"}},
        {"consent", {"accept", "accept", "refuse", "error", "form_error"}},
        {"review", {true, false, "launch_fails"}},
        {"analytics", {true, true, false, "start_fails"}},
        {"remote", {true, false, "throttled"}},
        {"install_id", {true, false}},
        {"social", {true, false}}};
    for (const auto& [service, values] : ways) player.SetService(service, chance.Pick(values));
}

// Now and then the game is killed or put away, for minutes or for days.
void Interrupt(Player& player, RandomGenerator& chance) {
    const int roll = chance.Range(0, 6);
    if (roll > 1) return;
    roll == 0 ? player.Kill() : player.SetFocus(false);
    player.SkipDays(chance.Pick(std::vector{0.01, 0.6, 1.0, 4.0}));
    roll == 0 ? player.Launch() : player.SetFocus(true);
}

class Monkey : public testing::TestWithParam<Case> {};

TEST_P(Monkey, BreaksNothingAndTheLobbyStaysInReach) {
    const auto [name, stage, setting, language] = GetParam();
    // Unsigned, so that even the largest seed wraps round instead of overflowing.
    const uint64_t seed =
        FromEnvironment("TIMBERFALL_MONKEY_SEED", uint64_t{1}) * 1000 + stage + static_cast<int>(setting);
    RandomGenerator chance(seed);
    Reader reader;
    Player player({.seed = seed, .greetings = Greetings::Met, .onNewScreens = [&] { reader.Read(player); }});
    player.SetPref("Language", language);
    if (stage > 1) {
        player.SetPref("DisplayStage", stage);
        // Enough to buy some things, and to run out.
        player.SetPref("GOLD", 40 * stage);
    }
    if (setting == Setting::EverythingOn) TurnEverythingOn(player);
    player.Launch();

    const int actions = FromEnvironment("TIMBERFALL_MONKEY_ACTIONS", kShortForm);
    // Wider than the count, so that the last burst cannot overflow it.
    for (int64_t done = 0; done < actions && !HasFailure(); done += kBurst) {
        SCOPED_TRACE(fmt::format("after {} actions", done));
        const int reached = player.Pref<int>("DisplayStage");
        if (setting == Setting::FailingServices) ShuffleServices(player, chance);
        // Play is one button of many, so half of the bursts begin with it.
        if (chance.Range(0, 2) == 0 && player.CanTap("UiMainLobby.btnHide")) player.Tap("UiMainLobby.btnHide");
        player.Monkey(kBurst * 2 / 3);
        Interrupt(player, chance);
        player.Monkey(kBurst / 3);
        ExpectReadableAtRest(player);
        // Offline, the game waits by design.
        player.SetService("online", true);
        ASSERT_NO_THROW(player.ReturnToLobby());
        ExpectSound(player);
        EXPECT_GE(player.Pref<int>("DisplayStage"), reached);
    }
    RecordProperty("stage_reached", player.Pref<int>("DisplayStage"));
}

INSTANTIATE_TEST_SUITE_P(
    Saves, Monkey,
    testing::Values(Case{"Fresh", 1, Setting::Default, 0}, Case{"FreshEverythingOn", 1, Setting::EverythingOn, 1},
                    Case{"EarlyFailing", 4, Setting::FailingServices, 2}, Case{"Middle", 31, Setting::Default, 3},
                    Case{"MiddleEverythingOn", 24, Setting::EverythingOn, 4},
                    Case{"MiddleFailing", 45, Setting::FailingServices, 5}, Case{"Late", 99, Setting::Default, 1},
                    Case{"LateEverythingOn", 140, Setting::EverythingOn, 3},
                    Case{"LateFailing", 80, Setting::FailingServices, 5}),
    testing::PrintToStringParamName());

}  // namespace
