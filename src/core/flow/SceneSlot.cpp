/*
 * Swaps the loaded scene in steps that wait for each other. Replace notes the request, Continue
 * unloads and then loads, and OnLoaded reports back or goes round again for a newer key.
 */
#include "core/flow/SceneSlot.h"

#include <utility>

#include "engine/scene/Scenes.h"
#include "platform/Log.h"

void SceneSlot::Replace(std::string key, Callback<> loaded, Callback<const std::string&> failed) {
    wanted_ = std::move(key);
    loaded_ = std::move(loaded);
    failed_ = std::move(failed);
    // While a swap runs, a new request only overwrites the noted one, and the running steps pick
    // it up.
    if (!std::exchange(busy_, true)) Continue();
}

void SceneSlot::Continue() {
    if (scene_) {
        Log::Info("Unload old scene!!!");
        Scenes::Unload(std::exchange(scene_, {}))->completed.Add(this, [this](const SceneOperation&) { Continue(); });
    } else {
        Scenes::Load(std::exchange(wanted_, {}), LoadMode::Additive)->completed.Add(this, &SceneSlot::OnLoaded);
    }
}

void SceneSlot::OnLoaded(const SceneOperation& load) {
    scene_ = load.scene;
    if (!wanted_.empty()) {
        // Overtaken: it must not start, and so report itself as the level.
        if (scene_) scene_->SetActive(false);
        Continue();
        return;
    }
    // Cleared before the callbacks, so that they can call Replace again.
    busy_ = false;
    if (load.error.empty()) {
        loaded_();
    } else {
        failed_(load.error);
    }
}
