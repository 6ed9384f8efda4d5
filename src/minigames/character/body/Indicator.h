// A small sign that pops up over a character, faces the camera, and hides itself.
#pragma once

#include <optional>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

class Animator;
class Camera;

// Activating its node shows it.
class Indicator : public Component {
public:
    explicit Indicator(Sprite sign) : sign_(sign) {}

    void RunAnimation();
    // Pops up again and again for three and a half seconds, whatever the time asked for.
    void ShowFor(float time);

    float duration = 2;

private:
    void Build() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    Routine Repeat();

    Sprite sign_;
    Ref<Animator> animation;
    Ref<Camera> mainCamera;
    // Unset: it does not hide by the clock.
    std::optional<double> timeStart;
};
