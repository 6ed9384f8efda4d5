// The daily challenge and the streak challenge.
#include "app/master/MasterScene.h"
#include "liveops/events/daily_challenge/UIDailyChallenge.h"
#include "liveops/events/daily_challenge/UIWinDailyChallenge.h"
#include "liveops/events/streak_challenge/UILiveopsChallenge.h"
#include "liveops/events/streak_challenge/UIWinChallenge.h"

// The daily challenge goes on the lobby layer, so the bars stay visible over it. The two win
// screens and the streak challenge are popups, which cover the bars. They start inactive.
void AssembleChallenges(MasterScene& scene) {
    using namespace Nimbrel::Challenge;
    UiController& ui = scene.ui;
    ui.UIDailyChallenge = scene.AddScreen<Monthly::UIDailyChallenge>(scene.lobby);
    ui.UIWinDailyChallenge = scene.AddScreen<UIWinDailyChallenge>(scene.popups);
    ui.UILiveopsChallenge = scene.AddScreen<Streak::UILiveopsChallenge>(scene.popups);
    ui.UIWinChallenge = scene.AddScreen<Streak::UIWinChallenge>(scene.popups);
}
