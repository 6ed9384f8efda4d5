/*
 * Builds a fill bar from the UI kit in world space, turns it towards the camera on each update and
 * draws its two images itself. Paint takes the world matrix of each image, so the rotation set in
 * Update reaches the bar through its parent.
 */
#include "minigames/character/body/CooldownSprite.h"

#include "core/flow/GameManager.h"
#include "core/scene/CameraController.h"
#include "engine/render/Camera.h"
#include "ui/kit/Kit.h"

namespace {
// The bar of 240 by 48 pixels becomes 1.2 by 0.24 world units.
constexpr float kUnitsPerPixel = 0.005f;
}

void CooldownSprite::Build() {
    const auto bar = kit::Box(*this).Bar({.size = {240, 48}, .colour = colour_, .value = 1}).Scale(kUnitsPerPixel);
    // A picture is seen from behind its node, and this node looks at the camera.
    bar.GetNode().SetLocalEuler({0, 180, 0});
    cooldownBar = bar;
    background = bar.GetNode().Get<Image>();
}

void CooldownSprite::OnCreate() {
    mainCamera = GameManager::Instance()->mainCamera;
}

void CooldownSprite::SetValue(float percent) {
    cooldownBar->SetFillAmount(percent);
}

void CooldownSprite::Update() {
    const Node& camera = mainCamera->camera->GetNode();
    GetNode().SetRotation(LookRotation(camera.Position() - GetNode().Position(), camera.Up()));
}

void CooldownSprite::Paint(Painter& painter) {
    // The background comes first, so that the fill is drawn over it.
    for (const Ref<Image>& image : {background, cooldownBar}) {
        painter.state.transform = image->GetNode().WorldMatrix();
        image->Draw(painter);
    }
}
