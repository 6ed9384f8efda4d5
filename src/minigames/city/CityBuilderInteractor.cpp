/*
 * Turns presses over a map into panning or building. A press starts a timer, and Update looks for
 * a plot once it has lasted longer than holdDuration without a drag. The plot then pays by itself
 * until it is finished or the pointer lifts, and letting go of it saves the map.
 */
#include "minigames/city/CityBuilderInteractor.h"

#include "core/VectorUlti.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "minigames/city/BuildingPlot.h"
#include "minigames/city/CityBuilderCamera.h"
#include "minigames/city/CityBuilderManager.h"

namespace {

constexpr float kRayLength = 500;

}  // namespace

void CityBuilderInteractor::Build() {
    // Invisible, but it must exist as a raycast target for pointer events to arrive.
    GetNode().Add<Image>(Color::Clear()).SetRaycastTarget(true);
}

void CityBuilderInteractor::Start() {
    cam = Camera::Main();
    cityBuilderCamera = CityBuilderManager::Instance()->cityBuilderCamera;
}

void CityBuilderInteractor::OnPointerDown(const PointerEvent&) {
    activePointer_ = PointerData{};
}

void CityBuilderInteractor::OnDrag(const PointerEvent& event) {
    cityBuilderCamera->Move(VectorUlti::ToVectorXZ(event.delta));
    if (activePointer_) activePointer_->isDrag = true;
}

void CityBuilderInteractor::OnPointerUp(const PointerEvent&) {
    activePointer_.reset();
    StopBuilding();
}

void CityBuilderInteractor::Update() {
    // A finished plot has already ended its own building, so it is only released here.
    if (currentPlot && currentPlot->Finished()) LetGoOfPlot();
    if (!activePointer_) return;
    activePointer_->activeDuration += Time::Delta();
    if (currentPlot || activePointer_->isDrag || activePointer_->activeDuration <= holdDuration) return;
    BuildingPlot* plot = PlotUnderPointer();
    if (!plot || plot->Finished()) return;
    currentPlot = plot;
    plot->StartBuild();
}

BuildingPlot* CityBuilderInteractor::PlotUnderPointer() const {
    const auto hit = Physics::Raycast(cam->ScreenPointToRay(Input::Position()), kRayLength);
    // Only the first thing hit counts, so whatever stands in front of a plot hides it from the
    // pointer.
    if (!hit || hit->collider->GetNode().Tag() == kFloorTag) return nullptr;
    return hit->collider->GetNode().Get<BuildingPlot>();
}

void CityBuilderInteractor::StopBuilding() {
    if (!currentPlot) return;
    // StopBuild would also silence the finish sound, which plays on the same source as the
    // construction sound.
    if (!currentPlot->Finished()) currentPlot->StopBuild();
    LetGoOfPlot();
}

void CityBuilderInteractor::LetGoOfPlot() {
    currentPlot = nullptr;
    CityBuilderManager::Instance()->SaveData();
}
