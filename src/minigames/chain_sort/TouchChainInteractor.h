// Catches the pointer over a chain-sort level: takes a link, drags it, and hangs it on a chain's end.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

class Camera;
class GameFSM;

class TouchChainInteractor : public Component, public PointerHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void Build() override;
    void Start() override;
    void FixedUpdate() override;
    // The first touch starts the level.
    bool EnterPlay();
    void Aim(Vec2 pointer);
    Routine SwitchToNewDeck(Ref<Node> connectLink);
    void InvalidInteraction();
    void OnLoadLevel() { isLock = false; }

    GameFSM* gameFSM = nullptr;
    Ref<Node> currentLink;
    // The held link's depth in front of the camera.
    float offset = 0;
    Ref<Camera> camera;
    Vec3 target;
    // A drop is being animated.
    bool isLock = false;
};
