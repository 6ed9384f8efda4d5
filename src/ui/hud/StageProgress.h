// One dot for each level of the stage, lit up to the level being played.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class StageProgress : public Component {
public:
    void Init();
    void Clear();
    void UpdateProgress();

private:
    void Build() override;

    Ref<Node> bg;
    // Its first child is the lit mark.
    Prefab mileStonePfb;
    std::vector<Ref<Node>> mileStones;
};
