// Taps and drags on the 3D road. Add these to the UI node that stands for the road camera's view.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Pointer.h"
#include "ui/lobby/TaskType.h"

namespace Nimbrel::Lobby::LevelMap {

class LevelMap;

// A tap on a finished stage's block opens its replay.
class LevelSelector : public Component, public PointerHandler {
public:
    explicit LevelSelector(Ref<LevelMap> road) : road_(road) {}

    void OnPointerUp(const PointerEvent& event) override;

private:
    Ref<LevelMap> road_;
};

// Drags and flings the road's camera.
class ScrollCamera : public Component, public PointerHandler, public DragHandler {
public:
    explicit ScrollCamera(Ref<LevelMap> road) : road_(road) {}

    // The lowest height from stage 6 on, and the highest.
    Vec2 CameraBound{-8300, 12000};

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnOpenLobby(Taskbar::TaskType type);
    // The last point that the pointer was found at.
    Vec3 GetPointOnPlane();
    float MinCamBound() const;
    void DragBonus();

private:
    void Start() override;
    // The camera's local position nearest to a world point.
    Vec3 Bounded(Vec3 world) const;

    Ref<LevelMap> road_;
    float speedDragCurrent = 0;
    bool isMoving = false;
    float dragEndSpeedMin = 0.01f;
    float dragEndSpeedMax = 10;
    float dragEndSpeed = 5;
    Tween tweenBonus;
    Vec3 pointWorld;
    Vec3 startPoint;
    Vec3 dir;
};

}  // namespace Nimbrel::Lobby::LevelMap
