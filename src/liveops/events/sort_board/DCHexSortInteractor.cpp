/*
 * Turns each tap into one step of lifting a screw and setting it down. A first tap lifts a screw;
 * the next moves it to a free hole, puts it back, or puts it back and lifts another. Between taps
 * currentScrew and currentHole hold the state, and they are set and cleared together. Lifting a
 * rightly placed screw takes it off the board's count, and both ways of setting one down go
 * through the manager's Seat, which can count it again.
 */
#include "liveops/events/sort_board/DCHexSortInteractor.h"

#include "board/boosters/BoosterPopups.h"
#include "board/input/TouchBoltInteractor.h"
#include "board/physics/IPhysicMechanic.h"
#include "board/physics/PhysicHelper.h"
#include "board/pieces/Screw.h"
#include "board/world/BlackBoardAPI.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/sound/SoundManager.h"
#include "engine/render/Camera.h"
#include "liveops/events/sort_board/DCHexSortManager.h"
#include "liveops/events/sort_board/DCHexSortPieces.h"
#include "platform/Log.h"
#include "ui/shell/UiController.h"

namespace {

constexpr LayerMask kTappable =
    MaskOf(BoardLayer::Bolt) | MaskOf(BoardLayer::Hole) | MaskOf(BoardLayer::Mask) | MaskOf(BoardLayer::Lock);
constexpr float kProbeLength = 1000;

// Also in the gap between a move and the light bulb's answer, whose screw is already spoken for.
bool IsAMoveUnderWay() {
    return CommandStack::Instance()->CommandCount() > 0;
}

}  // namespace

void DCHexSortInteractor::OnPointerDown(const PointerEvent& event) {
    if (!TouchBoltInteractor::AcceptsTaps()) return;
    const Ray ray = Camera::Main()->ScreenPointToRay(event.position);
    Ref<Node> hit;
    // A tap on nothing is a way to let go of the lifted screw, and an invalid one if there is
    // none.
    if (!LevelManager::Instance()->physicMechanics->Raycast(ray, hit, kProbeLength, kTappable))
        return currentScrew ? PutBack() : InvalidInteraction();
    if (hit->Tag() == BoardTag::kBolt) return TapScrew(*hit->Get<DCHexSortScrew>());
    if (hit->Tag() == BoardTag::kHole) return TapHole(*hit->Get<DCHexSortHole>());
    if (hit->Tag() == BoardTag::kMask) return TapCover(*hit);
    InvalidInteraction();
}

void DCHexSortInteractor::TapScrew(DCHexSortScrew& screw) {
    if (!currentScrew) return IsAMoveUnderWay() ? InvalidInteraction() : SelectScrew(screw);
    // Compared before PutBack, which clears currentScrew. Afterwards each screw would seem to be
    // another, and a tap on the lifted one would lift it again.
    const bool isAnother = currentScrew != &screw;
    PutBack();
    if (isAnother) SelectScrew(screw);
}

void DCHexSortInteractor::TapHole(DCHexSortHole& hole) {
    if (!currentScrew) return;
    // The lifted screw still fills its own hole as far as the physics can tell.
    const bool isFree =
        currentHole == &hole || LevelManager::Instance()->physicMechanics->CheckHole(hole.GetNode().Position());
    return isFree ? SelectHole(hole) : InvalidInteraction();
}

void DCHexSortInteractor::TapCover(Node& cover) {
    BlackBoardAPI& notes = *BlackBoardAPI::Instance();
    // Noted before the popup opens, so that the cover can be looked up while it is showing.
    notes.Blackboard()[notes.GetPropertyName(BlackBoardAPI::kMask)] = cover;
    UiController& ui = *GameManager::Instance()->uiController;
    ui.PopupBooster->Init(Booster::AddHole);
    ui.OpenPopupBooster();
}

void DCHexSortInteractor::SelectScrew(DCHexSortScrew& screw) {
    const Node* hole = screw.baseScrew->FindHole();
    // Nothing has been changed yet, so a screw without a hole leaves the hand empty.
    if (!hole) return Log::Error("Level is not right! This screw not filled in a hole");
    currentScrew = screw;
    currentHole = hole->Get<DCHexSortHole>();
    // Asked while the screw is still in its hole. Without this, putting it back would count it a
    // second time.
    if (currentHole->Wants(screw)) DCHexSortManager::Instance()->RemoveCompletion();
    screw.baseScrew->PullOut();
    currentHole->RemoveScrew();
}

void DCHexSortInteractor::SelectHole(DCHexSortHole& hole) {
    // Setting a screw back is no move, so no command is pushed for it.
    if (currentHole == &hole) return PutBack();
    DCHexSortManager& board = *DCHexSortManager::Instance();
    DCHexSortScrew& screw = *std::exchange(currentScrew, nullptr);
    DCHexSortHole& from = *std::exchange(currentHole, nullptr);
    board.Move(screw, from, hole, QueueType::Sequence);
    // The bulb answers a screw that went from a wrong hole to a right one. Red from a blue hole to
    // a red one frees the blue hole for it; red between two red holes does not.
    if (hole.Wants(screw) && !from.Wants(screw)) board.ActiveLightblub(from);
}

// The screw is forgotten at once: were it still in hand, the next tap would count it again.
void DCHexSortInteractor::PutBack() {
    DCHexSortScrew& screw = *std::exchange(currentScrew, nullptr);
    DCHexSortManager::Instance()->Seat(screw, *std::exchange(currentHole, nullptr));
    screw.baseScrew->PushIn();
    SoundManager::Instance()->PlayScrewInSound();
}

void DCHexSortInteractor::InvalidInteraction() {
    SoundManager::Instance()->PlayInvalidSound();
}
