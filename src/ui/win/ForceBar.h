// The row of multipliers, with a handle that swings beneath it for as long as it is shown.
#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class ForceBar : public Component {
public:
    static constexpr std::array<int, 5> values{2, 3, 5, 3, 2};
    // The handle's travel.
    static constexpr float MinPosition = 0;
    static constexpr float MaxPosition = 680;

    // The multiplier under the handle.
    int GetValue() const;
    void StopRunning() { handleAnimation.Pause(); }
    void ResumeRunning() { handleAnimation.Play(); }

private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override { handleAnimation.Kill(); }

    Tween handleAnimation;
    Ref<Node> handle;
};
