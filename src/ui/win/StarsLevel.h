// Three stars in an arc, filling the node's width, that light up one after another.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Image;
class ParticleSystem;

class StarsLevel : public Component {
public:
    void Init(int starCount);
    // At once, and without a sound.
    void InitMute(int starCount);

    float interval = 0.2f;

private:
    void Build() override;

    std::vector<Ref<Image>> stars;
    std::vector<Ref<ParticleSystem>> bursts_;
    Tween reveal_;
    Tween sound_;
};
