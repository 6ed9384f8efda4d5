// Makes the left half of the screen a movement stick, and the right half a trigger.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

class FPSPlayerInput : public Component, public SceneInstance<FPSPlayerInput> {
public:
    // Screen pixels.
    static constexpr float kFullDeflection = 300;

    struct Touch {
        enum class Phase { Began, Moved, Ended };

        int fingerId;
        Phase phase;
        Vec2 position;
    };

    // The pointer is fed as finger 0 on every frame, except for a press that lands on the UI.
    void HandleTouch(const Touch& touch);
    bool IsSteering() const { return directionFinger_.has_value(); }

    bool trigger = false;
    // Each axis from -1 to 1.
    Vec2 touchDirection;
    Vec2 touchOrigin{-1, -1};

private:
    void OnCreate() override { ClaimInstance(); }
    void Update() override;

    void Begin(const Touch& touch);
    void End(int fingerId);

    std::optional<int> directionFinger_;
    std::optional<int> triggerFinger_;
};
