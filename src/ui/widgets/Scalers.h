// Components that fit their node, or a camera, to the screen or to a parent.
#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

class Camera;
class VirtualCamera;

// Stretches its node along z with the height that the camera sees at the node's distance.
class FitScreenScaler : public Component {
public:
    void Fit();

    Ref<Camera> camera;
};

// Keeps the width that a virtual camera sees the same on every shape of screen.
class AutoResizeCamera : public Component {
public:
    Ref<VirtualCamera> _camera;
    float baseFieldOfView = 18.6f;

private:
    void OnEnable() override;
};

namespace Nimbrel {

// Scales its node's image, at its own size, into a box.
class ImageScaler : public Component {
public:
    void ScaleImageMatchWidthOrHeight();
    void SetSprite(Sprite sprite, bool isScaleImmediately);

    float width = 400;
    float height = 400;
    bool isScaleOnEnable = true;

private:
    void OnEnable() override;
};

}  // namespace Nimbrel

namespace Nimbrel::Utilities {

// Keeps the world scale that its node started with, whatever the parents do.
class PreserveScale : public Component {
private:
    void Start() override;
    void Update() override;

    Vec3 defaultScale{1};
};

// Remembers its node's place, to put it back there.
class IconSetup : public Component {
public:
    void SetupPosition();
    void ResetPosition();

    Vec2 presetAnchorMin{0.5f};
    Vec2 presetAnchorMax{0.5f};
    Vec2 presetPivot{0.5f};
    Vec2 presetAnchoredPosition;
    Vec2 presetSizeDelta;
    bool isSetOnEnable = true;

private:
    // The node's place when this is added is the first preset.
    void Build() override { SetupPosition(); }
    void OnEnable() override;
};

}  // namespace Nimbrel::Utilities

namespace Nimbrel::Utilities::UI {

// Makes its node a share of its parent's height.
class RectHeightPercentage : public Component {
public:
    explicit RectHeightPercentage(float percentageHeight = 100) : percentageHeight(percentageHeight) {}

    void SetHeight();

    float percentageHeight;

private:
    void OnCreate() override { SetHeight(); }
};

}  // namespace Nimbrel::Utilities::UI
