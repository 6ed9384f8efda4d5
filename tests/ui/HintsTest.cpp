// The hints and small widgets that follow the running game, and that no screen holds.
#include <gmock/gmock.h>

#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/save/SaveRecords.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/ScrollView.h"
#include "playtest/Player.h"
#include "progress/rankings/RankGenerators.h"
#include "progress/skins/MascotAnimation.h"
#include "ui/hud/HudWidgets.h"
#include "ui/hud/ShowHelpers.h"
#include "ui/hud/StageProgress.h"
#include "ui/hud/UILevelInfo.h"
#include "ui/kit/Kit.h"
#include "ui/map/StageLobby.h"
#include "ui/rating/ReviewInAppController.h"
#include "ui/shell/UiController.h"
#include "ui/win/EndgameTopList.h"

namespace {

// Launches the game into the lobby of stage 3 for each test, and gives the tests ways to hang a
// hint or widget under the running UI controller.
class Hints : public testing::Test {
protected:
    Hints() {
        player.SetPref("DisplayStage", 3);
        player.SetPref("StagePass", 2);
        player.Launch();
        player.Until("UiMainLobby.btnHide");
    }
    static UiController& Ui() { return *GameManager::Instance()->uiController; }
    static kit::Box Overlay() { return kit::Box(Ui()); }
    // A node with two children for the hint to switch.
    template <class Hint, class... Args>
    static Node& Holding(bool isShown, Args... args) {
        // The pictures are added before the hint, so that it finds both of them whenever it first
        // looks at its children. Their starting state is the caller's choice, so a test can begin
        // with the opposite of what the hint should do.
        Node& node = Ui().GetNode().AddChild("Hint");
        for (int i = 0; i < 2; ++i) node.AddChild("Picture", isShown);
        node.Add<Hint>(args...);
        return node;
    }

    Player player;
};

TEST_F(Hints, TutorialPicturesFollowTheLevel) {
    const Node& start = Holding<StartTuts>(false).Child(0);
    const Node& move = Holding<MoveTuts>(false).Child(0);
    const Node& ingame = Holding<IngameOnly>(true).Child(1);
    const Node& touch = Holding<UITutorials>(false).Child(1);
    const auto shown = [&] {
        // The last picture is read through its parents, so it also counts as hidden when a node
        // above it is switched off.
        return std::vector{start.ActiveSelf(), move.ActiveSelf(), ingame.ActiveSelf(), touch.ActiveInHierarchy()};
    };
    player.Run(2);
    EXPECT_THAT(shown(), testing::ElementsAre(false, false, true, false));
    player.StartOnBoard(1);
    player.Run(1.5f);
    EXPECT_THAT(shown(), testing::ElementsAre(true, false, true, true));
    // No frame runs between the event and the check, so the hints have to switch in the handler
    // itself.
    EventBroker::Instance()->OnSideQuestCompleted.Emit();
    EXPECT_THAT(shown(), testing::ElementsAre(false, true, true, true));
    player.Solve();
    player.Until("UiWin");
    EXPECT_THAT(shown(), testing::ElementsAre(false, false, false, false));
}

// A hint made for the current level stays and one made for the level before removes its node. The
// nodes are held by Ref, which turns false when its node is gone, where a plain reference would
// dangle.
TEST_F(Hints, AHintForEarlyLevelsIsGoneAfterThem) {
    const int level = GameManager::Instance()->DataLevel().displayLevel;
    const Ref<Node> kept = Holding<LevelOnly>(true, level);
    const Ref<Node> outgrown = Holding<LevelOnly>(true, level - 1);
    player.Run(0.1f);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(outgrown);
}

TEST_F(Hints, TheTimeLeftRoundsHalvesToEvenAndTurnsRedAtTheEnd) {
    const auto label = Overlay().Add<UiRemainTimeToPlay>("Time");
    // 3675.5 s is 61 min 15.5 s: the label drops the whole hour and 15.5 goes up to the even 16,
    // while 4.5 goes down to the even 4. A negative time reads as zero. The last value is the
    // green of the text's colour, 0 once it is red.
    const std::tuple<float, const char*, float> cases[] = {{3675.5f, "01:16", 1}, {4.5f, "00:04", 0}, {-3, "00:00", 0}};
    for (const auto& [seconds, text, green] : cases) {
        label->ActiveUI(true);
        label->SetLayout(seconds);
        EXPECT_EQ(label->txtTime->Value(), text);
        EXPECT_EQ(label->txtTime->Colour().g, green);
    }
}

TEST_F(Hints, AOneLevelStageHasOneLitDotAndAddedSecondsFlyToTheClock) {
    player.StartOnBoard(1);
    const Node& dot = *Scenes::Find<StageProgress>(true)->GetNode().Children().back();
    // A row of one dot is centred, so its only dot sits at 0.
    EXPECT_EQ(dot.AnchoredPosition(), Vec2(0));
    EXPECT_TRUE(dot.Child(0).ActiveSelf());

    Ui().LevelInfoDisplay->PlayTweenTime(45);
    player.Run(0.1f);
    EXPECT_TRUE(player.Sees("+45"));
    player.Until([&] { return !player.Sees("+45"); }, "the end of the flight", 5);
}

TEST_F(Hints, ADirectReviewOpensTheFormOrReportsARefusal) {
    auto& review = Ui().GetNode().Add<ReviewInAppController>();
    int refusals = 0;
    review.ShowReview([&] { ++refusals; });
    // Putting the form off is not a refusal; the callback runs only once the service is
    // unavailable.
    player.WaitAndTap("Review.later");
    EXPECT_EQ(refusals, 0);
    player.SetService("review", false);
    player.Run(0.5f);
    review.ShowReview([&] { ++refusals; });
    player.Run(1);
    EXPECT_EQ(refusals, 1);
}

TEST_F(Hints, TheFastestPlayersScrollDownToThePlayer) {
    const auto list = Overlay().Add<EndgameTopList>("List", {760, 250});
    const ScrollView& view = *list.GetNode().GetInChildren<ScrollView>();
    list->Init();
    player.Run(0.1f);
    // The scroll lasts one second, from the top at 1 to the bottom at 0, so half a second in it
    // stands near 0.5, and the further 0.6 s takes it past its end.
    list->StartRoutine(list->IScroll(1));
    player.Run(0.5f);
    EXPECT_NEAR(view.NormalizedPosition(), 0.5f, 0.05f);
    player.Run(0.6f);
    EXPECT_NEAR(view.NormalizedPosition(), 0, 0.001f);
}

TEST_F(Hints, ThePodiumsMascotsWearTheLeadersSkins) {
    const auto podium = Overlay().Add<StageLobby>("Podium");
    podium->Init();
    const auto mascots = podium.GetNode().GetAllInChildren<MascotAnimation>();
    // Asserted rather than expected, because the loop below indexes three mascots. Index 0 is rank
    // 1.
    ASSERT_EQ(mascots.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(mascots[i]->IdScrew(), ContentGlobalHelper::CalculateRankAvatar(i + 1));
}

}  // namespace
