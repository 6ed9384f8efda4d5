/*
 * Lets the player carry the lower part of a chain to another chain. A press detaches a link, drags
 * update a target that the physics step follows, and a release starts a routine that snaps the
 * link to its new neighbour, joins them and updates the decks. currentLink stays set from the
 * press to the end of the routine, and isLock covers the routine, so a second finger can neither
 * take nor release a link meanwhile.
 */
#include "minigames/chain_sort/TouchChainInteractor.h"

#include "core/VectorUlti.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/sound/SoundManager.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "minigames/chain_sort/ChainSortController.h"
#include "platform/Log.h"

namespace {

// In world units per second.
constexpr float kDragSpeed = 6;
constexpr int kSnapFrames = 6;
// At 60 frames a second each frame closes a quarter of the gap, so six leave about 18% of it.
constexpr float kSnapRate = 15;

}  // namespace

void TouchChainInteractor::Build() {
    // Invisible, but needed as the surface that receives the pointer.
    GetNode().Add<Image>(Color::Clear()).SetRaycastTarget(true);
}

void TouchChainInteractor::Start() {
    gameFSM = &GameManager::Instance()->GameStateController();
    camera = Camera::Main();
    EventBroker::Instance()->OnLoadNewLevel.Add(this, &TouchChainInteractor::OnLoadLevel);
}

bool TouchChainInteractor::EnterPlay() {
    // A touch may come before Start has set the state machine.
    if (!gameFSM) return false;
    // The first touch is what starts the game. The state is read again afterwards, so that touches
    // after the end are refused.
    if (gameFSM->CurrentGameState() == GameState::LOBBY) gameFSM->ChangeState(GameState::IN_GAME);
    return gameFSM->CurrentGameState() == GameState::IN_GAME;
}

void TouchChainInteractor::OnPointerDown(const PointerEvent& event) {
    if (!EnterPlay() || currentLink) return;
    currentLink = ChainSortController::Instance()->GetInteractLink();
    // Happens when no chain has a link left below its anchor.
    if (!currentLink) {
        InvalidInteraction();
        return;
    }
    Log::Info("Holding {}", currentLink->Path());
    // While held, the link obeys only the velocity given to it, is free of the link above, and
    // does not push others aside.
    currentLink->Get<Rigidbody2D>()->SetKinematic(true);
    currentLink->Get<HingeJoint2D>()->SetConnectedBody(nullptr);
    currentLink->Get<Collider2D>()->SetTrigger(true);
    // The link's depth from the camera, which Aim needs to turn a screen point into a world point.
    // A link at z 0 and a camera at -10 give 10.
    offset = currentLink->Position().z - camera->GetNode().Position().z;
    SoundManager::Instance()->PlayChainHitSound();
    // Sets the target at once, or the next physics step would head for that of the previous drag.
    Aim(event.position);
}

void TouchChainInteractor::OnDrag(const PointerEvent& event) {
    if (EnterPlay() && currentLink) Aim(event.position);
}

void TouchChainInteractor::Aim(Vec2 pointer) {
    const float lifted = pointer.y + ChainSortController::OFFSET();
    target = camera->ScreenToWorldPoint(VectorUlti::Set(Vec3(pointer, 0), {}, lifted, offset));
}

// Moved by its velocity and not placed, the link swings the chain below it.
void TouchChainInteractor::FixedUpdate() {
    if (!currentLink || isLock || gameFSM->CurrentGameState() != GameState::IN_GAME) return;
    Rigidbody2D& body = *currentLink->Get<Rigidbody2D>();
    const Vec3 position(body.Position(), target.z);
    // The step is capped at the drag speed but does not overshoot: with steps of 0.02 s, a target
    // 0.05 away gives 2.5 units per second, and a far one gives 6.
    body.SetVelocity((MoveTowards(position, target, kDragSpeed * Time::Delta()) - position) / Time::Delta());
    body.WakeUp();
}

void TouchChainInteractor::OnPointerUp(const PointerEvent&) {
    if (!currentLink || isLock) return;
    ChainSortController& controller = *ChainSortController::Instance();
    Ref<Node> connectLink = controller.GetConnectedLink(*currentLink);
    // With no chain to take it, the link returns to the one it hung from. That exists because a
    // junction is never the anchor.
    if (!connectLink)
        connectLink = *std::prev(std::ranges::find(controller.FindDeck(*currentLink)->Nodes, currentLink));
    StartRoutine(SwitchToNewDeck(connectLink));
}

Routine TouchChainInteractor::SwitchToNewDeck(Ref<Node> connectLink) {
    isLock = true;
    const Ref<Rigidbody2D> body = currentLink->Get<Rigidbody2D>();
    // A kinematic body keeps its last velocity, which would carry it on during the snap.
    body->SetVelocity({0, 0});
    for (int frame = 0; frame < kSnapFrames; ++frame) {
        body->Place(Lerp(body->Position(), Vec2(connectLink->Position()), Time::Delta() * kSnapRate), body->Angle());
        co_await NextFrame();
    }
    // Joined before the body becomes dynamic again, so that the link does not drop in between. An
    // anchor serves as well, as it has a static body.
    currentLink->Get<HingeJoint2D>()->SetConnectedBody(connectLink->Get<Rigidbody2D>());
    body->SetKinematic(false);

    ChainSortController& controller = *ChainSortController::Instance();
    controller.SwitchToNewDeck(*currentLink, *connectLink);
    // Checked only after the lists have changed, as sorting is judged from them.
    if (controller.IsComplete()) LevelManager::Instance()->EndGame(LevelResult::Win);
    currentLink->Get<Collider2D>()->SetTrigger(false);
    // Released last, since the lines above still use it. From here a new press is accepted.
    currentLink = nullptr;
    isLock = false;
}

void TouchChainInteractor::InvalidInteraction() {
    SoundManager::Instance()->PlayInvalidSound();
}
