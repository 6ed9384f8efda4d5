// The banner of praise that pops in over a finished level, holds, and pops out.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Image;
class ParticleSystem;
class Text;

class Adlib : public Component {
public:
    enum class AdlibConstant { AWESOME, GOODJOB, INCREDIBLE, NICE, PERFECT, WELLDONE, WONDERFUL, LEVEL_COMPLETE };

    // The banner keeps its own timing, whatever the duration.
    void Play(AdlibConstant adlib, float duration = 2);
    void PlayOutAdlib();

private:
    void Build() override;

    Ref<Text> imgAdlibs;
    Ref<Image> imgBar;
    Ref<Node> rectAdlibs;
    Ref<Node> rectBar;
    Ref<ParticleSystem> particle;
    Tween sequence_;
};
