/*
 * Steps and checks that journeys share while driving the game through a Player. ClaimWhatIsOffered
 * starts from the lobby, opens its controls in turn and has ClaimOnThisScreen take the free gifts
 * behind them. Both call ExpectReadableAtRest after a tap, which lets the screen settle before
 * judging its texts, and Reader limits that check to one per arrangement of screens and language.
 * The other helpers set remote values, win stages, choose a language, tally progress, check
 * balances and read numbers from the environment.
 */
#include "journeys/Journey.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <limits>
#include <set>
#include <stdexcept>

#include "board/boosters/SkillManager.h"
#include "core/flow/GameManager.h"
#include "engine/scene/Faults.h"
#include "liveops/events/solo/thanksgiving/ThanksGivingHelper.h"
#include "liveops/rewards/battle_pass/BattlePassHelper.h"
#include "liveops/rewards/daily_quest/DailyQuestHelper.h"
#include "liveops/rewards/piggy_bank/PiggyDataController.h"
#include "liveops/rewards/win_streak/WinStreakHelper.h"
#include "platform/Files.h"
#include "platform/Strings.h"
#include "progress/lives/LivesHelper.h"
#include "support/Cramped.h"

namespace {

constexpr float kOpeningSeconds = 1;
constexpr int kMostClaims = 12;
constexpr int kMostDismissals = 20;
// A popup has sprung in by then; what still moves is read a few times more.
constexpr float kSettlingSeconds = 0.5f;
constexpr float kRereadSeconds = 0.25f;
constexpr int kRereadings = 3;

// What costs nothing, or only a video.
constexpr std::string_view kFreeFields[] = {"btnClaim",  "btnFree",  "btnFreePlay",     "btnFreeSpin",
                                            "btnReward", "btnChest", "btnBonusCollect", "BtnJoin"};

// An id without '#' comes back whole, because find then gives npos and substr takes everything.
std::string WithoutNumber(const std::string& id) {
    return id.substr(0, id.find('#'));
}

// Only what follows the first dot is compared, so "Shop.btnFree#2" becomes "btnFree" and counts as
// free, while "Shop.Row.btnFree" does not. An id with no dot is compared whole, since npos + 1
// wraps to 0. DayPack.btnMain needs its full name because btnMain is not free elsewhere.
bool IsFree(const std::string& id) {
    const std::string name = WithoutNumber(id);
    return name == "DayPack.btnMain" || std::ranges::count(kFreeFields, name.substr(name.find('.') + 1)) > 0;
}

bool LeadsToAScreen(const std::string& id) {
    return id != "UiMainLobby.btnHide" && !id.ends_with("Name") && !id.starts_with("StageItem");
}

// The controls are read afresh in each round, since a claim may change them. It ends when no
// untried gift is left, or after kMostClaims rounds.
void ClaimOnThisScreen(Player& player) {
    const std::vector<std::string> screens = player.Screens();
    std::set<std::string> tried;
    for (int claims = 0; claims < kMostClaims; ++claims) {
        const std::vector<std::string> controls = player.Controls();
        const auto gift = std::ranges::find_if(controls, [&](auto& id) { return IsFree(id) && !tried.contains(id); });
        if (gift == controls.end()) return;
        // Prefs that are the same after the claim mean the tap stored nothing. The id then goes
        // into tried, or it would be found again and use up the remaining rounds.
        const Json before = player.AllPrefs();
        player.Tap(*gift);
        player.Run(kOpeningSeconds);
        ExpectReadableAtRest(player);
        // Dismisses until no more screens are open than at the start, some control is back and no
        // ad waits to be skipped. The cap keeps a popup that won't close from hanging the test.
        for (int i = 0; i < kMostDismissals && (player.Screens().size() > screens.size() || player.Controls().empty() ||
                                                player.CanTap("Ad.skip"));
             ++i) {
            player.Dismiss();
            player.Run(0.5f);
        }
        // After a claim the rows move up, and the same id is the next gift.
        if (player.AllPrefs() == before) tried.insert(*gift);
    }
}

}  // namespace

// Canonical resolves the link first, so the two parent steps climb the source tree:
// /src/assets/tables leads to /src.
void TurnEverythingOn(Player& player) {
    // The build tree's tables are a link into the sources.
    const auto sources = std::filesystem::canonical(Files::AssetPath("tables")).parent_path().parent_path();
    const Json values = Json::Parse(Files::Read(sources / "docs/everything-on.json").value());
    for (const auto& [key, value] : values.Members()) player.SetRemote(key, value);
}

void ClaimWhatIsOffered(Player& player) {
    // The doors are listed once, before the first is opened. CanTap is asked again at each turn,
    // because an earlier visit may have changed the lobby.
    for (const std::string& door : player.Controls()) {
        if (!LeadsToAScreen(door) || !player.CanTap(door)) continue;
        SCOPED_TRACE(door);
        player.Tap(door);
        player.Run(kOpeningSeconds);
        ExpectReadableAtRest(player);
        ClaimOnThisScreen(player);
        player.ReturnToLobby();
    }
}

std::map<std::string, int> WinEarnings(Player& player) {
    using namespace Nimbrel::Event::Solo;
    int quests = 0;
    for (const auto& quest : DailyQuestHelper::GetListDailyQuestToDay())
        quests += DailyQuestHelper::GetQuestProgress(quest.questID);
    int seasonal = 0;
    for (const auto& stage : ThanksGivingHelper::LoadThanksGivingData().stagesStatus)
        for (const auto& quest : stage.questsStatus) seasonal += quest.questProgress;
    const Json prefs = player.AllPrefs();
    int solo = 0;
    // The pref holds JSON as a string, hence the second parse. An event with no stored data adds
    // nothing.
    for (const char* key : {"halloween_data", "pinata_party_data"})
        if (prefs.Has(key)) solo += Json::Parse(prefs[key].AsString())["TotalProgress"].AsInt();
    return {{"piggy bank", static_cast<int>(Nimbrel::Reward::PiggyBank::PiggyDataController::GetCurrentBankValue())},
            {"battle pass", BattlePassHelper::GetOverallSeasonProgress()},
            {"win streak", WinStreakHelper::GetWinStreakLength()},
            {"daily quests", quests},
            {"seasonal quests", seasonal},
            {"solo event", solo},
            // A won level costs none.
            {"lives", LivesHelper::Lives()}};
}

// Solves at most five boards. The assertion returns from this function only, so the caller carries
// on after a failure.
void WinChallengeStage(Player& player) {
    for (int boards = 0; player.GameStateName() != "END_GAME"; ++boards) {
        ASSERT_LT(boards, 5) << "a challenge's stage has fewer boards";
        player.Until("IN_GAME");
        player.Solve();
    }
}

void ExpectSound(Player& player) {
    EXPECT_THAT(Faults::Take(), testing::IsEmpty());
    const Profile& wallet = GameManager::Instance()->Profile();
    EXPECT_GE(std::min({wallet.GetGold(), wallet.GetToken(), wallet.GetSemiToken()}), 0) << wallet.GetCurrency();
    // The loop ends at the first number that ParseEnum rejects, so the booster values must run
    // from 0 without gaps.
    for (int kind = 0; const auto booster = ParseEnum<Booster>(kind); ++kind)
        EXPECT_GE(SkillManager::GetSkillTurn(*booster), 0) << EnumName(*booster);
    // A getter could hide what is stored.
    EXPECT_GE(player.Pref<int>("GOLD"), 0);
}

// Reports only texts that are cramped in the first reading and in every later one. They are
// matched by wording, not by position, so a text still moving is followed, while one whose wording
// changes drops out. A clean screen costs 0.5 seconds of running, a cramped one up to 0.5 + 3 *
// 0.25 = 1.25.
void ExpectReadableAtRest(Player& player) {
    player.Run(kSettlingSeconds);
    std::vector<Inspect::Lettering> cramped = player.CrampedTexts();
    for (int again = 0; again < kRereadings && !cramped.empty(); ++again) {
        player.Run(kRereadSeconds);
        const std::vector<Inspect::Lettering> still = player.CrampedTexts();
        std::erase_if(cramped, [&](const Inspect::Lettering& lettering) {
            return std::ranges::none_of(still, [&](const auto& other) { return other.text == lettering.text; });
        });
    }
    for (const Inspect::Lettering& text : cramped)
        ADD_FAILURE() << fmt::format("{} on {}, in language {}", Describe(text), fmt::join(player.Screens(), " "),
                                     player.Pref<int>("Language"));
}

void Reader::Read(Player& player) {
    const std::string arrangement =
        fmt::format("{} in {}", fmt::join(player.Screens(), " "), player.Pref<int>("Language"));
    // insert reports true only for a new arrangement, so the same screens are checked again after
    // a change of language.
    if (read_.insert(arrangement).second) ExpectReadableAtRest(player);
}

// Must start in the lobby, and ends there. The locale is the number in the item's id: 3 taps
// Item#3.
void ChooseLanguage(Player& player, int locale) {
    player.WaitAndTap("UiMainLobby.btnSetting");
    player.WaitAndTap("LanguageSelectionDropdown.dropdown");
    player.WaitAndTap(fmt::format("LanguageSelectionDropdown.dropdown.Item#{}", locale));
    player.ReturnToLobby();
}

namespace {

template <class T>
T FromEnvironment(const char* name, T fallback, std::optional<T> (*parse)(std::string_view)) {
    const char* value = getenv(name);
    // Only an unset variable gives the fallback. One that is set but doesn't parse throws, so a
    // typo can't quietly run with the default.
    if (!value) return fallback;
    const std::optional<T> number = parse(value);
    if (!number)
        throw std::invalid_argument(fmt::format("{} is \"{}\", and must be a whole number from {} to {}", name, value,
                                                std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    return *number;
}

}  // namespace

int FromEnvironment(const char* name, int fallback) {
    return FromEnvironment(name, fallback, Strings::ParseInt);
}

// The type of the fallback picks the overload: a plain 7 reads an int, so a caller wanting the
// wider range must pass a uint64_t.
uint64_t FromEnvironment(const char* name, uint64_t fallback) {
    return FromEnvironment(name, fallback, Strings::ParseUnsignedLong);
}
