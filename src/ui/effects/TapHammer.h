// A hammer whose head comes down where the player touched. It is hidden until it swings.
#pragma once

#include "engine/scene/Component.h"

class TapHammer : public Component {
public:
    // It strikes after that many real seconds, and stays until its screen hides it.
    void Swing(float seconds);

private:
    void Build() override;

    Ref<Node> handle_;
};
