/*
 * Turns taps and drags on a view into stage choices and camera moves on the road. LevelSelector
 * and ScrollCamera both use PointOnRoad, which follows a ray from the road's camera to the plane
 * of the blocks. ScrollCamera keeps the touched point under the pointer during a drag, and on
 * release a tween carries the camera on until it ends or is stopped.
 */
#include "ui/road/RoadInput.h"

#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "ui/road/LevelItem.h"
#include "ui/road/LevelMap.h"
#include "ui/shell/UiController.h"

namespace Nimbrel::Lobby::LevelMap {
namespace {

// In world units. The blocks lie 5000 road units from the camera, which is 5 at the road's scale
// of 0.001.
constexpr float kRayLength = 10;
constexpr float kTapPixels = 100;
constexpr float kLeastFling = 0.01f;
constexpr float kFlingSeconds = 2;

std::optional<Vec3> PointOnRoad(const LevelMap& road, const Node& view, Vec2 screenPoint) {
    const Rect area = CanvasRect(view);
    const Vec2 point = Canvas::FromScreen(screenPoint);
    if (!area.Contains(point)) return std::nullopt;
    // The view is stretched over the whole screen of the road's camera: a point in the middle of
    // the view becomes 0.5, then the middle of the screen.
    const Vec2 viewport{InverseLerp(area.min.x, area.max.x, point.x), InverseLerp(area.min.y, area.max.y, point.y)};
    const Ray ray = road.RoadCamera().ScreenPointToRay(viewport * Screen::Size());
    const float distance = (road.PlaneZ() - ray.origin.z) / ray.direction.z;
    return distance >= 0 && distance <= kRayLength ? std::optional(ray.At(distance)) : std::nullopt;
}

}  // namespace

void LevelSelector::OnPointerUp(const PointerEvent& event) {
    // A pointer that has moved this far was dragging, not choosing a block.
    if (glm::distance(event.position, event.pressPosition) >= kTapPixels) return;
    const auto point = PointOnRoad(*road_, GetNode(), event.position);
    const LevelItem* block = point ? road_->BlockAt(*point) : nullptr;
    if (!block || block->Level() >= StageData::DisplayStage()) return;
    SoundManager::Instance()->PlaySoundButton();
    GameManager::Instance()->UiController()->OpenPopupReplayLevel(block->Level());
}

void ScrollCamera::Start() {
    EventBroker::Instance()->OnOpenUITask.Add(this, &ScrollCamera::OnOpenLobby);
}

void ScrollCamera::OnOpenLobby(Taskbar::TaskType type) {
    if (type == Taskbar::TaskType::Lobby) tweenBonus.Kill();
}

Vec3 ScrollCamera::GetPointOnPlane() {
    // Off the road the last known point is returned, so the drag pauses instead of jumping.
    return pointWorld = PointOnRoad(*road_, GetNode(), Input::Position()).value_or(pointWorld);
}

float ScrollCamera::MinCamBound() const {
    const int stage = StageData::DisplayStage();
    // Early on, the blocks below stage 1 are hidden, so the camera may not go as far down. At
    // stage 4 the lowest visible block is at y -700.
    return stage < 3 ? 4200 : (stage < 6 ? -1100 : CameraBound.x);
}

Vec3 ScrollCamera::Bounded(Vec3 world) const {
    // Takes a world position and returns one local to the road. The lower bound is applied last
    // and wins if the two conflict.
    return {0, std::max(MinCamBound(), std::min(road_->GetNode().InverseTransformPoint(world).y, CameraBound.y)), 0};
}

void ScrollCamera::OnPointerDown(const PointerEvent&) {
    isMoving = true;
    startPoint = GetPointOnPlane();
    tweenBonus.Kill();
}

void ScrollCamera::OnDrag(const PointerEvent&) {
    Node& camera = road_->RoadCamera().GetNode();
    dir = startPoint - GetPointOnPlane();
    speedDragCurrent = glm::length(dir);
    camera.SetLocalPosition(Bounded(camera.Position() + dir));
    // The camera has moved, so the same pointer position now meets another world point. Keeping
    // the old one would count this move again in the next drag.
    startPoint = GetPointOnPlane();
}

void ScrollCamera::OnEndDrag(const PointerEvent&) {
    isMoving = false;
    DragBonus();
}

void ScrollCamera::DragBonus() {
    if (isMoving || speedDragCurrent <= kLeastFling) return;
    isMoving = true;
    Node& camera = road_->RoadCamera().GetNode();
    // Clearing the speed keeps a later release without a drag from starting the same run again.
    const float speed = std::clamp(std::exchange(speedDragCurrent, 0) * dragEndSpeed, dragEndSpeedMin, dragEndSpeedMax);
    tweenBonus.Kill();
    // The target is bounded before the tween starts, so a fast fling cannot aim beyond the ends of
    // the road.
    tweenBonus = Tweens::LocalMove(camera, Bounded(camera.Position() + Normalized(dir) * speed), kFlingSeconds)
                     .SetEase(Ease::OutExpo);
}

}  // namespace Nimbrel::Lobby::LevelMap
