// Small timers and hints for a level's display. Each acts on its own, or is told the time.
#pragma once

#include "engine/scene/Component.h"

class Text;

// The time left, flashing with a sound at each of the last seconds.
class UiRemainTimeToPlay : public Component {
public:
    void ActiveUI(bool isActive);
    void SetLayout(float time);
    void RunFxOverTime();

    Ref<Text> txtTime;

private:
    void Build() override;

    float timeRemain = 0;
};

// Counts 3, 2, 1 and hides.
class UiTimeCountdown : public Component {
public:
    void Setup();

    int timeCountdown = 3;

private:
    void Build() override;
    void Update() override;

    float time = 0;
    int indexTime = 0;
    Ref<Text> txtTime;
    Ref<Text> txtTitle;
};

// Shows its first two children a moment into the level, and hides at the first touch.
class UITutorials : public Component {
public:
    float delay = 1;

private:
    void Build() override;
    void Update() override;

    float currentTime = 0;
    bool keyPressed_ = false;
};
