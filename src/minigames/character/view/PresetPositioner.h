// Holds a weapon in the hand, or raises it to the eye while the camera zooms in.
#pragma once

#include "engine/scene/Component.h"

class PresetPositioner : public Component {
public:
    // Takes the present pose as the hand pose.
    void SetPosition();
    void MoveToScope();
    void MoveOutScope();
    // Into the hand at once. A move that is under way still runs to its end.
    void Reset();

    // The hand pose
    Vec3 presetPosition;
    Quat presetRotation{1, 0, 0, 0};
    Vec3 presetScale{1};
    // In the camera's space
    Vec3 scopePosition;
    Quat scopeRotation{1, 0, 0, 0};
    // Takes the hand pose whenever it is enabled.
    bool canSet = false;
    // Otherwise the hand pose is in the world.
    bool isLocally = true;
    Ref<Node> handParent;
    bool IsScope = false;

private:
    void OnEnable() override;

    Routine Move(bool toScope);
};
