// The character framework's demonstration.
#include "app/master/MasterScene.h"
#include "app/minigames/MiniGames.h"
#include "core/scene/CameraController.h"
#include "engine/render/Camera.h"
#include "minigames/character/playground/Playground.h"
#include "minigames/character/playground/Props.h"
#include "minigames/character/view/RenderPipeline.h"

namespace {

// Runs after AssembleCore, because it dereferences the main camera, which must exist by then.
void Assemble(MasterScene& scene) {
    scene.prefabs.Hats = playground::HatPrefabs();
    scene.prefabs.Pets = playground::PetPrefabs();
    Camera& camera = *scene.game.mainCamera->camera;
    // This game's world is seen in perspective, with a plain background colour behind it.
    camera.orthographic = false;
    camera.background = Color::Hex(0x9fdcff);
    // The pipeline sits on a child of the camera's node, and so follows the camera wherever it
    // moves.
    camera.GetNode().AddChild("SeeThrough").Add<RenderPipeline>();
}

}  // namespace

MiniGame CharacterGame() {
    return {.name = "character", .assemble = Assemble, .buildLevel = [](Node& root) {
                root.Add<playground::Playground>();
            }};
}
