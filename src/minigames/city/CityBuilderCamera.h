// The rig that pans the camera over a map, and the signs that face it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

// The camera starts in the pose of the rig's node.
class CityBuilderCamera : public Component {
public:
    static constexpr float kFocusSeconds = 0.3f;

    // Set by the map's builder
    Ref<Node> cam;
    // World units for a pixel of drag.
    float speedModifier = 0;
    // The middle of the area that the camera keeps to, its width and depth, and a margin inside it.
    Ref<Node> defaultPos;
    Vec2 areaSize;
    Vec2 limitOffset;

    // Both are ignored while the camera is locked.
    void Move(Vec3 dir);
    void MoveTo(Vec3 pos);
    Vec3 ClampLimit(Vec3 target) const;
    // Locks the camera until DeFocus has brought it back.
    void FocusOn(Vec3 location);
    void DeFocus();
    void StopAllTweens();
    void LockCamera(bool locked) { busy = locked; }

private:
    void Start() override;

    Vec2 highLimit;
    Vec2 lowLimit;
    bool busy = false;
    Vec3 oldPosition;
    Tween focusTween;
    Tween deFocusTween;
};

class CityBuilderFaceCam : public Component {
private:
    void Start() override { StartRoutine(FaceCamera()); }
    Routine FaceCamera();
};
