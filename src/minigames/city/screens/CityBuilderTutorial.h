// The first visit: brings the first plot under a pointing hand, and hides the ways out until a plot is finished.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Animator;

class CityBuilderTutorial : public Component {
public:
    std::vector<Ref<Node>> hideElement;

    // On this device, for every map.
    static bool IsOver();
    void StartTutorial(Vec3 targetPosition);
    void ShowInteraction(bool show);
    void EndTutorial();

private:
    void Build() override;
    Tween FocusOnWorld(Vec3 position);

    // Where on the screen the target is to appear.
    Ref<Node> worldFocusPoint;
    Ref<Animator> anim;
};
