#include "app/GameScenes.h"

#include "engine/scene/Scenes.h"

void RegisterScenes() {
    Scenes::Register("Splash", BuildSplashScene);
    Scenes::Register("Master", BuildMasterScene);
}
