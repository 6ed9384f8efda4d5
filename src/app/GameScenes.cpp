#include "app/GameScenes.h"

#include <cstring>

#include "board/level/LevelBuilder.h"
#include "core/splash/LoadingStartManager.h"
#include "engine/scene/Scenes.h"

namespace {
constexpr char kLevelPrefix[] = "Level";
}

void BuildSplashScene(Node& root) {
    // Just long enough for the logo to land: the master scene itself loads in a frame.
    root.AddChild("Splash").Add<Nimbrel::LoadingStartManager>().timeLoading = 2;
}

void RegisterScenes() {
    Scenes::Register("Splash", BuildSplashScene);
    Scenes::Register("Master", BuildMasterScene);
    Scenes::RegisterFamily(
        kLevelPrefix, [](Node& root) { BuildLevel(root, std::stoi(root.Name().substr(std::strlen(kLevelPrefix)))); });
}
