// Keeps the main camera on its level's panel, whatever the shape of the screen.
#pragma once

#include "engine/scene/Component.h"

class BoardCamera : public Component {
public:
    explicit BoardCamera(float zoom) : zoom_(zoom) {}

private:
    void Start() override { Frame(); }
    void LateUpdate() override { Frame(); }
    void Frame() const;

    float zoom_;
};
