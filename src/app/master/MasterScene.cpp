/*
 * Builds the master scene's skeleton, then lets each subsystem add its parts. The MasterScene
 * object is only a bundle of references for the time of assembly: the nodes hang under the root
 * and stay when it goes.
 */
#include "app/master/MasterScene.h"

#include "app/GameScenes.h"
#include "core/events/EventBroker.h"
#include "engine/ui/Canvas.h"

namespace {

// The game manager's creation hook needs the bus.
GameManager& AddGameManager(MasterScene& scene) {
    scene.AddManager<EventBroker>();
    return scene.AddManager<GameManager>();
}

UiController& AddCanvas(Node& root) {
    Node& node = root.AddChild("Canvas");
    node.Add<Canvas>();
    return node.Add<UiController>();
}

Node& AddLayer(UiController& ui, const char* name) {
    return Stretch(ui.GetNode().AddChild(name));
}

}  // namespace

// Members are set in the order of their declaration. The root comes first because AddManager uses
// it, and the canvas comes before its layers, whose order here is also back to front.
MasterScene::MasterScene(Node& root)
    : root(root),
      store(AddManager<PlayerDataManager>()),
      prefabs(AddManager<PrefabStorage>()),
      game(AddGameManager(*this)),
      ui(AddCanvas(root)),
      hud(AddLayer(ui, "Hud")),
      lobby(AddLayer(ui, "Lobby")),
      bars(AddLayer(ui, "Bars")),
      popups(AddLayer(ui, "Popups")),
      overlay(AddLayer(ui, "Overlay")) {
    // The game manager is made before the canvas, so the link can only be set now.
    game.uiController = ui;
}

void BuildMasterScene(Node& root) {
    MasterScene scene(root);
    AssembleCore(scene);
    AssembleServices(scene);
    AssembleProgress(scene);
    AssembleBoard(scene);
    AssembleLevelScreens(scene);
    AssembleLobby(scene);
    AssembleRace(scene);
    AssembleSoloEvents(scene);
    AssembleChallenges(scene);
    AssembleStore(scene);
    AssembleRewards(scene);
}
