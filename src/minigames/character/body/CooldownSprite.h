// A bar of the UI kit, drawn in the world and turned to the camera.
#pragma once

#include "engine/render/Drawable.h"
#include "ui/kit/Palette.h"

class CameraController;
class Image;

class CooldownSprite : public FlatDrawable {
public:
    explicit CooldownSprite(kit::Hue colour) : colour_(colour) {}

    // From 0 to 1.
    void SetValue(float percent);
    Ref<Image> Background() const { return background; }
    Ref<Image> CooldownBar() const { return cooldownBar; }

    void Paint(Painter& painter) override;

private:
    void Build() override;
    void OnCreate() override;
    void Update() override;

    kit::Hue colour_;
    Ref<Image> cooldownBar;
    Ref<Image> background;
    Ref<CameraController> mainCamera;
};
