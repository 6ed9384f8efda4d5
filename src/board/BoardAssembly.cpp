/*
 * Fills the board's prefab slots and adds its long-lived components to the master node, each on a
 * child of its own. The prefabs here hold functions that add the tool to a node they are given, so
 * no tool exists yet.
 */
#include "board/BoardAssembly.h"

#include "board/commands/CommandStack.h"
#include "board/input/PlayerController.h"
#include "board/physics/Physic2DMechanics.h"
#include "board/specials/Tools.h"
#include "board/world/BlackBoardAPI.h"
#include "board/world/FallBackPlane.h"
#include "core/scene/PrefabStorage.h"

void AssembleBoard(Node& master, PrefabStorage& prefabs) {
    using namespace Nimbrel::Screw::Mechanics;
    prefabs.VirtualScrew2D = Physic2DMechanics::VirtualScrewPrefab();
    // Both hammers are one class; the flag alone makes the second the thunder one.
    prefabs.Hammer = {"Hammer", [](Node& node) { node.Add<Hammer>(false); }};
    prefabs.HammerThunder = {"HammerThunder", [](Node& node) { node.Add<Hammer>(true); }};
    prefabs.Screwdrivers = {"Screwdrivers", [](Node& node) { node.Add<Screwdrivers>(); }};

    master.AddChild("CommandStack").Add<CommandStack>();
    master.AddChild("BlackBoardAPI").Add<BlackBoardAPI>();
    master.AddChild("FallBackPlane").Add<FallBackPlane>();
    master.AddChild("PlayerController").Add<PlayerController>();
}
