// The board's backdrop, the boosters and their popups.
#include "app/master/MasterScene.h"
#include "board/assist/DifficultyController.h"
#include "board/boosters/BoosterController.h"
#include "board/boosters/BoosterPopups.h"
#include "board/boosters/CanvasButtonBooster.h"
#include "board/commands/CommandStack.h"
#include "board/input/PlayerController.h"
#include "board/intro/PopupIntro.h"
#include "board/intro/PopupIntroduceMechanic.h"
#include "board/look/BGController.h"
#include "board/look/RenderController.h"
#include "board/physics/Hole2DWarning.h"
#include "board/physics/Physic2DMechanics.h"
#include "board/specials/Tools.h"
#include "board/timer/PopupTimeOut.h"
#include "board/world/BlackBoardAPI.h"
#include "board/world/FallBackPlane.h"

namespace {

// A prefab here is a name and a function that fills a node, so nothing is built yet. The two
// hammers share one component and differ only in the flag given to it.
void AddPrefabs(PrefabStorage& prefabs) {
    using namespace Nimbrel::Screw::Mechanics;
    prefabs.VirtualScrew2D = Physic2DMechanics::VirtualScrewPrefab();
    prefabs.Hammer = {"Hammer", [](Node& node) { node.Add<Hammer>(false); }};
    prefabs.HammerThunder = {"HammerThunder", [](Node& node) { node.Add<Hammer>(true); }};
    prefabs.Screwdrivers = {"Screwdrivers", [](Node& node) { node.Add<Screwdrivers>(); }};
}

// Builds the booster screens and hands each to the UI controller, through which other code can
// reach them.
void AddBoosters(MasterScene& scene) {
    UiController& ui = scene.ui;
    scene.AddManager<BoosterController>();
    // Sits on the game manager's own node instead of getting a new one as the managers do.
    scene.game.DifficultyController = scene.game.GetNode().Add<DifficultyController>();
    ui.CanvasButtonBooster = scene.AddScreen<CanvasButtonBooster>(scene.hud);
    // The daily panel is a part of the screen made just before, not a screen of its own, so these
    // two lines cannot change places.
    ui.UIBoosterDaily = ui.CanvasButtonBooster->dailyPanel;
    ui.PopupBooster = scene.AddScreen<PopupBooster>(scene.popups);
    ui.PopupSuggest = scene.AddScreen<PopupSuggest>(scene.popups);
    ui.PopupHint = scene.AddScreen<PopupHint>(scene.popups);
    ui.PopupIntro = scene.AddScreen<PopupIntro>(scene.popups);
    ui.PopupIntroduceMechanic = scene.AddScreen<PopupIntroduceMechanic>(scene.popups);
}

}  // namespace

// Creation hooks run as things are added, so moving a line here changes the order in which they
// run. The prefabs are filled in before any of the board's managers exists.
void AssembleBoard(MasterScene& scene) {
    AddPrefabs(scene.prefabs);
    scene.ui.BGControl = scene.AddManager<BGController>();
    scene.AddManager<RenderController>();
    scene.AddManager<CommandStack>();
    scene.AddManager<BlackBoardAPI>();
    scene.AddManager<FallBackPlane>();
    scene.AddManager<PlayerController>();
    // Active from the start, unlike the booster screens and popups, which wait until they are
    // shown.
    scene.AddActive<Hole2DWarning>(scene.hud);
    scene.ui.PopupTimeOut = scene.AddScreen<PopupTimeOut>(scene.popups);
    AddBoosters(scene);
}
