// Loading and unloading scenes. A scene is a root node, filled by the function registered under its key.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Node.h"

enum class LoadMode { Single, Additive };

// A load or unload. It completes at the start of a later frame, after the new scene's creation hooks.
struct SceneOperation {
    // While false, a load waits and its progress stays at 0.9.
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
    // Empty on success. A load fails when its key is unknown or its builder throws, and then changes nothing.
    std::string error;
    Ref<Node> scene;
    Event<const SceneOperation&> completed;
};

namespace Scenes {

using Builder = std::function<void(Node& root)>;

// Build indices count up from 0 in the order of these calls.
void Register(std::string key, Builder builder);
// Serves every key that starts with the prefix; the root's name is the whole key.
void RegisterFamily(std::string prefix, Builder builder);
// Whether the key has a builder of its own, which serves it in place of its family's.
bool IsRegistered(const std::string& key);

std::shared_ptr<SceneOperation> Load(std::string key, LoadMode mode);
std::shared_ptr<SceneOperation> Load(int buildIndex, LoadMode mode);
std::shared_ptr<SceneOperation> Unload(Ref<Node> scene);

// The root of the scene last loaded in single mode; before that, the persistent root.
Node& Active();
// The root that outlives every load.
Node& Persistent();
void KeepAcrossLoads(Node& node);
// The persistent root first, then in the order of loading.
std::vector<Node*> Roots();

template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
    std::vector<T*> all;
    for (Node* root : Roots())
        for (T* found : root->GetAllInChildren<T>(includeInactive)) all.push_back(found);
    return all;
}

template <class T>
T* Find(bool includeInactive = false) {
    for (Node* root : Roots())
        if (T* found = root->GetInChildren<T>(includeInactive)) return found;
    return nullptr;
}

}  // namespace Scenes
