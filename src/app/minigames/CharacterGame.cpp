// The character framework's demonstration.
#include "app/master/MasterScene.h"
#include "app/minigames/MiniGames.h"
#include "core/flow/LevelManager.h"

MiniGame CharacterGame() {
    return {.name = "character",
            .assemble = [](MasterScene&) {},
            .buildLevel = [](Node& root) { root.Add<LevelManager>(); }};
}
