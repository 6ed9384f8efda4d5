// Moves a pointing hand along a path, over and over, while it is enabled.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class TutHand : public Component {
public:
    // Their places are read once, at the first run.
    std::vector<Ref<Node>> listTransPoint;
    Ref<Node> transHands;
    float speedModifier = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Travel();

    std::vector<Vec3> paths;
    Tween tween;
};
