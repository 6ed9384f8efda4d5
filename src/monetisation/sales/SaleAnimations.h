// The motion of a sale's screen: a buy button that hops, and rings that spread.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Image;

// Moves its own node, which rests at its parent's middle.
class DancingIAP : public Component {
public:
    void RunAnim();
    void StopAnim();
    void PlayAnim();

private:
    static constexpr float startAnchoredY = 0;
    static constexpr float endAnchoredY = 8;
    static constexpr float timeMove = 0.22f;
    static constexpr float scaleButton = 1.08f;
    static constexpr float timeScale = 0.4f;
    static constexpr Ease typeScale = Ease::OutBack;
    static constexpr float kRestSeconds = 1.2f;

    Tween sequence;
};

// Two rings as large as its node.
class anima : public Component {
public:
    // The ring grows to that scale as it fades, again and again.
    void TweenSmall(float scale, float time) { Pulse(*_small, scale, time, 0); }
    void TweenBig(float scale, float time) { Pulse(*_big, scale, time, kBigDelay); }
    void ResetSmallToDefault() { Reset(*_small); }
    void ResetBigToDefault() { Reset(*_big); }

private:
    static constexpr float kBigDelay = 0.25f;

    void Build() override;
    void Start() override;
    static void Reset(Image& ring);
    static void Pulse(Image& ring, float scale, float time, float delay);

    Ref<Image> _small;
    Ref<Image> _big;
};
