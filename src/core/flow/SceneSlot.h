// The place of the one scene that is loaded beside the master scene.
#pragma once

#include <string>

#include "engine/scene/Event.h"
#include "engine/scene/Node.h"

struct SceneOperation;

class SceneSlot : public Object {
public:
    // Unloads the present scene, then loads this one. A request that a later one overtakes calls nothing back.
    void Replace(std::string key, Callback<> loaded, Callback<const std::string&> failed);

private:
    void Continue();
    void OnLoaded(const SceneOperation& load);

    Ref<Node> scene_;
    // The key that still has to be loaded, if any.
    std::string wanted_;
    bool busy_ = false;
    Callback<> loaded_;
    Callback<const std::string&> failed_;
};
