/*
 * Finds a mini-game by name and turns it into a function that registers its scenes. When the
 * Master scene is built, the shared core comes first and the game's own assembly last.
 */
#include "app/minigames/MiniGames.h"

#include "app/GameScenes.h"
#include "app/master/MasterScene.h"
#include "core/scene/CameraController.h"
#include "ui/localization/LocalizationManager.h"

namespace {

std::vector<MiniGame> AllMiniGames() {
    return {CharacterGame(), ChainSortGame(), CityGame()};
}

void BuildMiniGameMaster(Node& root, const MiniGame& game) {
    MasterScene scene(root);
    AssembleCore(scene);
    scene.AddManager<Nimbrel::Localization::LocalizationManager>();
    scene.game.GameStateController().DropOwnActions();
    // No lobby stands in front of the world.
    scene.game.mainCamera->lobbyMask = scene.game.mainCamera->ingameMask;
    // Last, so that a game can override what the core has set up, as CharacterGame does with the
    // camera.
    game.assemble(scene);
}

}  // namespace

std::vector<std::string> MiniGameNames() {
    std::vector<std::string> names;
    for (const MiniGame& game : AllMiniGames()) names.push_back(game.name);
    return names;
}

std::function<void()> MiniGameScenes(const std::string& name) {
    const std::vector<MiniGame> games = AllMiniGames();
    const auto found = std::ranges::find(games, name, &MiniGame::name);
    if (found == games.end()) throw std::invalid_argument("there is no mini-game named " + name);
    // The lambda takes a copy, as the local list is gone by the time it runs.
    return [game = *found] {
        Scenes::Register("Splash", BuildSplashScene);
        Scenes::Register("Master", [game](Node& root) { BuildMiniGameMaster(root, game); });
        Scenes::RegisterFamily("Level", game.buildLevel);
        // Calling an empty std::function would throw, and two of the three games leave this one
        // empty.
        if (game.registerScenes) game.registerScenes();
    };
}
