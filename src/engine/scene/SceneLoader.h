// The registered scenes and the queue of loads behind the Scenes functions.
#pragma once

#include <deque>
#include <map>

#include "engine/scene/Scenes.h"

class SceneLoader {
public:
    void Register(std::string key, Scenes::Builder builder);
    void RegisterFamily(std::string prefix, Scenes::Builder builder);
    bool IsRegistered(const std::string& key) const;
    std::string KeyAt(int buildIndex) const;

    std::shared_ptr<SceneOperation> Load(std::string key, LoadMode mode);
    std::shared_ptr<SceneOperation> Unload(Ref<Node> scene);
    // Completes the requests of earlier frames, in order, up to the first load that may not activate yet.
    void CompletePending();
    void Clear() { pending_.clear(); }

    Node& Active() const;
    static std::vector<Node*> Roots();

private:
    struct Request {
        std::shared_ptr<SceneOperation> operation;
        std::function<void(SceneOperation&)> perform;
    };

    std::shared_ptr<SceneOperation> Enqueue(std::function<void(SceneOperation&)> perform);
    const Scenes::Builder& BuilderFor(const std::string& key) const;
    void Build(const std::string& key, LoadMode mode, SceneOperation& operation);

    std::vector<std::pair<std::string, Scenes::Builder>> scenes_;
    std::map<std::string, Scenes::Builder> families_;
    std::deque<Request> pending_;
    Ref<Node> active_;
};
