// Catches the pointer over a map: a drag pans the camera, and a hold on a plot builds until the finger lifts.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

class BuildingPlot;
class Camera;
class CityBuilderCamera;

class CityBuilderInteractor : public Component, public PointerHandler, public DragHandler {
public:
    static constexpr char kFloorTag[] = "Floor";

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    float holdDuration = 0.1f;

private:
    struct PointerData {
        float activeDuration = 0;
        // A press that has begun a drag starts no building. One that it started already goes on while it pans.
        bool isDrag = false;
    };

    void Build() override;
    void Start() override;
    void Update() override;
    BuildingPlot* PlotUnderPointer() const;
    void StopBuilding();
    void LetGoOfPlot();

    // The engine has one pointer, so there is at most one of these, and it is the one that builds.
    std::optional<PointerData> activePointer_;
    Ref<CityBuilderCamera> cityBuilderCamera;
    Ref<BuildingPlot> currentPlot;
    Ref<Camera> cam;
};
