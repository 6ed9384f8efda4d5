/*
 * Pans the camera within a rectangle around defaultPos, and glides it to a place and back. The
 * flag busy blocks panning from FocusOn until the way back has ended.
 */
#include "minigames/city/CityBuilderCamera.h"

#include "core/VectorUlti.h"
#include "minigames/city/CityBuilderManager.h"

namespace {

constexpr float kFarEdgeBonus = 5;

}  // namespace

void CityBuilderCamera::Start() {
    cam->SetPosition(GetNode().Position());
    cam->SetRotation(GetNode().Rotation());
    const Vec2 centre = VectorUlti::ToVectorXZ(defaultPos->Position());
    // An area 40 wide with an offset of 5 lets the camera go 15 to either side of the centre.
    const Vec2 reach = areaSize / 2.0f - limitOffset;
    lowLimit = centre - reach;
    highLimit = centre + reach + Vec2(0, kFarEdgeBonus);
}

void CityBuilderCamera::Move(Vec3 dir) {
    MoveTo(cam->Position() + dir * speedModifier);
}

void CityBuilderCamera::MoveTo(Vec3 pos) {
    if (!busy) cam->SetPosition(ClampLimit(pos));
}

Vec3 CityBuilderCamera::ClampLimit(Vec3 target) const {
    const Vec2 inside = glm::clamp(VectorUlti::ToVectorXZ(target), lowLimit, highLimit);
    return {inside.x, target.y, inside.y};
}

void CityBuilderCamera::FocusOn(Vec3 location) {
    // When the camera is locked already, the stored position is kept, so a second focus in a row
    // still leads back to where the first began.
    if (!std::exchange(busy, true)) oldPosition = cam->Position();
    StopAllTweens();
    focusTween = Tweens::Move(*cam, location, kFocusSeconds).SetEase(Ease::InQuad).OwnedBy(this);
}

void CityBuilderCamera::DeFocus() {
    // Both tweens move the same node, so the old one has to go before a new one starts.
    StopAllTweens();
    deFocusTween = Tweens::Move(*cam, oldPosition, kFocusSeconds).SetEase(Ease::InQuad).OwnedBy(this);
    deFocusTween.OnComplete([this] { busy = false; });
}

void CityBuilderCamera::StopAllTweens() {
    focusTween.Kill();
    deFocusTween.Kill();
}

Routine CityBuilderFaceCam::FaceCamera() {
    co_await NextFrame();
    // Uses the rig's direction and not the sign's position, so all signs stand parallel.
    GetNode().SetRotation(LookRotation(CityBuilderManager::Instance()->cityBuilderCamera->GetNode().Forward()));
}
