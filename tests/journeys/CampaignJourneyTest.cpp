/*
 * Plays the game through Player from its first launch, stage by stage, and checks at which stages
 * each popup came up. Install leads to the first stage; PlayThrough then wins its stages in order,
 * with claims and a night after every sixth. Two records feed the expectations: met keeps the
 * screens of each won stage, and visited gathers those met while claiming. Stages must be played
 * without a gap, as Play expects the lobby to stand at the stage it is given.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/assets/StringTable.h"
#include "journeys/Journey.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/map/StageItem.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

constexpr int kStagesADay = 6;

std::vector<int> HighlightedStages() {
    using namespace Nimbrel::Lobby::LevelMap;
    std::vector<int> stages;
    for (const StageItem* item : Scenes::FindAll<StageItem>())
        if (item->StatusLevel() == StatusLevel::NOW) stages.push_back(item->StageNumber());
    return stages;
}

class Journey : public testing::Test {
protected:
    void Install() {
        player.SetService("consent", "ask");
        player.Launch();
        player.WaitAndTap("Consent.accept");
        player.Until([this] { return player.Sees("LEVEL 1"); }, "the first lesson");
    }

    // Returns the screens that the stage led through, up to the open lobby.
    std::vector<std::string> Play(int stage) {
        EXPECT_TRUE(player.Sees(LocalizationHelper::LevelCaption(stage)));
        // Drops what came up before this stage, such as the greetings after Sleep. Otherwise they
        // would count towards it: UIDailyReward is expected at stage 2 alone, although a night
        // follows stage 6.
        player.TakeScreensMet();
        player.WinStage();
        EXPECT_EQ(player.Pref<int>("DisplayStage"), stage + 1);
        // Long enough for the rating prompt.
        player.Run(1);
        player.ReturnToLobby();
        EXPECT_THAT(HighlightedStages(), ElementsAre(stage + 1));
        ExpectSound(player);
        return player.TakeScreensMet();
    }

    // In turn the game is quit, killed, or left in the background overnight. Now and then a day is missed.
    void Sleep() {
        // The old value picks tonight's case: 0 quits, 1 kills, 2 goes to the background, and 9
        // quits and skips three days. ChooseLanguage below reads the raised value, so the first
        // morning counts from 1, not 0.
        const int night = nights_++;
        if (night % 3 == 2) {
            player.SetFocus(false);
        } else {
            night % 3 == 0 ? player.Quit() : player.Kill();
        }
        player.SkipDays(night % 10 == 9 ? 3 : 1);
        player.IsRunning() ? player.SetFocus(true) : player.Launch();
        player.ReturnToLobby();
        // Each morning in the next language.
        ChooseLanguage(player, nights_ % std::ssize(StringTable::kLocales));
    }

    void PlayThrough(int first, int last) {
        // Stops after a failure, since later stages might start from a state that no longer fits
        // their number.
        for (int stage = first; stage <= last && !HasFailure(); ++stage) {
            SCOPED_TRACE(fmt::format("stage {}", stage));
            met[stage] = Play(stage);
            if (stage % kStagesADay != 0) continue;
            ClaimWhatIsOffered(player);
            for (const std::string& screen : player.TakeScreensMet()) visited.insert(screen);
            Sleep();
        }
    }

    void VisitTheTabs() {
        // Tab 2, the lobby, comes last, so that the visit ends where the next Play begins.
        const std::pair<int, const char*> tabs[] = {
            {0, "UIDailyChallenge"}, {1, "ShopIAP"}, {3, "UiShopEvent"}, {4, "UiTopChart"}, {2, "UiMainLobby"}};
        for (const auto& [tab, screen] : tabs) {
            player.WaitAndTap(fmt::format("LobbyTaskbar.btnTasks#{}", tab));
            player.Run(1);
            EXPECT_EQ(player.Screens().back(), screen);
            ExpectReadableAtRest(player);
        }
    }

    std::vector<int> StagesThatShowed(const std::string& screen) const {
        // The map is ordered by stage, so the result ascends as ElementsAre needs. A stage that
        // showed the screen twice is listed once.
        std::vector<int> stages;
        for (const auto& [stage, screens] : met)
            if (std::ranges::count(screens, screen) > 0) stages.push_back(stage);
        return stages;
    }

    Player player{{.greetings = Greetings::Met, .onNewScreens = [this] { reader_.Read(player); }}};
    std::map<int, std::vector<std::string>> met;
    std::set<std::string> visited;

private:
    Reader reader_;
    int nights_ = 0;
};

TEST_F(Journey, FromAFreshInstallThroughStage101) {
    Install();
    PlayThrough(1, 12);
    for (const auto& [stage, screens] : met)
        EXPECT_EQ(std::ranges::count(screens, "PopupHardLevel"), stage % 5 == 0 ? 2 : 1) << "stage " << stage;
    EXPECT_THAT(StagesThatShowed("PopupIntro"), ElementsAre(1, 2, 4, 6));
    EXPECT_THAT(StagesThatShowed("PopupRateGame"), ElementsAre(3, 9));
    EXPECT_THAT(StagesThatShowed("UiEndLevelChest"), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    // The first daily reward, and the map's two gift boxes.
    EXPECT_THAT(StagesThatShowed("UIDailyReward"), ElementsAre(2));
    EXPECT_THAT(StagesThatShowed("PopupOpenChest"), ElementsAre(2, 5, 10));
    // The sales begin with stage 6, and take turns.
    EXPECT_THAT(StagesThatShowed("PopupStarterPack"), testing::AllOf(Contains(5), testing::Each(testing::Ge(5))));
    EXPECT_THAT(StagesThatShowed("UINoAds"), Contains(6));
    VisitTheTabs();
    if (kShortened) return;

    PlayThrough(13, 101);
    EXPECT_THAT(visited, testing::IsSupersetOf({"UIBattlePass", "UIDailyQuest", "UILuckyWheel", "UiPiggyBank", "UIRace",
                                                "UIEventHalloween", "UIPinataParty", "UIThanksGiving"}));
}

TEST_F(Journey, WithEverythingOn) {
    TurnEverythingOn(player);
    Install();
    // Six is the fewest stages that put anything into visited, as claims follow only multiples of
    // kStagesADay. The long form has nine nights, 0 to 8, so the three-day gap of night 9 is met
    // only in the other test, after stage 60.
    PlayThrough(1, kShortened ? 6 : 54);
    EXPECT_THAT(visited, Contains("UIEndlessOffers"));
    EXPECT_THAT(StagesThatShowed("UILiveopsChallenge"), ElementsAre(5));
    if (!kShortened) EXPECT_THAT(visited, testing::IsSupersetOf({"UIBlackFriday", "UIMonthlyReward"}));
}

}  // namespace
