// The daily quests and the battle pass, played by taps and by the clock.
#include <gtest/gtest.h>

#include <set>

#include "board/level/LevelData.h"
#include "board/world/WorldAPI.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiWalk.h"
#include "liveops/rewards/battle_pass/BattlePassData.h"
#include "liveops/rewards/battle_pass/UIInforComboBox.h"
#include "liveops/rewards/daily_quest/DailyQuestChestItem.h"
#include "liveops/rewards/daily_quest/DailyQuestData.h"
#include "liveops/rewards/daily_quest/DailyQuestHelper.h"
#include "liveops/rewards/daily_quest/QuestEventController.h"
#include "liveops/rewards/daily_quest/QuestNotification.h"
#include "playtest/Player.h"
#include "support/TimeZone.h"
#include "ui/kit/Kit.h"
#include "ui/shell/UICanvas.h"
#include "ui/shell/UiController.h"

namespace {

using Nimbrel::Reward::BattlePass::BattlePassData;
using Nimbrel::Reward::DailyQuest::DailyQuestChestItem;
using Nimbrel::Reward::DailyQuest::DailyQuestInfo;
using Nimbrel::Reward::DailyQuest::DailyQuestTables;
using Nimbrel::Reward::DailyQuest::kFullPoints;
using Nimbrel::Reward::DailyQuest::QuestNotification;

// Control ids are matched as text, so the constants keep the spelling the same in each test that
// uses them.
constexpr char kPassButton[] = "ButtonBattlePass.btnBattlePass";
constexpr char kEndPopup[] = "PopupBattlePassEndSeason";
constexpr char kEndClaim[] = "PopupBattlePassEndSeason.btnFreeClaim";
// Quest ids as passed to GetQuestProgress. They must agree with the ids in the quest tables.
constexpr int kWinOne = 2, kWinThree = 3, kTwoInARow = 4, kOneBooster = 8;

// By default a player starts on 12/26/2026, in the season of 12/24/2026 to 01/07/2027.
void Prepare(Player& player, int stage = 12) {
    player.SetPref("DisplayStage", stage);
    player.SetPref("StagePass", stage - 1);
    player.SetService("interstitial", false);
    player.SkipIntroductions();
}

// Sales and other features greet the player too; they are not what is tested here.
void EnterLobby(Player& player) {
    player.IsRunning() ? player.Relaunch() : player.Launch();
    player.Until("LOBBY");
    const std::set<std::string> kept{"UiMainLobby", "UiTop", "LobbyTaskbar", kEndPopup};
    // Closing one popup can let the next one open, so the sweep is repeated with a short run
    // before each round. The end-of-season popup is spared because tests wait for it and tap it.
    for (int round = 0; round < 4; ++round) {
        player.Run(0.05f);
        for (UICanvas* screen : Scenes::FindAll<UICanvas>(false))
            if (screen->IsShow() && !kept.contains(screen->ClassName())) screen->OnBackPressed();
    }
}

// Ends the level directly with the given result instead of playing it. The short run afterwards
// gives the game a few frames to react.
void EndLevel(Player& player, LevelResult result) {
    player.StartOnBoard(1);
    LevelManager::Instance()->EndGame(result);
    player.Run(0.1f);
}

// Matches by prefix, so it finds an id with or without an index. An empty string means that no
// such control is present, and that is what ends the claiming loops below.
std::string FirstControl(const Player& player, const std::string& id) {
    for (const std::string& control : player.Controls())
        if (control.starts_with(id)) return control;
    return {};
}

// The second tap goes to the same point on the window, not to the same control. If the first tap
// opened something, the second one lands on that, as an impatient player's would.
void TapTwice(Player& player, const std::string& id) {
    player.WaitAndTap(id);
    const Vec2 point = Screen::ToWindow(Input::Position());
    player.TapAt(point);
}

// The second of two taps may have closed it already.
void CloseChest(Player& player) {
    if (player.Shows("PopupOpenChest")) player.WaitAndTap("PopupOpenChest.btnClaim");
}

// Starts from the lobby and returns to it. With nothing to claim it just opens and closes the
// screen, so it can also be used to prove that nothing is left.
void ClaimQuests(Player& player) {
    player.WaitAndTap("UIButtonDailyMission.mainButton");
    // The first claim button is looked up anew each round, because a claim changes the list. A
    // claimed quest has to lose its button or the loop would not end.
    for (std::string claim; !(claim = FirstControl(player, "QuestPack.btnClaim")).empty();) {
        TapTwice(player, claim);
        player.Run(0.6f);
        CloseChest(player);
    }
    player.Tap("UIDailyQuest.btnBack");
}

void OpenPass(Player& player) {
    player.WaitAndTap(kPassButton);
    player.Run(0.7f);
    // The offer to buy the premium track may open over the pass; it is closed so that the
    // milestones can be tapped.
    if (player.Shows("PopupBuyBattlePassPremium")) player.WaitAndTap("PopupBuyBattlePassPremium.btnBack");
}

// Expects the pass screen to be open already, and leaves it open.
void ClaimMilestones(Player& player) {
    for (std::string claim; !(claim = FirstControl(player, "UIItemRewardMilestone.btnClaim")).empty();) {
        TapTwice(player, claim);
        CloseChest(player);
    }
}

using Wallet = std::array<int, 3>;

// The order is gold, tokens, semi tokens; Credit writes to the same positions. Two of the amounts
// are saved preferences, the third comes from the profile of the running game, so the game must be
// up.
Wallet WalletOf(Player& player) {
    return {player.Pref<int>("GOLD"), player.Pref<int>("TOKEN"), GameManager::Instance()->Profile().GetSemiToken()};
}

// Gifts of other types are passed over, since a Wallet does not follow them.
void Credit(Wallet& wallet, const InfoPackage& pack) {
    for (const DataElementGift& gift : pack.listRewardPack) {
        if (gift.type == TypeGift::GOLD) wallet[0] += gift.amount;
        if (gift.type == TypeGift::TOKEN) wallet[1] += gift.amount;
        if (gift.type == TypeGift::SEMI_TOKEN) wallet[2] += gift.amount;
    }
}

// Both ends are included, so 0 to 3 adds four milestones. When first is greater than last the
// wallet comes back unchanged. It is taken by value, so the caller's copy is not touched.
Wallet WithMilestones(Wallet wallet, int first, int last, bool withPremium) {
    for (int i = first; i <= last; ++i) {
        Credit(wallet, BattlePassData::Get().Datas[i].FreeReward);
        if (withPremium) Credit(wallet, BattlePassData::Get().Datas[i].PremiumReward);
    }
    return wallet;
}

// The part of an item that its clip lets show.
Rect Drawn(const UiItem& item) {
    const Rect box = CanvasRect(item.element->GetNode()), visible = VisibleArea(item.state);
    // The overlap of the item's box with its clip. If the two do not meet, min ends up greater
    // than max on some axis.
    return {glm::max(box.min, visible.min), glm::min(box.max, visible.max)};
}

// Touching edges count as inside.
bool Inside(const Rect& inner, const Rect& outer) {
    return glm::all(glm::greaterThanEqual(inner.min, outer.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
}

// What a quest banner does wrong in this frame: a part of it cut off, or drawn over a text or a control that the
// player can see (not one that a picture drawn later hides, as the map's haze hides the levels far ahead).
std::string WhatABannerDoesWrong() {
    const std::vector<UiItem> shown = CollectUi(UiScope::Culled);
    const auto inBanner = [](const UiItem& item) { return item.element->GetNode().GetInParent<QuestNotification>(); };
    // Relies on the list being in drawing order: what comes after index lies on top of it. An item
    // counts as hidden when one later image outside the banner contains all of its visible part.
    const auto hidden = [&](size_t index) {
        const Rect drawn = Drawn(shown[index]);
        return std::any_of(
            shown.begin() + static_cast<std::ptrdiff_t>(index) + 1, shown.end(), [&](const UiItem& over) {
                return !inBanner(over) && dynamic_cast<const Image*>(over.element) && Inside(drawn, Drawn(over));
            });
    };
    for (const UiItem& part : shown) {
        if (!inBanner(part) || part.state.alpha <= 0) continue;
        // The full box is compared with the visible area here, not the clipped one: a clipped box
        // would always fit and could not reveal a cut.
        const Rect box = CanvasRect(part.element->GetNode());
        if (!Inside(box, VisibleArea(part.state)))
            return "a part of the banner is cut off: " + part.element->GetNode().Name();
        for (size_t index = 0; index < shown.size(); ++index) {
            const UiItem& other = shown[index];
            const auto* text = dynamic_cast<const Text*>(other.element);
            // An empty text or a plain picture may be covered. Only words and buttons matter to
            // the player.
            const bool read = (text && !text->Value().empty()) || other.element->GetNode().Get<Button>();
            if (read && !inBanner(other) && other.state.alpha > 0 && Overlap(box, Drawn(other)) && !hidden(index))
                return "the banner covers " + (text ? text->PlainValue() : other.element->GetNode().Name());
        }
    }
    return {};
}

// Climbs from the node itself to the nearest ancestor named Preview and decides there, so a
// preview that belongs to some other kind of item does not count.
bool InAChestsPreview(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent())
        if (at->Name() == "Preview") return at->GetInParent<DailyQuestChestItem>() != nullptr;
    return false;
}

// Whether a part of a chest's preview bubble is drawn over the heading above the bar of points.
bool APreviewCoversTheHeading() {
    const std::vector<UiItem> shown = CollectUi(UiScope::Culled);
    const auto heading =
        std::ranges::find_if(shown, [](const UiItem& item) { return item.element->GetNode().Name() == "Heading"; });
    // Without a heading there would be nothing to cover and the check would pass for the wrong
    // reason, so this throws instead.
    if (heading == shown.end()) throw std::logic_error("the daily quests' heading is not shown");
    const Rect words = CanvasRect(heading->element->GetNode());
    return std::ranges::any_of(shown, [&](const UiItem& item) {
        const Node& node = item.element->GetNode();
        return InAChestsPreview(node) && Overlap(CanvasRect(node), words);
    });
}

std::vector<int> TodaysQuests() {
    std::vector<int> ids;
    for (const auto& quest : DailyQuestHelper::GetListDailyQuestToDay()) ids.push_back(quest.questID);
    return ids;
}

}  // namespace

// Stage 8 is the last one with the quests locked, where a tap on the lock explains when they open.
// Stage 9 has the quests without the pass, and stage 10 has both.
TEST(DailyQuests, TheyOpenAfterEightStagesAndThePassAtStageTen) {
    for (const int stage : {8, 9, 10}) {
        Player player;
        Prepare(player, stage);
        EnterLobby(player);
        EXPECT_EQ(player.CanTap("UIButtonDailyMission.mainButton"), stage >= 9);
        EXPECT_EQ(player.CanTap(kPassButton), stage >= 10);
        if (stage >= 9) continue;
        player.Tap("UIButtonDailyMission.lockButton");
        player.Run(0.6f);
        EXPECT_TRUE(player.Sees("Quests open at level 9"));
    }
}

TEST(DailyQuests, EveryDrawCanFillTheBarWithoutItsHardestQuest) {
    const DailyQuestTables& tables = DailyQuestTables::Get();
    int easy = 0;
    for (const auto& quest : tables.dailyQuestEasy.QuestInfosData) easy += quest.point;
    // Doubling each medium quest in turn also covers the worst pair: any two medium quests are
    // worth at least twice the cheapest one, so reaching 100 with that one is enough.
    for (const auto& quest : tables.dailyQuestMedium.QuestInfosData) EXPECT_GE(easy + 2 * quest.point, 100);
    // Tables that were never filled must refuse to draw instead of returning an empty day.
    EXPECT_THROW(DailyQuestTables().Draw(), std::invalid_argument);

    // The id picks the counting rule: a type that its rule does not count is refused, and so are the uncounted kinds.
    const auto reads = [](int id, const char* type) {
        return Json::TryRead<DailyQuestInfo>(
                   fmt::format(
                       R"({{"questID": {}, "type": "{}", "questLocalizeRequirement": "Q", "numberOfRequirement": 1}})",
                       id, type))
            .has_value();
    };
    EXPECT_TRUE(reads(1, "LOGIN") && reads(7, "CONSECUTIVE_WIN") && reads(10, "BOOSTER") && reads(14, "GACHA"));
    EXPECT_FALSE(reads(1, "CAMPAIGN") || reads(5, "BOOSTER") || reads(9, "CAMPAIGN") || reads(11, "CAMPAIGN"));
    EXPECT_FALSE(reads(12, "OTHER") || reads(13, "ADS"));
}

TEST(DailyQuests, TheFirstDrawCountsPaysAndSurvivesAKill) {
    Player player;
    Prepare(player);
    EnterLobby(player);
    const auto drawn = TodaysQuests();
    // The set drops repeated ids, so its size proves that the day offers eight different quests.
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 8u);
    player.Until([&] { return player.Sees("Open the game"); }, "the login banner");

    player.WaitAndTap("UIButtonDailyMission.mainButton");
    // The first quest's button has to start a level and take the quest screen away with it.
    player.WaitAndTap("QuestPack.btnGoTo#0");
    player.Until("IN_GAME");
    EXPECT_FALSE(player.Shows("UIDailyQuest"));
    EndLevel(player, LevelResult::Win);
    EndLevel(player, LevelResult::Lose);
    // The loss breaks the run of wins, so that quest falls back to 0, while the quest for three
    // wins keeps the one already counted.
    EXPECT_EQ(DailyQuestHelper::GetQuestProgress(kTwoInARow), 0);
    EXPECT_EQ(DailyQuestHelper::GetQuestProgress(kWinThree), 1);
    // The same event is sent in both modes. In Challenge it must leave the progress at 0, and in
    // Campain it brings it to 1.
    for (const GameMode mode : {GameMode::Challenge, GameMode::Campain}) {
        GameManager::Instance()->GameMode = mode;
        QuestEventController::Instance()->EmitCountingDailyQuest(QuestType::BOOSTER);
        EXPECT_EQ(DailyQuestHelper::GetQuestProgress(kOneBooster), mode == GameMode::Campain);
    }
    player.Quit();

    EnterLobby(player);
    // A new run reads the stored draw back; drawing again would make the day's progress worthless.
    EXPECT_EQ(TodaysQuests(), drawn);
    const int gold = player.Pref<int>("GOLD");
    ClaimQuests(player);
    // The second round of claims, after another relaunch, must find nothing: the points stay at 30
    // and the gold has risen by 100 in all.
    EnterLobby(player);
    ClaimQuests(player);
    EXPECT_EQ(DailyQuestHelper::GetDailyQuestPoint(), 30);
    EXPECT_EQ(player.Pref<int>("GOLD"), gold + 100);
}

TEST(DailyQuests, ADaysQuestsPayOnceThoughTheClockIsPutBackAndForward) {
    Player player;
    Prepare(player, 9);
    EnterLobby(player);
    ClaimQuests(player);
    const int points = DailyQuestHelper::GetDailyQuestPoint();
    ASSERT_GT(points, 0);
    // The clock swings between the day before the claim and the day itself. The game is killed
    // before each change, so it meets the new date at launch. Neither date may wipe the points or
    // let a quest pay again.
    for (const double days : {-1.0, 1.0, -1.0, 1.0}) {
        player.Kill();
        player.SkipDays(days);
        EnterLobby(player);
        EXPECT_EQ(DailyQuestHelper::GetDailyQuestPoint(), points) << days;
        ClaimQuests(player);
        EXPECT_EQ(DailyQuestHelper::GetDailyQuestPoint(), points) << days;
    }
    // The next real day starts from zero and its login can be claimed, which brings the points to
    // the same number as before.
    player.SkipDays(1);
    EnterLobby(player);
    ClaimQuests(player);
    EXPECT_EQ(DailyQuestHelper::GetDailyQuestPoint(), points);
}

TEST(DailyQuests, ABannerWaitsUntilNoPopupIsOpenAndThenSlidesIn) {
    Player player;
    Prepare(player);
    EnterLobby(player);
    player.Until([&] { return player.Sees("Open the game"); }, "the login banner");
    // The login banner has to be over first, or it would be mixed up with the one for the booster.
    player.Until([&] { return !player.Sees("Open the game"); }, "the end of the login banner");

    player.WaitAndTap("UiMainLobby.btnSetting");
    // Progress is counted at once, and it is the banner alone that waits. For four seconds with
    // the settings open it must not appear.
    QuestEventController::Instance()->EmitCountingDailyQuest(QuestType::BOOSTER);
    for (int second = 0; second < 4; ++second) {
        player.Run(1);
        EXPECT_FALSE(player.Sees("Use a booster")) << second;
    }
    player.Dismiss();
    player.Until([&] { return player.Sees("Use a booster"); }, "the booster's banner");
    EXPECT_EQ(DailyQuestHelper::GetQuestProgress(kOneBooster), 1);
}

TEST(DailyQuests, TheBannerGoesAndWaitsInTheShopAndRestsWholeOverNothingThatThePlayerReads) {
    // With lives in use, their badge lies where the banner rests, and gives way to it.
    for (const bool lives : {false, true}) {
        SCOPED_TRACE(lives ? "with lives" : "without lives");
        Player player;
        Prepare(player);
        // Turns lives on from level 1, so that the lives badge is part of the lobby in the second
        // pass.
        if (lives) player.SetRemote("live_dictionary", R"({"level_active_live": 1})");
        EnterLobby(player);
        player.Until([&] { return player.Sees("Open the game"); }, "the login banner");
        // Leaves for the shop while the banner is on screen. It must vanish from the first frame
        // there and stay away for 240 frames, or four seconds.
        player.Tap("LobbyTaskbar.btnTasks#1");
        ASSERT_TRUE(player.Shows("ShopIAP"));
        for (int frame = 0; frame < 4 * 60; ++frame) {
            player.Run(1 / 60.f);
            ASSERT_FALSE(player.Sees("Open the game")) << "in the shop, frame " << frame;
        }
        player.Tap("LobbyTaskbar.btnTasks#2");
        int framesSeen = 0;
        // Runs for at most ten seconds. Until the banner has been seen once the loop keeps
        // waiting; after that it ends on the first frame without it. Each frame is checked, so the
        // slide in and out is covered as well as the rest.
        for (int frame = 0; frame < 10 * 60 && (framesSeen == 0 || player.Sees("Open the game")); ++frame) {
            player.Run(1 / 60.f);
            framesSeen += player.Sees("Open the game");
            ASSERT_EQ(WhatABannerDoesWrong(), "") << "in the lobby, frame " << frame;
        }
        // More than 120 frames means over two seconds on screen, so the banner was shown again in
        // full and not just for what was left when the shop opened.
        EXPECT_GT(framesSeen, 2 * 60) << "the login banner, shown afresh";
        player.Run(0.5f);
        // The badge must come back once the banner has gone, and it must not appear at all when
        // lives are off.
        EXPECT_EQ(player.Sees("Full"), lives) << "the lives badge, back after the banner";
    }
}

TEST(DailyQuests, AChestsPreviewLeavesTheHeadingReadableAtEveryScore) {
    Player player;
    Prepare(player);
    EnterLobby(player);
    const auto& chests = DailyQuestTables::Get().dailyQuestRewardData.QuestRewardsData;
    // Counts the previews that really opened. If none did, the checks in the loop would have
    // passed without testing anything.
    int previewsSeen = 0;
    for (int points = 0; points <= kFullPoints; points += 5) {
        DailyQuestHelper::DailyQuestStatus status = DailyQuestHelper::GetDailyQuestStatus();
        status.dailyPoint = points;
        status.chestClaimed = 0;
        // Marks the chests that this score has already reached as claimed, one bit each, so that
        // none is waiting to be collected. A chest whose threshold equals the score counts as
        // reached.
        for (size_t chest = 0; chest < chests.size(); ++chest)
            if (chests[chest].duration <= static_cast<float>(points)) status.chestClaimed |= 1 << chest;
        // Stored before the screen is opened, which then builds its bar and chests from this
        // status.
        DailyQuestHelper::SetDailyQuestStatus(status);
        player.WaitAndTap("UIButtonDailyMission.mainButton");
        player.Run(0.7f);
        // Checked once before any tap, for a preview that may be open from the start, and again
        // below after each chest has been tapped.
        EXPECT_FALSE(APreviewCoversTheHeading()) << points << " points";
        for (size_t chest = 0; chest < chests.size(); ++chest) {
            player.Tap(fmt::format("DailyQuestChestItem.btnPreview#{}", chest));
            player.Run(0.5f);
            previewsSeen += std::ranges::any_of(CollectUi(UiScope::Culled), [](const UiItem& item) {
                return InAChestsPreview(item.element->GetNode());
            });
            EXPECT_FALSE(APreviewCoversTheHeading()) << points << " points, chest " << chest << " tapped";
        }
        player.Tap("UIDailyQuest.btnBack");
    }
    EXPECT_GT(previewsSeen, 0);
}

TEST(DailyQuests, AWinJustAfterMidnightCountsForTheNewDay) {
    Player player;
    Prepare(player);
    EnterLobby(player);
    ClaimQuests(player);
    EndLevel(player, LevelResult::Win);
    // Half a day crosses UTC midnight while the game keeps running, so the change of day has to be
    // noticed without a launch.
    player.SkipDays(0.5);
    EndLevel(player, LevelResult::Win);
    EXPECT_EQ(TodaysQuests().size(), 8u);
    EXPECT_EQ(DailyQuestHelper::GetDailyQuestPoint(), 0);
    EXPECT_EQ(DailyQuestHelper::GetQuestProgress(kWinOne), 1);
    // Two wins were made, one on each side of midnight. A count of 2 here would mean that the
    // first day's win had leaked into the new draw.
    EXPECT_EQ(DailyQuestHelper::GetQuestProgress(kWinThree), 1);
}

TEST(DailyQuests, TheGoButtonLeadsToTheQuestsFeature) {
    const std::pair<QuestType, const char*> cases[] = {{QuestType::LUCKYWHEEL, "UILuckyWheel"},
                                                       {QuestType::GACHA, "UiShopEvent"},
                                                       {QuestType::DAILY_CHALLENGE, "UIDailyChallenge"},
                                                       {QuestType::COMBODASH, "UILiveopsChallenge"}};
    for (const auto& [type, screen] : cases) {
        Player player;
        Prepare(player);
        EnterLobby(player);
        // Replaces the day's draw with a single quest, so that the one Go button on the screen
        // belongs to the type being tested. Each case gets its own player, as the button leaves
        // the lobby for another screen.
        DailyQuestHelper::SetListDailyQuestToday({{11, type, "DailyQuest/Wheel", {}, 1, 20}});
        player.WaitAndTap("UIButtonDailyMission.mainButton");
        player.WaitAndTap("QuestPack.btnGoTo");
        EXPECT_TRUE(player.Shows(screen)) << screen;
        EXPECT_FALSE(player.Shows("UIDailyQuest"));
    }
}

TEST(BattlePass, AWinReachesOneMilestoneAtMostAndNoneAfterTheLast) {
    // Milestone 4 is an ordinary step and 30 is the last one, after which a win must change
    // nothing.
    for (const int milestone : {4, 30}) {
        Player player;
        Prepare(player);
        player.SetPref("battle_pass_milestone", milestone);
        player.SetPref("battle_pass_milestone_progress", 80);
        player.StartOnBoard(1);
        const int screws = player.Board().AllPins.size();
        player.Solve();
        player.Until("END_GAME");
        player.Run(0.1f);
        const bool counts = milestone < 30;
        EXPECT_EQ(player.Shows("PopupBattlePassEndgame"), counts);
        EXPECT_EQ(player.Pref<int>("battle_pass_milestone"), milestone + counts);
        // Each screw on the board is worth one point. What exceeds the requirement of milestone 5
        // is carried over; at milestone 30 the stored 80 stays as it was.
        EXPECT_EQ(player.Pref<int>("battle_pass_milestone_progress"),
                  counts ? 80 + screws - BattlePassData::Get().Datas[5].Requirement : 80);
        player.Run(3.1f);
        EXPECT_FALSE(player.Shows("PopupBattlePassEndgame"));
    }
}

TEST(BattlePass, ThreeStagesADayFinishItWhereverInTheCampaignTheSeasonBegins) {
    // Three wins a day over the 14 days of a season make 42 wins.
    constexpr int kWinsInASeason = 3 * 14;
    const auto& milestones = BattlePassData::Get().Datas;
    // Entry 0 is the starting point, which leaves 30 milestones to be reached.
    ASSERT_EQ(milestones.size(), 31u);
    for (const Json& table : Json::LoadAsset("tables/stages.json").Items()) {
        const StageData set = StageData::FromJson(table);
        std::vector<int> screws;
        for (const Stage& stage : set.Stages) {
            const auto level =
                LevelData::FromJson(Json::LoadAsset(fmt::format("levels/Level{}.json", stage.Levels.back())));
            screws.push_back(std::ranges::count(level.holes, HoleKind::Screwed, &HoleData::kind));
        }
        // The pass opens at stage 10, so no season can begin earlier than that.
        for (int first = 10; first <= std::ssize(screws); ++first) {
            int reached = 0, progress = 0;
            for (int win = 0, stage = first; win < kWinsInASeason && reached < 30; ++win) {
                progress += screws[stage - 1];
                // A win moves up by one milestone at most, hence an if and not a while. The
                // requirement that is subtracted is the one just compared, as the index is raised
                // first; the rest stays for the next win.
                if (progress >= milestones[reached + 1].Requirement) progress -= milestones[++reached].Requirement;
                // Past the last stage the campaign goes back to StartLoopLevel, so a player who
                // begins near the end meets the looped stages again.
                stage = stage < std::ssize(screws) ? stage + 1 : set.StartLoopLevel;
            }
            EXPECT_EQ(reached, 30) << "from stage " << first;
        }
    }
}

TEST(BattlePass, ANewMilestoneOpensItOnTheWayHome) {
    Player player;
    Prepare(player);
    player.SetRemote("level_show_popup_continuous", 99);
    // Seven points from before, together with those of one win, are enough for the next milestone.
    player.SetPref("battle_pass_milestone_progress", 7);
    EnterLobby(player);
    EndLevel(player, LevelResult::Win);
    // The player goes home from the next level by way of the pause menu, and the pass must still
    // open on arrival.
    player.StartOnBoard(1);
    player.WaitAndTap("UiController.PauseButton");
    player.WaitAndTap("UIPauseGame.HomeBtn");
    player.Until("UIBattlePass");
}

TEST(BattlePass, ThePurchaseOpensThePremiumTrackAndTheBankPaysOnce) {
    Player player;
    Prepare(player);
    player.SetPref("battle_pass_milestone", 30);
    // Thirty characters cover milestones 0 to 29 as claimed, so number 30 is the one left to pay.
    player.SetPref("battle_pass_claim_status", std::string(30, '3'));
    EnterLobby(player);
    // Worked out before the purchase with both tracks included, because buying the premium track
    // must also open the reward of a milestone reached earlier.
    Wallet expected = WithMilestones(WalletOf(player), 30, 30, true);
    player.WaitAndTap(kPassButton);
    player.WaitAndTap("PopupBuyBattlePassPremium.btnIAP");
    player.WaitAndTap("Store.pay");
    player.Until("UIBattlePass.btnBack");
    ClaimMilestones(player);
    TapTwice(player, "UIItemBank.btnClaim");
    // The bank adds 30 tokens, once, although its button was tapped twice.
    expected[1] += 30;

    // A new run shows that the purchase and the claims were stored: neither button is left and the
    // wallet has not grown further.
    EnterLobby(player);
    OpenPass(player);
    EXPECT_FALSE(player.CanTap("UIItemBank.btnClaim"));
    EXPECT_FALSE(player.CanTap("UIBattlePass.btnBuyPremium"));
    EXPECT_EQ(WalletOf(player), expected);
}

TEST(BattlePass, TheEndOfASeasonPaysABuyerBothTracksAlsoAfterAKill) {
    for (const bool buysAtTheEnd : {false, true}) {
        Player player;
        Prepare(player);
        // A season lasts 14 days, so this one ended on 12/24 and the player, who arrives on 12/26,
        // meets its end.
        player.SetPref("bp_current_season_start_time", "12/10/2026 00:00:00");
        player.SetPref("battle_pass_milestone", 3);
        player.SetPref("battle_pass_premium", buysAtTheEnd ? 0 : 1);
        EnterLobby(player);
        // The second entry restarts the game with the popup still unanswered. The rewards must be
        // waiting in the new run.
        EnterLobby(player);
        // Milestone 0 is paid too, so four milestones count, on both tracks. The result is the
        // same whether the premium track was bought during the season or in the popup at its end.
        const Wallet expected = WithMilestones(WalletOf(player), 0, 3, true);
        player.WaitAndTap(buysAtTheEnd ? "PopupBattlePassEndSeason.btnPremiumClaim" : kEndClaim);
        if (buysAtTheEnd) player.WaitAndTap("Store.pay");
        player.Until("PopupOpenChest");
        // Compared as soon as the chest appears: the rewards are credited before the player has
        // closed it.
        EXPECT_EQ(WalletOf(player), expected);
        EXPECT_EQ(player.Pref<int>("battle_pass_premium"), 0);
        // The new season begins where the old one ended, on 12/24, and not on the day the popup
        // was answered. The premium track is not carried into it.
        EXPECT_EQ(player.Pref<std::string>("bp_current_season_start_time"), "12/24/2026 00:00:00");
    }
}

TEST(BattlePass, AShortSeasonPaysItsRewardsOnce) {
    Player player;
    Prepare(player);
    // With a length of two days, the season that began on 12/24 is already over on 12/26.
    player.SetRemote("battle_pass_base_length", 2);
    player.SetPref("battle_pass_milestone", 3);
    EnterLobby(player);
    const Wallet expected = WithMilestones(WalletOf(player), 0, 3, false);
    player.WaitAndTap(kEndClaim);
    EnterLobby(player);
    EXPECT_FALSE(player.Shows(kEndPopup));
    EXPECT_TRUE(player.Sees("Ended"));
    // Leads to 01/07, the start of the next season. The end popup comes up once more, but since
    // the rewards were paid before, its claim must leave the wallet as it is and only clear the
    // milestone.
    player.SkipDays(12);
    EnterLobby(player);
    player.WaitAndTap(kEndClaim);
    EXPECT_EQ(WalletOf(player), expected);
    EXPECT_EQ(player.Pref<int>("battle_pass_milestone"), 0);
}

TEST(PreviewBubble, ItIgnoresARequestWhileBusyAndRecoversFromBeingHidden) {
    Player player;
    Prepare(player);
    EnterLobby(player);
    UIInforComboBox& bubble = *kit::Box(*GameManager::Instance()->uiController).Add<UIInforComboBox>("Tip", Vec2(130));
    // Asks for a bubble and reports half a second later whether its amount can be read. A
    // different amount in each call shows which request is on screen.
    const auto shows = [&](int gold) {
        bubble.OpenComboBox(InfoPackage::Of({{TypeGift::GOLD, gold}}));
        player.Run(0.5f);
        return player.Sees("+" + std::to_string(gold));
    };
    EXPECT_TRUE(shows(111));
    // The first bubble is still open at this point, so the second request is dropped and not
    // queued.
    EXPECT_FALSE(shows(222));
    // Hiding the bubble in the middle of its run must not leave it marked as busy, or the next
    // request would be ignored for good.
    bubble.SetActive(false);
    bubble.SetActive(true);
    EXPECT_TRUE(shows(333));
    // Two seconds are enough for the bubble to finish by itself and accept the next request.
    player.Run(2);
    EXPECT_TRUE(shows(444));
}

class ThirtyFiveDaysOfQuests : public testing::Test {
protected:
    // Thirteen hours ahead: the local date is never the UTC date at the hour of play.
    TimeZone zone{"AHEAD-13"};
};

TEST_F(ThirtyFiveDaysOfQuests, EachDayAndSeasonRollsOverOnUtcAndPaysOnce) {
    constexpr int kMissedDay = 5;
    // Day 0 is 12/26. Twelve days later is 01/07, when the next season starts, and 14 days after
    // that comes day 26.
    const std::set<int> seasonStarts{12, 26};
    Player player;
    Prepare(player);
    // The lowest milestone whose free reward has not yet been collected in the current season.
    int unclaimedFrom = 0;
    for (int day = 0; day < 35; ++day, player.SkipDays(1)) {
        if (day == kMissedDay) continue;
        SCOPED_TRACE("day " + std::to_string(day));
        EnterLobby(player);
        // Taken afresh each morning, so that income from the levels played the day before does not
        // blur the comparison.
        Wallet expected = WalletOf(player);
        const int reached = player.Pref<int>("battle_pass_milestone");
        ASSERT_EQ(player.Shows(kEndPopup), seasonStarts.contains(day));
        if (seasonStarts.contains(day)) {
            ASSERT_GE(reached, unclaimedFrom);
            // The exchange returns the old start of the unclaimed range and sets it to 0 for the
            // new season. With 5 still open and 9 reached, milestones 5 to 9 are paid.
            expected = WithMilestones(expected, std::exchange(unclaimedFrom, 0), reached, false);
            TapTwice(player, kEndClaim);
            CloseChest(player);
            EXPECT_EQ(player.Pref<int>("battle_pass_overall_progress"), 0);
        } else if (day % 7 == 0) {
            // On every seventh day the player collects from the pass itself. The range then begins
            // after the last one claimed: having reached 4, the next payment starts at 5. The end
            // of the season therefore pays only what is still open.
            expected = WithMilestones(expected, std::exchange(unclaimedFrom, reached + 1), reached, false);
            OpenPass(player);
            ClaimMilestones(player);
            player.Tap("UIBattlePass.btnBack");
        }
        // Checked on arrival, before any quest is claimed or level played: the points and wins of
        // the day before must be gone.
        EXPECT_EQ(DailyQuestHelper::GetDailyQuestPoint(), 0);
        EXPECT_EQ(DailyQuestHelper::GetQuestProgress(kWinOne), 0);
        EXPECT_EQ(WalletOf(player), expected);

        // Every fourth day earns a chest: the login, one win and two in a row make 35 points.
        const bool isKeen = day % 4 == 0;
        EndLevel(player, LevelResult::Win);
        if (isKeen) {
            EndLevel(player, LevelResult::Win);
            EnterLobby(player);
            // Read again after the wins, so that only what the quests and their chest pay is
            // compared.
            expected = WalletOf(player);
            expected[0] += 100;
            ClaimQuests(player);
            EXPECT_EQ(DailyQuestHelper::GetDailyQuestPoint(), 35);
            EXPECT_EQ(WalletOf(player), expected);
        }
        // The clock is moved while the game is closed, so each day is met by a fresh launch.
        player.Kill();
    }
}
