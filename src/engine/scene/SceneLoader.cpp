/*
 * Queues loads and unloads as requests and carries them out in CompletePending, so that no scene
 * changes at the moment of the call. Each request shares a SceneOperation with its caller, through
 * which progress, error and completion are reported. Build creates the new root, fills it through
 * the registered builder and, for a load that is not additive, then removes the earlier scenes.
 * The Scenes functions forward to the loader of the current World.
 */
#include "engine/scene/SceneLoader.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Faults.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

void SceneLoader::Register(std::string key, Scenes::Builder builder) {
    // The position in this list is the build index, and of two equal keys BuilderFor finds the
    // first.
    scenes_.emplace_back(std::move(key), std::move(builder));
}

void SceneLoader::RegisterFamily(std::string prefix, Scenes::Builder builder) {
    families_[std::move(prefix)] = std::move(builder);
}

bool SceneLoader::IsRegistered(const std::string& key) const {
    // Families are not consulted, so a key that only a prefix matches gives false although it can
    // be loaded.
    return std::ranges::any_of(scenes_, [&](const auto& scene) { return scene.first == key; });
}

std::string SceneLoader::KeyAt(int buildIndex) const {
    const bool known = buildIndex >= 0 && buildIndex < std::ssize(scenes_);
    // An unknown index is not refused here: with three scenes, 7 becomes the key "#7", and unless
    // a family matches it the load ends with an error.
    return known ? scenes_[buildIndex].first : "#" + std::to_string(buildIndex);
}

const Scenes::Builder& SceneLoader::BuilderFor(const std::string& key) const {
    for (const auto& [name, builder] : scenes_)
        if (name == key) return builder;
    // The map is sorted, so where both "level" and "level/boss" match, the shorter prefix wins.
    for (const auto& [prefix, builder] : families_)
        if (key.starts_with(prefix)) return builder;
    throw std::runtime_error("there is no scene \"" + key + "\"");
}

std::shared_ptr<SceneOperation> SceneLoader::Enqueue(std::function<void(SceneOperation&)> perform) {
    return pending_.emplace_back(Request{std::make_shared<SceneOperation>(), std::move(perform)}).operation;
}

std::shared_ptr<SceneOperation> SceneLoader::Load(std::string key, LoadMode mode) {
    return Enqueue([this, key = std::move(key), mode](SceneOperation& operation) { Build(key, mode, operation); });
}

std::shared_ptr<SceneOperation> SceneLoader::Unload(Ref<Node> scene) {
    return Enqueue([scene](SceneOperation&) {
        // Tested when the request is carried out, since the scene may have gone while it was
        // queued.
        if (scene) scene->DestroyNow();
    });
}

void SceneLoader::CompletePending() {
    // The count is taken once, so requests added by a builder or a completion listener wait for
    // the next call.
    for (size_t due = pending_.size(); due > 0; --due) {
        pending_.front().operation->progress = 0.9f;
        if (!pending_.front().operation->allowActivation) return;
        // Taken off the queue before it runs; the local copy keeps the operation alive even if the
        // caller dropped it.
        const Request request = std::move(pending_.front());
        pending_.pop_front();

        SceneOperation& operation = *request.operation;
        request.perform(operation);
        operation.progress = 1;
        // Also set after a load that Build gave up on, so success has to be read from error or
        // scene.
        operation.isDone = true;
        Faults::Guard("a scene's completion", [&] { operation.completed.Emit(operation); });
    }
}

// The scenes that a single load replaces go only once the new one is whole, and before its creation hooks run.
void SceneLoader::Build(const std::string& key, LoadMode mode, SceneOperation& operation) {
    World& world = World::Current();
    // Taken before AddRoot, so the new root is not among those to be removed.
    const std::vector<Node*> earlier = Roots();
    Node& root = world.AddRoot(key);
    world.Assemble([&] {
        try {
            // The lookup is inside the try, so an unknown key is handled like a failing builder:
            // logged, with the half-built root removed and the earlier scenes kept.
            BuilderFor(key)(root);
        } catch (const std::exception& error) {
            operation.error = error.what();
            Log::Error("Cannot load the scene {}: {}", key, operation.error);
            root.DestroyNow();
            return;
        }
        operation.scene = root;
        if (mode == LoadMode::Additive) return;
        // Set first, so that Active() already gives the new scene while the earlier ones are torn
        // down.
        active_ = root;
        // Index 0 is the persistent root and is spared: with three earlier roots, 2 and then 1 are
        // destroyed.
        for (size_t i = earlier.size() - 1; i > 0; --i) earlier[i]->DestroyNow();
    });
}

Node& SceneLoader::Active() const {
    // Falls back to the persistent root before the first single load and after the active scene is
    // destroyed.
    return active_ ? *active_ : Scenes::Persistent();
}

std::vector<Node*> SceneLoader::Roots() {
    std::vector<Node*> roots;
    for (const auto& root : World::Current().roots_) roots.push_back(root.get());
    return roots;
}

namespace Scenes {

void Register(std::string key, Builder builder) {
    World::Current().Loader().Register(std::move(key), std::move(builder));
}

void RegisterFamily(std::string prefix, Builder builder) {
    World::Current().Loader().RegisterFamily(std::move(prefix), std::move(builder));
}

bool IsRegistered(const std::string& key) {
    return World::Current().Loader().IsRegistered(key);
}

std::shared_ptr<SceneOperation> Load(std::string key, LoadMode mode) {
    return World::Current().Loader().Load(std::move(key), mode);
}

std::shared_ptr<SceneOperation> Load(int buildIndex, LoadMode mode) {
    return Load(World::Current().Loader().KeyAt(buildIndex), mode);
}

std::shared_ptr<SceneOperation> Unload(Ref<Node> scene) {
    return World::Current().Loader().Unload(scene);
}
Node& Active() {
    return World::Current().Loader().Active();
}
Node& Persistent() {
    return *Roots().front();
}
void KeepAcrossLoads(Node& node) {
    // Below the persistent root the node is out of reach of Build, which destroys only the other
    // roots.
    node.SetParent(Persistent());
}
std::vector<Node*> Roots() {
    return SceneLoader::Roots();
}

}  // namespace Scenes
