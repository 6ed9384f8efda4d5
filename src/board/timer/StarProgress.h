// The HUD's three-star bar: it drains with the time left, and drops a star at 60, 20 and 0 seconds.
#pragma once

#include <array>

#include "engine/scene/Component.h"

class Image;
class Text;

// It builds itself at its node's size; about 360 x 44 suits it.
class StarProgress : public Component {
public:
    enum class StarStates { TIME_OUT, ONE, TWO, THREE };

    void Init();
    void UpdateProgress(float timeLeft);

private:
    void Build() override;
    void Start() override;

    void SetState(StarStates state);

    // From right to left.
    std::array<Ref<Node>, 3> starRects;
    // From left to right: the first is the last to be lost.
    std::array<Ref<Node>, 3> stars;
    std::array<Ref<Text>, 3> txtGolds;
    Ref<Image> progress;
    Ref<Node> currentProgress;
    float DURATION = 150;
    float milestone1 = 20;
    float milestone2 = 60;
    StarStates currentState = StarStates::THREE;
};
