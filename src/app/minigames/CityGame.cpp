// The city builder: its level is the title screen, and each map is a scene of its own.
#include "app/minigames/MiniGames.h"
#include "engine/scene/Scenes.h"
#include "minigames/city/CityBuilderMapManager.h"
#include "minigames/city/MapBuilder.h"
#include "minigames/city/screens/CityMenu.h"

MiniGame CityGame() {
    return {.name = "city",
            .assemble = [](MasterScene&) {},
            .buildLevel = [](Node& root) { root.Add<CityMenu>(); },
            .registerScenes = [] { Scenes::RegisterFamily(CityBuilderMapManager::kScenePrefix, BuildCityMap); }};
}
