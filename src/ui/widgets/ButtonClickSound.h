// Makes its node's button click. Every button of the kit has one.
#pragma once

#include "engine/scene/Component.h"

class ButtonClickSound : public Component {
public:
    static void PlaySound();

private:
    void Build() override;
};
