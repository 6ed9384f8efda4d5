/*
 * Keeps the count of rightly placed screws, carries out moves, and ends the level when the board
 * is sorted. A screw set down passes through Seat, and whoever lifts a right one must call
 * RemoveCompletion, or the count drifts.
 */
#include "liveops/events/sort_board/DCHexSortManager.h"

#include <algorithm>

#include "board/boosters/UIBoosterDaily.h"
#include "board/commands/Commands.h"
#include "board/pieces/Screw.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "liveops/events/sort_board/DCHexSortPieces.h"
#include "platform/Log.h"
#include "ui/shell/UiController.h"

namespace {
constexpr float kEndCheckSeconds = 0.35f;
}

void DCHexSortManager::OnCreate() {
    SetInstance(this);
    GameManager::Instance()->GameMode = GameMode::Daily;
}

void DCHexSortManager::Start() {
    tutorialCanvas->SetActive(true);
    // The time may have run out while the last screw was landing.
    EventBroker::Instance()->OnReviveLevel.Add(this, [this] { StartRoutine(CheckEnd()); });
}

DCHexSortManager::Holes DCHexSortManager::HolesNotDone() const {
    Holes notDone = holes;
    // Works on a copy, so holes keeps its full list.
    std::erase_if(notDone, [](const auto& hole) { return !hole->currentScrew || hole->IsScrewSameColor; });
    return notDone;
}

void DCHexSortManager::AddCompletion() {
    ++completedCount;
    if (IsSorted()) StartRoutine(CheckEnd());
}

Routine DCHexSortManager::CheckEnd() {
    co_await Seconds(kEndCheckSeconds);
    // Asked again after the wait, as a screw may have been lifted meanwhile, and a revive starts
    // this routine without asking at all.
    if (!IsSorted()) co_return;
    LevelManager::Instance()->EndGame(LevelResult::Win);
    GameManager::Instance()->uiController->UIBoosterDaily->EndgameDaily();
}

void DCHexSortManager::Seat(DCHexSortScrew& screw, DCHexSortHole& hole) {
    if (hole.Wants(screw)) AddCompletion();
    hole.AddScrew(screw);
}

void DCHexSortManager::Move(DCHexSortScrew& screw, DCHexSortHole& from, DCHexSortHole& to, QueueType queue) {
    // The holes and the count change at once and the command follows, so the next tap already
    // meets the new state.
    Seat(screw, to);
    CommandStack::Instance()->PushCommand(std::make_shared<MoveCommand>(screw.baseScrew, from.GetNode(), to.GetNode()),
                                          queue);
}

void DCHexSortManager::ActiveLightblub(DCHexSortHole& emptied) {
    if (!isActiveLightBulb) return;
    for (const auto& hole : HolesNotDone()) {
        DCHexSortScrew& screw = *hole->currentScrew;
        if (!emptied.Wants(screw)) continue;
        // No RemoveCompletion is needed, since HolesNotDone leaves out screws that were counted.
        hole->RemoveScrew();
        screw.baseScrew->PullOut();
        return Move(screw, *hole, emptied, QueueType::Sequence);
    }
    Log::Error("Show Pop up No More");
}
