/*
 * Builds invisible full-screen surfaces under one canvas and decides which of them takes the taps.
 * When a level has loaded, the daily mode gets the second interactor and any other mode the first,
 * while both target selectors are switched off. A rewind is a timed phase in which the wind effect
 * replaces the booster bar; TouchBoltInteractor refuses taps as long as it lasts.
 */
#include "board/input/PlayerController.h"

#include "board/boosters/CanvasButtonBooster.h"
#include "board/boosters/Selectors.h"
#include "board/input/TouchBoltInteractor.h"
#include "board/level/BoardMetrics.h"
#include "board/look/Effects.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "liveops/events/sort_board/DCHexSortInteractor.h"
#include "ui/shell/UiController.h"

namespace {

constexpr int kBehindTheUi = -10;

}  // namespace

void PlayerController::Build() {
    PlayerControllerRectTransform = GetNode().AddChild("BoardInput");
    PlayerControllerRectTransform->Add<Canvas>(kBehindTheUi);
    // The order matters: LoadLevelHandler takes index 0 for the screw board and index 1 for the
    // daily challenge.
    PlayerInteractor = {AddSurface("TouchBoltInteractor"), AddSurface("DailyInteractor")};
    PlayerInteractor[0]->Add<TouchBoltInteractor>();
    PlayerInteractor[1]->Add<DCHexSortInteractor>();
    ChainSelector = AddSurface("ChainSelector");
    // The leading :: picks the component type, which the member of the same name hides here.
    ChainSelector->Add<::ChainSelector>();
    BoltSelector = AddSurface("BoltSelector");
    BoltSelector->Add<::BoltSelector>();

    Wind = GetNode().AddChild("Wind", false);
    Wind->SetPosition({0, 0, BoardMetrics::kSpecialDepth});
    look::AddEffect(*Wind, look::Effect::Wind);
}

Node& PlayerController::AddSurface(std::string name) {
    Node& surface = PlayerControllerRectTransform->AddChild(std::move(name), false);
    surface.SetAnchors({0, 0}, {1, 1});
    // Nothing is seen of the image, but it gives the empty area something that a tap can hit.
    surface.Add<Image>(Color::Clear()).SetRaycastTarget(true);
    return surface;
}

void PlayerController::Start() {
    EventBroker::Instance()->OnFinishLoadLevel.Add(this, &PlayerController::LoadLevelHandler);
}

void PlayerController::LoadLevelHandler() {
    const bool isDaily = GameManager::Instance()->GameMode == GameMode::Daily;
    // Ends a choice of target that is left over from the level before.
    ChainSelector->SetActive(false);
    BoltSelector->SetActive(false);
    PlayerInteractor[0]->SetActive(!isDaily);
    PlayerInteractor[1]->SetActive(isDaily);
}

void PlayerController::ShowRewind() {
    SetRewindShown(true);
    // A second undo restarts the wait; otherwise the first call would end the rewind too early.
    rewind_.Kill();
    rewind_ = Tweens::DelayedCall(this, BoardMetrics::kUndoSeconds, [this] { SetRewindShown(false); });
}

void PlayerController::SetRewindShown(bool shown) {
    Wind->SetActive(shown);
    CanvasButtonBooster& bar = *GameManager::Instance()->uiController->CanvasButtonBooster;
    shown ? bar.SetActive(false) : bar.ShowIfPlaying();
}
