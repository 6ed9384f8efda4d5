/*
 * Checks three timed solo events, Halloween, the pinata party and the Thanksgiving quests, both by
 * playing them and by emitting the game's own broker events. Stars, candies and quest counts
 * travel through EventBroker into a stored profile, where they pass milestones that are paid when
 * a chest or pinata is opened. A profile belongs to one run, told by its start time, so the clock
 * decides whether a gain counts and when a profile begins anew.
 */
#include <gmock/gmock.h>

#include "core/events/EventBroker.h"
#include "engine/scene/Scenes.h"
#include "liveops/events/EventMoves.h"
#include "liveops/events/solo/EventSoloData.h"
#include "liveops/events/solo/halloween/EventHalloween.h"
#include "liveops/events/solo/pinata/PinataParty.h"
#include "liveops/events/solo/thanksgiving/ThanksGivingHelper.h"
#include "liveops/events/solo/thanksgiving/UIThanksGiving.h"
#include "liveops/rewards/lucky_wheel/LuckyWheelHelper.h"
#include "monetisation/ReportedEvents.h"
#include "platform/Prefs.h"
#include "support/TimeZone.h"

using Nimbrel::Event::Solo::EventSoloData;
using Nimbrel::Event::Solo::ThanksGivingInformation;
namespace Quests = Nimbrel::Event::Solo::ThanksGivingHelper;

namespace {

constexpr char kHalloweenButton[] = "ButtonEventHalloween.m_button";
constexpr char kPinataButton[] = "ButtonPinataParty.m_button";
constexpr char kQuestButton[] = "ThanksGivingButton.m_button";

// Runs and quest stages begin at local midnight. These tests count the days of the UTC clock.
class SoloEvent : public testing::Test {
protected:
    const TimeZone zone{"UTC0"};
};
using QuestEvent = SoloEvent;
using PinataParty = SoloEvent;

// The clock starts on Saturday 26 December at noon: Halloween's second day.
void StartAt(Player& player, int stage) {
    // A test may call this again: OpenQuietLobby ends the running game and launches a new one over
    // the same prefs.
    player.SetPref("DisplayStage", stage);
    OpenQuietLobby(player);
}

void Earn(const std::string& currency, int amount) {
    EventBroker::Instance()->EmitDynamicEvent(currency, amount);
}

void CountQuest(ThanksGivingQuestType type, int amount) {
    EventBroker::Instance()->EmitDynamicEvent("event_increase_quest", type, amount);
}

void ReenterLobby() {
    // Announces the lobby without leaving it, so that the events look at the clock again after it
    // has moved.
    EventBroker::Instance()->EmitEnterLobbyState();
}

int GoldHeld(Player& player) {
    return player.Pref<int>("GOLD");
}

// The first one that a tap can reach, if any.
bool TapAny(Player& player, const std::string& id) {
    // An id without its #number matches all controls of that name, and the first listed is tapped.
    // Finding none is no failure, so a caller can loop until this returns false.
    for (const std::string& control : player.Controls()) {
        if (!control.starts_with(id)) continue;
        player.Tap(control);
        return true;
    }
    return false;
}

}  // namespace

TEST_F(SoloEvent, HalloweenAndThePinataShareEveryWeekFromStage30) {
    Player player;
    StartAt(player, 29);
    EXPECT_FALSE(player.CanTap(kHalloweenButton));
    EXPECT_FALSE(player.CanTap(kQuestButton));
    StartAt(player, 30);
    EXPECT_TRUE(player.CanTap(kQuestButton));
    EXPECT_FALSE(player.Sees("x2"));

    std::string week;
    // Each day adds a letter for each event on offer. Halloween runs from Friday to Monday and the
    // pinata from Tuesday to Thursday; a gap or an overlap would change the string.
    for (int day = 0; day < 8; ++day, player.SkipDays(1)) {
        ReenterLobby();
        player.Run(0.1f);
        if (player.CanTap(kHalloweenButton)) week += 'H';
        if (player.CanTap(kPinataButton)) week += 'P';
    }
    EXPECT_EQ(week, "HHHPPPHH");
}

TEST_F(SoloEvent, ARunThatEndsMidDayKeepsItsProfileAndTheNextRunCountsAgain) {
    Player player;
    // 1.75 days from midnight on the 25th end at 18:00 on the 26th, so seven hours after the noon
    // start the run is over.
    player.SetRemote("halloween_duration", 1.75);
    StartAt(player, 31);
    const EventSoloData& event = EventSoloData::Halloween();
    Earn("earn_star", 4);
    // Neither this loss nor the star earned after the end changes the total, which stays at 4.
    Earn("earn_star", -2);
    player.Skip(7 * 3600);
    ReenterLobby();
    Earn("earn_star", 1);
    EXPECT_FALSE(event.IsEventTime());
    EXPECT_EQ(event.GetTotalMilestoneProgress(), 4);

    // First seen after the next run's end, on its last day.
    player.SkipDays(7);
    EXPECT_FALSE(event.IsEventTime());
    // This reaches the run of 8 January. Entering the lobby twice must not disturb the new
    // profile, whose total is then the new gain of 2 alone.
    player.SkipDays(6);
    ReenterLobby();
    ReenterLobby();
    Earn("earn_star", 2);
    EXPECT_EQ(event.GetTotalMilestoneProgress(), 2);
    EXPECT_EQ(event.GetProfileStartEventTime(), DateTime(2027, 1, 8));

    // 1 January lies in an earlier run than the profile's. The event then counts as not running,
    // which keeps the newer profile from being replaced.
    player.SkipDays(-7);
    EXPECT_FALSE(event.IsEventTime());
    EXPECT_EQ(event.GetTotalMilestoneProgress(), 2);
}

TEST_F(SoloEvent, AGainPassesSeveralMilestonesAndADamagedProfileDoesNoHarm) {
    Player player;
    player.SetPref("halloween_data", R"({"CurrentMilestone":-5,"StartEventTime":"2026-12-25T00:00:00"})");
    player.SetPref("CHRISTMAS_DATA", "{broken");
    StartAt(player, 31);
    const EventSoloData& event = EventSoloData::Halloween();
    // The stored milestone of -5 is taken as 0. The first two milestones use 16 of the 21 stars,
    // so one gain passes both and leaves 5.
    Earn("earn_star", 21);
    EXPECT_THAT(TakeReports(player, "milestone"),
                testing::ElementsAre(R"({"level":"31","id":0,"event_type":"halloween","day":2})",
                                     R"({"level":"31","id":1,"event_type":"halloween","day":2})"));
    // Bit 31 is the sign bit of a 32-bit int, hence the negative mask in the stored text.
    event.SetClaimStatus(31, true);
    EXPECT_EQ(Prefs::GetString("halloween_data"),
              R"({"CurrentMilestone":2,"CurrentMilestoneProgress":5,"TotalProgress":21,)"
              R"("ClaimStatus":-2147483648,"StartEventTime":"2026-12-25T00:00:00"})");
}

TEST(Halloween, IsPlayedFromItsIntroductionToItsLastChestAndIntoTheNextRun) {
    Player player;
    StartAt(player, 31);
    EXPECT_TRUE(player.Sees("x2"));
    player.Tap(kHalloweenButton);
    player.WaitAndTap("PopupIntroHalloween.btnPlay");
    DecideStageAsWon(player, 17);
    LeaveWinScreen(player);
    // Read after the stage's own gold is collected. The chest's 150 is credited as it opens,
    // before anyone taps its claim button.
    const int gold = GoldHeld(player);
    player.Until("PopupOpenChest");
    EXPECT_EQ(GoldHeld(player), gold + 150) << "two milestones in one chest";
    EXPECT_EQ(EventSoloData::Halloween().CheckUnclaimMilestoneIndex(), 2);

    Earn("earn_star", 200);
    OpenQuietLobby(player);
    EXPECT_TRUE(player.Sees("Event complete!"));
    player.WaitAndTap(kHalloweenButton);
    player.Run(0.5f);
    int claims = 0;
    // Each claim opens a chest that has to be closed before the next tap. Two of the eight
    // milestones are already paid, so six remain, worth 1950 together.
    for (; TapAny(player, "ItemMilestone.btnClaim"); ++claims) CloseChest(player);
    EXPECT_EQ(claims, 6);
    EXPECT_EQ(GoldHeld(player), gold + 2100);

    player.SkipDays(7);
    OpenQuietLobby(player);
    EXPECT_TRUE(player.Sees("0/7"));
    player.Tap(kHalloweenButton);
    player.Until("PopupIntroHalloween");
}

// Eight stars pass the first milestone only. The lobby bar begins to pay it while the screen
// opens, and whichever of them is first, a single chest of 100 gold may result.
TEST(Halloween, TheLobbyBarAndTheScreenPayAMilestoneOnceBetweenThem) {
    for (const bool screenFirst : {true, false}) {
        Player player;
        StartAt(player, 31);
        const int gold = GoldHeld(player);
        Earn("earn_star", 8);
        EventBroker::Instance()->EmitDynamicEvent("on_anim_level_done");
        player.Tap(kHalloweenButton);
        player.Run(0.4f);
        if (screenFirst) player.Tap("ItemMilestone.btnClaim");
        player.Run(2);
        CloseChest(player);
        // The button may be gone by now, which TapAny allows; if it were still offered, the tap
        // would open a second chest.
        TapAny(player, "ItemMilestone.btnClaim");
        EXPECT_FALSE(player.Shows("PopupOpenChest"));
        EXPECT_EQ(GoldHeld(player), gold + 100);
    }
}

TEST_F(PinataParty, EachFullPinataIsBrokenInTurnAndTheNextRunStartsEmpty) {
    Player player({.utcNow = {2026, 12, 29, 12, 0, 0}});
    StartAt(player, 31);
    player.Tap(kPinataButton);
    player.WaitAndTap("UIPinataParty.btnPlay");
    DecideStageAsWon(player);
    LeaveWinScreen(player);
    player.Run(4);
    EXPECT_TRUE(player.Sees("1/2"));

    // With the win's one candy these fill all six pinatas, yet the lobby shows the first as 2/2
    // until it is broken.
    Earn("earn_candy", 32);
    OpenQuietLobby(player);
    EXPECT_TRUE(player.Sees("2/2"));
    const int gold = GoldHeld(player);
    player.Tap(kPinataButton);
    // Play is not offered while a full pinata waits, and each claim brings up the next one.
    for (int pinata = 0; pinata < 6; ++pinata) {
        player.Until("UIPinataParty.btnClaim");
        EXPECT_FALSE(player.CanTap("UIPinataParty.btnPlay"));
        player.Tap("UIPinataParty.btnClaim");
        player.WaitAndTap("PopupClaimPinata.btnTapPiggyBank");
        player.WaitAndTap("PopupClaimPinata.btnClaim");
    }
    EXPECT_EQ(GoldHeld(player), gold + 1900);
    EXPECT_FALSE(player.CanTap("UIPinataParty.btnClaim"));
    player.WaitAndTap("UIPinataParty.btnExit");
    EXPECT_TRUE(player.Sees("Done!"));

    player.SkipDays(7);
    OpenQuietLobby(player);
    EXPECT_TRUE(player.Sees("0/2"));
}

TEST_F(QuestEvent, AWinCountsInEveryStageThatListensAndALockedStageTellsWhenItOpens) {
    Player player;
    StartAt(player, 31);
    player.Tap(kQuestButton);
    player.WaitAndTap("StageButton.btnMain#3");
    // The stage opens at midnight on the 29th. Just after noon on the 26th that is a little under
    // 2 days 12 hours, and the part hour is dropped.
    EXPECT_TRUE(player.Sees("Stage 4 opens in 2d 11h"));
    player.Tap("ThanksGivingQuest.btnGoto#0");
    EXPECT_FALSE(player.Shows("UIThanksGiving"));
    DecideStageAsWon(player);
    EXPECT_EQ(Quests::GetQuestProgress(0, 0), 1);
    EXPECT_EQ(Quests::GetQuestProgress(2, 0), 1);
    EXPECT_EQ(Quests::GetQuestProgress(3, 0), 0) << "counts only once its stage is unlocked";
    EXPECT_GT(Quests::GetQuestProgress(3, 1), 0) << "counts from the event's start";
}

TEST_F(QuestEvent, GoLeadsToEachPlaceOrSaysWhyNot) {
    struct Case {
        int stage, quest;
        std::string screen;
    };
    Player player;
    StartAt(player, 31);
    LuckyWheelHelper::SetLevelNextSpin(31);
    const auto go = [&](int stage, int quest) {
        EventBroker::Instance()->EmitDynamicEvent("thanks_giving_2024_1_open_ui_event");
        player.WaitAndTap("StageButton.btnMain#" + std::to_string(stage));
        player.Tap("ThanksGivingQuest.btnGoto#" + std::to_string(quest));
        player.Run(0.5f);
    };
    for (const auto& [stage, quest, screen] :
         {Case{0, 3, "UIDailyChallenge"}, {1, 3, "UILiveopsChallenge"}, {0, 4, "UILuckyWheel"}, {2, 3, "UIRace"}}) {
        go(stage, quest);
        EXPECT_TRUE(player.Shows(screen)) << screen;
        EXPECT_FALSE(player.Shows("UIThanksGiving"));
    }
    LuckyWheelHelper::SetLevelNextSpin(34);
    go(0, 4);
    EXPECT_TRUE(player.Sees("Levels to win before your next spin: 3"));
    player.Run(3);
    // Twelve hours less 89.5 minutes is 10 hours 30.5 minutes; the spare half minute keeps the
    // seconds that the test takes from changing the text.
    Prefs::SetDate("FinishRaceTime", DateTime::Now().AddMinutes(-89.5));
    go(2, 3);
    EXPECT_TRUE(player.Sees("The next race starts in 10h 30m"));
}

TEST_F(QuestEvent, ItsQuestsOpenEveryChestOnceAndItNeverReturns) {
    Player player({.utcNow = {2027, 1, 5, 12, 0, 0}});
    StartAt(player, 31);
    for (const auto& [stage, quests] : ThanksGivingInformation::Get().thanksgivingStageInfo)
        for (const auto& quest : quests) {
            EXPECT_NE(quest.type, ThanksGivingQuestType::GACHA) << "nothing counts it";
            // A count reaches each open stage that listens for its type, and by 5 January all four
            // are open, so every requirement is at least met.
            CountQuest(quest.type, quest.questRequirement);
        }
    const int gold = GoldHeld(player);
    player.Tap(kQuestButton);
    for (int stage = 0; stage < 4; ++stage) {
        player.WaitAndTap("StageButton.btnMain#" + std::to_string(stage));
        for (int taps = 0; taps < 10; ++taps) TapAny(player, "ThanksGivingQuest.btnClaim");
        player.Run(0.6f);
        for (int chest = 0; chest < 3; ++chest) {
            const std::string id = "ThanksGivingChest.mainButton#" + std::to_string(chest);
            player.Tap(id);
            CloseChest(player);
            // Tapping an opened chest again must pay nothing, which the gold total below confirms.
            player.Tap(id);
        }
    }
    EXPECT_EQ(EventSoloData::ThanksGiving().GetTotalMilestoneProgress(), 470);
    EXPECT_EQ(GoldHeld(player), gold + 3150);

    player.SkipDays(365);
    OpenQuietLobby(player);
    EXPECT_FALSE(player.CanTap(kQuestButton));
}

TEST(Halloween, AGreetingShowsTheIntroductionOnceAndOnlyBeforeAnyProgress) {
    for (const int passed : {0, 1}) {
        Player player;
        StartAt(player, 31);
        // One passed milestone is progress enough to keep the greeting from showing the
        // introduction.
        if (passed > 0) EventSoloData::Halloween().IncreaseMilestone();
        auto& manager = *Scenes::Find<Nimbrel::Event::Solo::EventHalloweenManager>();
        manager.AutoShowPopupIntro();
        EXPECT_EQ(player.Shows("PopupIntroHalloween"), passed == 0);
        manager.PopupIntro->OnBackPressed();
        manager.AutoShowPopupIntro();
        EXPECT_FALSE(player.Shows("PopupIntroHalloween"));
    }
}

TEST_F(PinataParty, UnevenMarkersBendTheBar) {
    Player player({.utcNow = {2026, 12, 29, 12, 0, 0}});
    StartAt(player, 31);
    auto& screen = *Scenes::Find<Nimbrel::Event::Solo::UIPinataParty>(true);
    screen.isCustomProgress = true;
    // Each marker is the place on the bar where a pinata is full. One candy of two gives half of
    // 0.3, the second gives 0.3, and three more fill the next pinata and reach 0.5.
    screen.limitProgressMilestone = {0.3f, 0.5f, 0.7f, 0.8f, 0.9f, 1};
    // The first two pinatas take 2 and 3 candies.
    for (const auto& [candies, value] : {std::pair{1, 0.15f}, {1, 0.3f}, {3, 0.5f}}) {
        Earn("earn_candy", candies);
        screen.Init();
        EXPECT_NEAR(screen.GetNode().GetInChildren<Nimbrel::Event::Solo::SlicedFilledBar>(true)->Value(), value, 1e-4);
    }
}

TEST_F(QuestEvent, ItsOwnLinkOpensItAndAChestOpensWhenTheHatsReachIt) {
    Player player;
    player.SetPref("DisplayStage", 31);
    player.Launch("timberfall://open?event_solo_thanksgiving");
    // The first chest needs 20. The tap at 19 opens nothing, as the check at the top of the second
    // round confirms, and the tap after one more opens it.
    for (const int hats : {19, 1}) {
        player.Until("UIThanksGiving");
        EXPECT_FALSE(player.Shows("PopupOpenChest"));
        Scenes::Find<Nimbrel::Event::Solo::UIThanksGiving>()->TestIncreaseProgress(hats);
        player.Run(0.6f);
        player.WaitAndTap("ThanksGivingChest.mainButton#0");
    }
    EXPECT_TRUE(player.Shows("PopupOpenChest"));
}
