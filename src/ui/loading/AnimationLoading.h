// The curtain over a scene load. It leaves when it is fully in and the load has finished, in either order.
#pragma once

#include "engine/scene/Component.h"

class CanvasGroup;
class Image;

class AnimationLoading : public Component {
public:
    static constexpr Color kColour = Color::Hex(0x17586e);

    // With isSkipWaiting there is no load to wait for: in, and straight out again.
    void SetAnimation(bool isLoading, bool isSkipWaiting);
    bool IsCovering() const { return step_ == Step::MovingIn || step_ == Step::Waiting; }

private:
    enum class Step { Idle, MovingIn, Waiting, MovingOut };

    void Build() override;
    void ActionMoveIn();
    void ActionMoveOut();
    void ResetPosition();

    Ref<Image> bgStatic;
    Ref<CanvasGroup> logo;
    Step step_ = Step::Idle;
    bool isLoadOver_ = false;
};
