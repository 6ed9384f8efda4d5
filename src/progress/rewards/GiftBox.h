// A figure with numbered animations, and the gift box that drops in, rattles and bursts open.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class ParticleSystem;

class SkeletonAnimationController : public Component {
public:
    // Ends the animation that is playing. They run on unscaled time.
    void ChangeAnimation(int animIndex, bool isLoop);
    // Back to the resting pose.
    void ResetState();

protected:
    virtual void Rest() = 0;

    std::vector<std::function<Tween()>> anims;

private:
    Tween playing_;
};

// Its node is the spot on which the box stands.
class GiftBox : public SkeletonAnimationController {
public:
    enum Animation { kIdle, kDrop, kOpen, kSettle };

private:
    void Build() override;
    void Rest() override;
    Tween Drop();
    Tween Open();
    Tween Breathe();

    Ref<Node> box_;
    Ref<Node> lid_;
    Ref<Node> light_;
    Ref<ParticleSystem> confetti_;
};
