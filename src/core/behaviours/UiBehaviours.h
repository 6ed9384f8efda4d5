// Small components for labels, buttons, fills and swipes.
#pragma once

#include "engine/scene/Component.h"

class Button;
class Text;

// Shows its label only while a level is played.
class BonusText : public Component {
public:
    Ref<Text> label;

private:
    void Update() override;
};

// Makes a button rest for a while.
class ButtonCooldown : public Component {
public:
    float duration = 1;
    Ref<Button> button;

    void StartCooldown();

private:
    void OnDisable() override;
    Routine Cooldown();
};

// Fills its node's image from empty.
class TweenFillAmount : public Component {
public:
    void Tween(float duration);

private:
    void OnDisable() override;
    Routine Fill(float duration);
    void SetFill(float amount);
};

// Tells swipes anywhere on the screen. A diagonal one raises two events.
class SwipeManager : public Component {
public:
    // In pixels.
    float swipeThreshold = 50;
    // A slower gesture is no swipe.
    float timeThreshold = 10;
    Event<> OnSwipeLeft;
    Event<> OnSwipeRight;
    Event<> OnSwipeUp;
    Event<> OnSwipeDown;

private:
    void Update() override;
    void CheckSwipe(Vec2 way) const;

    Vec2 fingerDown;
    double fingerDownTime = 0;
};
