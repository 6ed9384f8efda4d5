// The camera, sound, the stage sets and the curtain.
#include "app/master/MasterScene.h"
#include "core/scene/CameraController.h"
#include "core/sound/SoundManager.h"
#include "engine/ui/Image.h"
#include "platform/Json.h"
#include "ui/loading/AnimationLoading.h"
#include "ui/loading/PopupLoadFailed.h"

namespace {

void AddCurtain(MasterScene& scene) {
    Image& cover = scene.AddScreen<Image>(scene.overlay, AnimationLoading::kColour);
    cover.SetRaycastTarget(true);
    cover.GetNode().SetName("Loading");
    scene.ui.Loading = cover.GetNode();
    // Beside the cover, not inside it: the cover goes when the load ends, and the curtain has still to move out.
    scene.ui.LoadingAnimation = scene.AddActive<AnimationLoading>(scene.overlay);
}

}  // namespace

void AssembleCore(MasterScene& scene) {
    for (const Json& set : Json::LoadAsset("tables/stages.json").Items())
        scene.game.stageData.push_back(StageData::FromJson(set));
    scene.game.mainCamera = scene.AddManager<CameraController>();
    scene.AddManager<SoundManager>();
    AddCurtain(scene);
    scene.AddScreen<PopupLoadFailed>(scene.overlay);
}
