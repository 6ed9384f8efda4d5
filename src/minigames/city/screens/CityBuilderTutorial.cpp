/*
 * Guides a new player by sliding the camera until a world position lies under a fixed point on the
 * screen, then looping a pressing hand there. StartTutorial locks the camera, and EndTutorial
 * unlocks it, brings back the hidden elements and stores the flag that IsOver looks for.
 */
#include "minigames/city/screens/CityBuilderTutorial.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "minigames/city/CityBuilderCamera.h"
#include "minigames/city/CityBuilderManager.h"
#include "platform/Prefs.h"
#include "ui/kit/Kit.h"

namespace {

constexpr char kSeenKey[] = "CityBuilderTut";
constexpr char kPressClip[] = "Press";

CityBuilderCamera& CameraRig() {
    return *CityBuilderManager::Instance()->cityBuilderCamera;
}

}  // namespace

void CityBuilderTutorial::Build() {
    const kit::Box layer = kit::Layer(*this);
    auto focus = layer.Group("Focus", {10, 10}).At(-60, -120);
    worldFocusPoint = focus;
    Node& hand = focus.Icon("icons/hand", 220).At(110, 0).GetNode();
    layer.Card({860, 190}).Bottom(330).PopIn().Label("City/Hold", {.size = 56, .width = 780, .lines = 2});

    anim = GetNode().Add<Animator>();
    anim->Add(kPressClip, 1.8f).Loop().Scale(hand, {{0, 1}, {0.3f, 0.78f}, {1.4f, 0.78f}, {1.7f, 1}});
}

bool CityBuilderTutorial::IsOver() {
    // Only the presence of the key counts, not its value.
    return Prefs::HasKey(kSeenKey);
}

void CityBuilderTutorial::StartTutorial(Vec3 targetPosition) {
    CameraRig().LockCamera(true);
    SetActive(true);
    // The hand starts pressing once the camera has arrived.
    FocusOnWorld(targetPosition).OnComplete([this] { anim->Play(kPressClip); });
}

Tween CityBuilderTutorial::FocusOnWorld(Vec3 position) {
    const Camera& camera = *Camera::Main();
    const Ray ray = camera.ScreenPointToRay(Canvas::ToScreen(worldFocusPoint->Position()));
    // Where the ray meets the level plane at the target's height. From height 10 with direction.y
    // -0.5 to a target at 0, the distance is -10 / -0.5 = 20.
    const Vec3 underFocus = ray.At((position.y - ray.origin.y) / ray.direction.y);
    // Both points share one height, so the camera only slides sideways: if the focus looks at x =
    // 3 and the target is at x = 5, it moves by 2.
    const Vec3 destination = position - underFocus + camera.GetNode().Position();
    return Tweens::Move(*CameraRig().cam, destination, CityBuilderCamera::kFocusSeconds).OwnedBy(this);
}

void CityBuilderTutorial::ShowInteraction(bool show) {
    for (const Ref<Node>& element : hideElement) element->SetActive(show);
}

void CityBuilderTutorial::EndTutorial() {
    ShowInteraction(true);
    CameraRig().LockCamera(false);
    SetActive(false);
    Prefs::SetInt(kSeenKey, 1);
}
