// Varies an animation: part of the way through each clip it draws a number for its node's Animator, and fires a
// trigger.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class AutoRandomValue : public Component {
public:
    std::string valueParameter;
    // Both can be drawn.
    int minValue = 0;
    int maxValue = 0;
    // Nothing is drawn while the parameter holds this.
    int stopValue = -1;
    std::string transitionParameter;
    // 0..1
    float percentCompleteBeforeCallTrigger = 0.9f;

private:
    void LateUpdate() override;

    std::string clip_;
    float progress_ = 0;
    bool isDrawn_ = false;
};
