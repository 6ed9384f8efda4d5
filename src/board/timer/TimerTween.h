// The clock with "+N" that flies into the HUD's timer when seconds are added.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Image;
class ParticleSystem;
class Text;

// Hides its own node, and another, when the particles on its node have died away.
class CancelParticle : public Component {
public:
    Ref<Node> extraTime;

private:
    void LateUpdate() override;
};

// Its node belongs over the timer: that is where the clock lands.
class TimerTween : public Component {
public:
    void Init(int seconds);
    void PlayTween();

private:
    void Build() override;

    Ref<Node> extraTime_;
    Ref<Image> timer;
    Ref<Text> txtExtraTime;
    Vec2 startPoint{-300, -420};
    Vec2 reversePoint{-340, -490};
    Vec2 endPoint{0, 0};
    Ease EaseShow = Ease::InQuad;
    float timeMove = 0.9f;
    float ratioBack = 0.4f;
    Ref<ParticleSystem> fxBlink;
    Tween TweenExtraTime;
};
