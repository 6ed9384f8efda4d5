// The camera, sound, the stage sets and the curtain.
#include "app/master/MasterScene.h"
#include "board/look/Effects.h"
#include "core/behaviours/Despawners.h"
#include "core/scene/CameraController.h"
#include "core/sound/SoundManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "minigames/records/DataRewardLeaderBoard.h"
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

// It plays each time it is activated.
Prefab EffectPrefab(std::string name, look::Effect effect) {
    return {std::move(name), [effect](Node& node) {
                look::AddEffect(node, effect).settings.playOnEnable = true;
                node.Add<DespawnFx>();
            }};
}

}  // namespace

void AssembleCore(MasterScene& scene) {
    for (const Json& set : Json::LoadAsset("tables/stages.json").Items())
        scene.game.stageData.push_back(StageData::FromJson(set));
    scene.store.DataRewardLeaderBoard = &PerRun<DataRewardLeaderBoard>();
    scene.prefabs.fxDisappear = EffectPrefab("fxDisappear", look::Effect::Disappear);
    scene.prefabs.fxCoinSplash = EffectPrefab("fxCoinSplash", look::Effect::CoinSplash);
    scene.game.fxWinPrefab = scene.prefabs.fxCoinSplash;
    scene.game.mainCamera = scene.AddManager<CameraController>();
    scene.AddManager<SoundManager>();
    AddCurtain(scene);
    scene.AddScreen<PopupLoadFailed>(scene.overlay);
}
