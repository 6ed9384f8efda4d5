/*
 * Drives a complete game through the Player harness and checks how stages start, end, repeat and
 * survive a kill, a failed load or a damaged save. A typical test seeds preferences, launches,
 * swaps in a tiny stage set and calls PlayStage, which returns once the level is loaded and the
 * curtain has gone. Decide then ends the level directly, without solving the board. Results are
 * read back from preferences, events and the profile. The helpers reach the running game through
 * singletons, so the tests launch a player before using them.
 */
#include <gmock/gmock.h>

#include "app/GameScenes.h"
#include "board/level/LevelBuilder.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/flow/Statistic.h"
#include "core/fsm/StateActions.h"
#include "core/scene/PrefabStorage.h"
#include "core/scene/SimplePool.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "liveops/rewards/piggy_bank/UiPiggyBank.h"
#include "platform/Files.h"
#include "playtest/Player.h"
#include "progress/lives/LivesHelper.h"
#include "progress/profile/ProfileHelper.h"
#include "ui/loading/AnimationLoading.h"
#include "ui/map/StageItem.h"
#include "ui/shell/UiController.h"

namespace {

GameManager& Manager() {
    return *GameManager::Instance();
}

bool CurtainIsUp() {
    return Manager().uiController->LoadingAnimation->IsCovering();
}

// Both preferences go in before the launch, so that the game starts from them. StagePass stays one
// behind: stage 3 gives DisplayStage 3 and StagePass 2.
void LaunchAt(Player& player, int stage) {
    player.SetPref("DisplayStage", stage);
    player.SetPref("StagePass", stage - 1);
    player.Launch();
}

// Both conditions must hold in the same check: a load that has ended under a curtain that still
// covers does not count.
void WaitForLevel(Player& player) {
    player.Until([] { return !Manager().IsLevelLoading() && !CurtainIsUp(); }, "the level");
}

// Auto start is set before the load. The wait at the end lets a caller decide the result at once.
void PlayStage(Player& player) {
    Manager().SetIsAutoStart(true);
    Manager().LoadStage();
    WaitForLevel(player);
}

void Decide(LevelResult result) {
    LevelManager::Instance()->EndGame(result);
}

std::vector<Json> EventsNamed(Player& player, const std::string& name) {
    std::vector<Json> events = player.TakeEvents();
    std::erase_if(events, [&](const Json& event) { return event["name"].AsString() != name; });
    return events;
}

// The stars lit on the lobby map's node of that stage, or -1 when the map shows no such node.
int StarsOnTheMap(int stage) {
    for (const auto* node : Scenes::FindAll<Nimbrel::Lobby::LevelMap::StageItem>()) {
        if (node->StageNumber() != stage) continue;
        const auto images = node->GetNode().GetAllInChildren<Image>();
        // A star counts as lit by its sprite key alone, so 0 means a node with no lit star, as
        // distinct from the -1 for no node.
        return static_cast<int>(
            std::ranges::count_if(images, [](const Image* image) { return image->GetSprite().Key() == "icons/star"; }));
    }
    return -1;
}

}  // namespace

TEST(GameFlow, AFreshInstallPlaysAtOnceAndItsWinIsKept) {
    Player player;
    player.Launch();
    EXPECT_EQ(player.GameStateName(), "IN_GAME");
    EXPECT_TRUE(player.Sees("LEVEL 1"));
    EXPECT_THAT(player.Controls(), testing::IsEmpty());
    const UiController& ui = *Manager().uiController;
    for (const auto& bar : {ui.UICoin, ui.UIToken, ui.UISemiToken}) EXPECT_FALSE(bar->ActiveInHierarchy());

    // The number of levels is read once, before the first solve, so a CurrentStage that changes
    // along the way cannot alter the number of rounds.
    for (size_t left = Manager().CurrentStage.Levels.size(); left > 0; --left) {
        player.Until("IN_GAME");
        player.Solve();
    }
    player.Until("UiWin");
    EXPECT_EQ(EventsNamed(player, "level_complete_1").size(), 1u);
    // Only what was saved outlives the relaunch: this start opens the lobby on stage 2 instead of
    // going straight into level 1.
    player.Relaunch();
    EXPECT_TRUE(player.Shows("UiMainLobby"));
    EXPECT_EQ(player.Pref<int>("DisplayStage"), 2);
}

TEST(GameFlow, AStageOfThreeLevelsAdvancesOnceAndLeavesTheCurtainWorking) {
    Player player;
    LaunchAt(player, 2);
    // Three stages of one, three and one levels. The launch stands at stage 2, so the levels to
    // play are 1, 2 and 3.
    Manager().SetStageData({.Stages = {{{1}}, {{1, 2, 3}}, {{2}}}});
    PlayStage(player);
    // Winning level 1 leads to 2 and winning 2 leads to 3. DisplayStage stays at 2 meanwhile,
    // because the stage is not finished.
    for (int next : {2, 3}) {
        Decide(LevelResult::Win);
        EXPECT_EQ(player.GameStateName(), "MID_GAME");
        player.Until("PopupHardLevel");
        player.Until("IN_GAME");
        EXPECT_EQ(Manager().CurrentLevel(), next);
        EXPECT_EQ(player.Pref<int>("DisplayStage"), 2);
    }
    Decide(LevelResult::Win);
    // A second decision on a level already won must change nothing: UiWin still comes, and
    // DisplayStage moves by one, from 2 to 3.
    Decide(LevelResult::Lose);
    player.Until("UiWin");
    EXPECT_EQ(player.Pref<int>("DisplayStage"), 3);
    // One event for each of the first two wins; the win that ends the stage sends none.
    EXPECT_EQ(EventsNamed(player, "half_level_win").size(), 2u);

    Manager().LoadStage();
    // No frame runs between the load and this check, so the curtain has to cover within the call
    // itself.
    EXPECT_TRUE(CurtainIsUp());
    WaitForLevel(player);
}

TEST(GameFlow, PastTheLastStageTheLoopHoldsAndAReplayShowsThePickedNumber) {
    Player player;
    LaunchAt(player, 3);
    Manager().SetStageData({.Stages = {{{1}}, {{2}}, {{3}}}, .StartLoopLevel = 2});
    // Past stage 3 the set repeats from StartLoopLevel: stage 4 plays level 2, stage 5 level 3 and
    // stage 6 level 2. Four wins therefore take DisplayStage from 3 to 7.
    for (int level : {3, 2, 3, 2}) {
        PlayStage(player);
        EXPECT_EQ(Manager().CurrentLevel(), level);
        Decide(LevelResult::Win);
        player.Run(0.1f);
    }
    EXPECT_EQ(player.Pref<int>("DisplayStage"), 7);

    // Picking stage 4 plays level 2, as in the loop above, but the title has to read LEVEL 4.
    for (const auto& [picked, level] : {std::pair{1, 1}, {4, 2}}) {
        Manager().SetIsReplay(true);
        Manager().SetCurrentStage(picked);
        PlayStage(player);
        EXPECT_EQ(Manager().CurrentLevel(), level);
        EXPECT_TRUE(player.Sees("LEVEL " + std::to_string(picked)));
    }
    Manager().QuitStage();
    WaitForLevel(player);
    EXPECT_EQ(player.GameStateName(), "LOBBY");
    // Quitting drops the replay and returns to the campaign's stage 7, which falls on level 3 of
    // the loop.
    EXPECT_EQ(Manager().CurrentLevel(), 3);
}

TEST(GameFlow, AttemptsCountUntilTheWinAndAReplayNeverLowersStars) {
    Player player;
    LaunchAt(player, 2);
    Manager().SetStageData({.Stages = {{{1}}, {{2}}, {{3}}}});
    PlayStage(player);
    Manager().QuitStage();
    PlayStage(player);
    Decide(LevelResult::Lose);
    player.Until("PopupTimeOut");
    // The quit and the loss each count as an attempt, which makes 2.
    EXPECT_EQ(player.Pref<int>("NumberLoseLevel"), 2);

    // The stars go into the in-stage table before the win is decided, so that the win finds them
    // there.
    const auto winWith = [](int stars) {
        Statistic::SetField(Statistic::StarInStage, stars, Statistic::Mode::InStage);
        Decide(LevelResult::Win);
    };
    const int scoreBefore = ProfileHelper::GetOverallScore();
    LevelManager::Instance()->Revive();
    winWith(2);
    // One win in three attempts: the quit, the loss and this one, which the revive made possible.
    // The win then sets the counter back to 0.
    EXPECT_NEAR(EventsNamed(player, "level_win").at(0)["params"]["first_winrate"].AsFloat(), 1 / 3.0, 1e-4);
    EXPECT_EQ(player.Pref<int>("NumberLoseLevel"), 0);

    // A replay with 1 star keeps the 2 already earned, and one with 3 raises them. The score
    // follows the stars kept, so it ends at scoreBefore + 3, not at the sum of all wins.
    for (const auto& [stars, kept] : {std::pair{1, 2}, {3, 3}}) {
        Manager().SetIsReplay(true);
        Manager().SetCurrentStage(2);
        PlayStage(player);
        winWith(stars);
        EXPECT_EQ(ProfileHelper::GetLevelStar(2), kept);
        EXPECT_EQ(ProfileHelper::GetOverallScore(), scoreBefore + kept);
    }
    EXPECT_EQ(player.Pref<int>("DisplayStage"), 3);
}

TEST(GameFlow, AWinIsKeptUnderTheNumberPlayedAndLeavesTheStageThatItRepeatsAlone) {
    struct Case {
        int displayStage;
        // 0 for the campaign's own stage.
        int replayed;
    };
    // Within the set; the first stage past it, which plays stage 51; a replay of 159, which plays stage 59.
    for (const auto& [displayStage, replayed] : {Case{12, 0}, {101, 0}, {170, 159}}) {
        SCOPED_TRACE(displayStage);
        Player player;
        LaunchAt(player, displayStage);
        // Shaped as the shipped sets are, with one short board a stage.
        Manager().SetStageData({.Stages = std::vector(100, Stage{{1}}), .StartLoopLevel = 51});
        const int played = replayed ? replayed : displayStage;
        // StageIndexOf counts from 0, hence the + 1. Stages 51 to 100 form a loop of 50, so 101
        // repeats 51, and 159 repeats 59 after two rounds.
        const int repeated = Manager().StageIndexOf(played) + 1;
        // These values differ from what the win brings, so a result written under the repeated
        // stage's number would show up below.
        ProfileHelper::SetLevelStar(repeated, 1);
        ProfileHelper::SetLevelTime(repeated, 250);
        if (replayed) {
            ProfileHelper::SetLevelStar(replayed, 2);
            Manager().SetIsReplay(true);
            Manager().SetCurrentStage(replayed);
        }
        PlayStage(player);
        Statistic::SetField(Statistic::Time, 42, Statistic::Mode::InStage);
        Statistic::SetField(Statistic::StarInStage, 3, Statistic::Mode::InStage);
        Decide(LevelResult::Win);
        // The clock may run on from 42 before the win is recorded, so the saved time is compared
        // with the value found here.
        const int seconds = Statistic::GetField(Statistic::Time);
        ASSERT_GE(seconds, 42);
        player.Until("UiWin");
        player.Run(1);
        EXPECT_TRUE(player.Sees("LEVEL " + std::to_string(played)));

        // The new start makes the checks below read what was saved, not what the last run held in
        // memory.
        player.Quit();
        player.Launch();
        // Past the gold that the win screen offered, which this start pays.
        player.ReturnToLobby();
        EXPECT_EQ(ProfileHelper::GetLevelStar(played), 3);
        EXPECT_EQ(ProfileHelper::GetLevelTime(played), seconds);
        // A replayed stage lies too far below the current one to be on the map.
        if (!replayed) EXPECT_EQ(StarsOnTheMap(played), 3);
        // For stage 12 both numbers are the same, and the win rightly replaced the seeded values.
        // The other two cases must still hold them.
        if (repeated == played) continue;
        EXPECT_EQ(ProfileHelper::GetLevelStar(repeated), 1);
        EXPECT_EQ(ProfileHelper::GetLevelTime(repeated), 250);
    }
}

TEST(GameFlow, AKillInALevelCostsOneLifeAndEndsTheReplay) {
    Player player;
    player.SetRemote("live_dictionary", R"({"level_active_live": 1})");
    LaunchAt(player, 3);
    const int lives = LivesHelper::Lives();
    Manager().SetIsReplay(true);
    Manager().SetCurrentStage(1);
    PlayStage(player);

    // The first relaunch kills the game in the middle of the replay and costs the life. The second
    // must not charge for the same level again.
    player.Relaunch();
    player.Relaunch();
    EXPECT_EQ(LivesHelper::Lives(), lives - 1);
    EXPECT_EQ(player.Pref<int>("StagePass"), 2);
    EXPECT_FALSE(Manager().IsReplay());
}

TEST(GameFlow, ThePiggyBankThatWasAskedForOpensOverALevelOnce) {
    Player player;
    player.SetPref("DisplayStage", 21);
    player.StartOnBoard(1);
    // The cast to a reference throws if the first in-game action is of another type, so the test
    // cannot go on with the wrong object.
    auto& action = dynamic_cast<IngameAction&>(*Manager().GameStateController().inGameState.GetActions().front());
    // The request is made anew in each round, yet only the first one opens the popup. Hiding it at
    // the end of a round keeps the second check from seeing the first popup.
    for (const bool opens : {true, false}) {
        Statistic::SetField(Statistic::open_piggy_bank, 1, Statistic::Mode::Global);
        action.ShowPopupIngame();
        EXPECT_EQ(player.Shows("UiPiggyBank"), opens);
        Manager().uiController->UiPiggyBank->Show(false);
    }
}

TEST(GameFlow, SharedEffectsPlayAndReturnToTheirPool) {
    Player player;
    player.Launch();
    const PrefabStorage& prefabs = *PrefabStorage::Instance();
    // The coin splash comes twice: its second spawn has to reuse the pooled node, since the pool
    // must again hold exactly 1 and not 2.
    for (const Prefab& effect : {prefabs.fxDisappear, prefabs.fxCoinSplash, prefabs.fxCoinSplash}) {
        const Node& spawned = SimplePool::Spawn(effect);
        player.Run(0.1f);
        EXPECT_TRUE(spawned.ActiveSelf());
        player.Until([&] { return SimplePool::GetStackCount(effect) == 1; }, effect.name, 4);
    }
}

TEST(GameFlow, OverlappingLoadsLeaveOneLevelThatStarts) {
    Player player;
    LaunchAt(player, 2);
    Manager().SetIsAutoStart(true);
    // The loads start one frame apart, so a new one can begin while the last is still running.
    // Auto start is set again whenever no load is under way.
    for (int i = 0; i < 4; ++i) {
        Manager().LoadStage();
        player.Run(Player::kFrame);
        if (!Manager().IsLevelLoading()) Manager().SetIsAutoStart(true);
    }
    WaitForLevel(player);
    EXPECT_EQ(Scenes::FindAll<LevelManager>(true).size(), 1u);
    EXPECT_EQ(player.GameStateName(), "IN_GAME");
}

TEST(GameFlow, ALevelThatFailsToLoadCanBeTriedAgain) {
    // Declared before the player, because the scene builder holds it by reference. Clearing it
    // later repairs the builds that follow.
    bool isBroken = true;
    Player player({.registerScenes = [&] {
        Scenes::Register("Splash", BuildSplashScene);
        Scenes::Register("Master", BuildMasterScene);
        Scenes::RegisterFamily("Level", [&](Node& root) {
            if (isBroken) throw std::runtime_error("unreadable");
            BuildLevel(root, 1);
        });
    }});
    player.Launch();
    player.WaitAndTap("PopupLoadFailed.btnRetry");
    // The first retry still meets the broken builder, so the popup has to come back and offer
    // another one.
    player.Until("PopupLoadFailed.btnRetry");
    isBroken = false;
    player.WaitAndTap("PopupLoadFailed.btnRetry");
    player.Until("IN_GAME");
    EXPECT_FALSE(player.Shows("PopupLoadFailed"));
}

TEST(GameFlow, GarbageInTheSaveOrTheRemoteValuesCostsNothingElse) {
    for (const Json& garbage : {Json("{not json"), Json(-7), Json(INT32_MAX)}) {
        SCOPED_TRACE(garbage.Dump());
        Player player;
        player.SetPref("GOLD", 740);
        player.SetPref("DisplayStage", 3);
        // All these keys get the garbage, while GOLD and DisplayStage hold good values that have
        // to come through unharmed.
        for (const char* key :
             {"DataLevel", "Stats", "StagePass", "IsReplay", "PlayTimes", "NumberLoseLevel", "ExpireAD",
              "ExpireTimeBonus", "time_bonus_data", "auto_break_off_bonus_data", "DailyExtra", "CONFIG_CACHED",
              "TimeLogin", "DataEquipSkinBG", "DataEquipSkinBOLT", "PigLevel"})
            player.SetPref(key, garbage);
        for (const char* key :
             {"config_level_so_064", "default_bg", "default_bolt", "default_panel", "default_bar_theme"})
            player.SetRemote(key, garbage);
        // The preferences file becomes a bare string or number in place of an object. The launch
        // must set that content aside, unchanged, in the .damaged file.
        Files::Replace(player.DataDir() / "Preferences.json", garbage.Dump());

        player.Launch();
        EXPECT_EQ(player.GameStateName(), "LOBBY");
        EXPECT_EQ(StageData::GetCurrentStageIndex(), 2);
        EXPECT_EQ(player.Pref<int>("GOLD"), 740);
        EXPECT_EQ(Files::Read(player.DataDir() / "Preferences.json.damaged"), garbage.Dump());
    }
}
