/*
 * Registers the scenes by name with the functions that build them, and builds the splash and level
 * scenes itself. A level is built from its node's name, which decides both its id and whether it
 * becomes a sort board or an ordinary level.
 */
#include "app/GameScenes.h"

#include <cstring>

#include "app/standins/StandInViews.h"
#include "board/level/LevelBuilder.h"
#include "core/splash/LoadingStartManager.h"
#include "engine/scene/Scenes.h"
#include "liveops/events/sort_board/SortBoardBuilder.h"
#include "liveops/events/sort_board/SortBoardData.h"
#include "monetisation/ads/AdManager.h"
#include "monetisation/startup/GameService.h"

namespace {

constexpr char kLevelPrefix[] = "Level";

void BuildLevelScene(Node& root) {
    // "Level12" gives 12. A name with no number after the prefix makes std::stoi throw.
    const int id = std::stoi(root.Name().substr(std::strlen(kLevelPrefix)));
    if (SortBoardData::IsSortLevel(id)) return BuildSortBoard(root, SortBoardData::Load(id));
    BuildLevel(root, id);
}

}  // namespace

void BuildSplashScene(Node& root) {
    root.AddChild("StandIns").Add<standins::StandInViews>();
    root.AddChild("GameService").Add<GameService>();
    root.AddChild("AdManager").Add<AdManager>();
    // Just long enough for the logo to land: the master scene itself loads in a frame.
    root.AddChild("Splash").Add<Nimbrel::LoadingStartManager>().timeLoading = 2;
}

void RegisterScenes() {
    // The order matters: the splash has to be index 0, which Game loads first.
    Scenes::Register("Splash", BuildSplashScene);
    Scenes::Register("Master", BuildMasterScene);
    Scenes::RegisterFamily(kLevelPrefix, BuildLevelScene);
}
