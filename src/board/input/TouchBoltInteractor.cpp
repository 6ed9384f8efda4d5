/*
 * An accepted tap is resolved to a node on the board, and the node's tag decides what happens. A
 * tap on a bolt lifts it and remembers it with its hole; a tap on a free hole then turns the pair
 * into a MoveCommand for CommandStack, which does the actual moving. Tapping the lifted bolt or
 * empty space puts it back, and a tap on a cover opens a booster popup. Bolt and hole are state
 * shared between taps, with a delayed reset that must be cancelled before a new choice is made.
 */
#include "board/input/TouchBoltInteractor.h"

#include "board/BoardEvents.h"
#include "board/boosters/BoosterPopups.h"
#include "board/commands/CommandStack.h"
#include "board/commands/Commands.h"
#include "board/input/PlayerController.h"
#include "board/look/Effects.h"
#include "board/physics/IPhysicMechanic.h"
#include "board/physics/PhysicHelper.h"
#include "board/pieces/Screw.h"
#include "board/world/BlackBoardAPI.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/sound/SoundManager.h"
#include "engine/math/Polygon.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "monetisation/analytics/Analytics.h"
#include "platform/Log.h"
#include "ui/shell/UiController.h"

namespace {

// A hit on one of these layers ends the search, but a node whose tag is not bolt, hole or mask
// just gets the invalid sound.
constexpr LayerMask kTappable = MaskOf(BoardLayer::Bolt) | MaskOf(BoardLayer::Hole) | MaskOf(BoardLayer::Mask) |
                                MaskOf(BoardLayer::Lock) | MaskOf(BoardLayer::SpecialScrew);
constexpr float kProbeLength = 1000;
constexpr float kForgetSeconds = 0.2f;

IPhysicMechanic& Physics() {
    return *LevelManager::Instance()->physicMechanics;
}

}  // namespace

void TouchBoltInteractor::Build() {
    FXTouchRectTransform = GetNode().AddChild("FXTouch");
    FXTouch = look::AddEffect(*FXTouchRectTransform, look::Effect::Touch);
}

void TouchBoltInteractor::Start() {
    // The undone move may be the lifted bolt's own, and would leave currentHole behind.
    EventBroker::Instance()->OnUndoCommand.Add(this, [this](const std::shared_ptr<MoveCommand>&) {
        if (currentBolt) PutBack();
    });
}

bool TouchBoltInteractor::AcceptsTaps() {
    GameManager& game = *GameManager::Instance();
    if (!game.CurrentLevelManager()) return false;
    // The state is read again below, so the tap that leaves the lobby can also act on the board.
    if (game.CurrentGameState() == GameState::LOBBY) game.GameStateController().ChangeState(GameState::IN_GAME);
    return game.CurrentGameState() == GameState::IN_GAME;
}

void TouchBoltInteractor::OnPointerDown(const PointerEvent&) {
    if (!AcceptsTaps()) return;
    PlayTouchFX();
    // Holes and pieces are not where they will be until the pieces have flown back.
    if (PlayerController::Instance()->IsRewinding()) return InvalidInteraction();

    Ref<Node> hit;
    // With a bolt lifted, a miss counts as letting go of it and not as a mistake.
    if (!CustomRaycast(hit)) return currentBolt ? PutBack() : InvalidInteraction();
    if (hit->Tag() == BoardTag::kBolt) return TapBolt(*hit->Get<Screw>());
    if (hit->Tag() == BoardTag::kHole) return TapHole(*hit);
    if (hit->Tag() == BoardTag::kMask) return TapCover(*hit);
    InvalidInteraction();
}

bool TouchBoltInteractor::CustomRaycast(Ref<Node>& hit) const {
    const auto probe = [&](Vec2 offset) {
        const Ray ray = Camera::Main()->ScreenPointToRay(Input::Position() + offset);
        return Physics().Raycast(ray, hit, kProbeLength, kTappable);
    };
    if (probe({0, 0})) return true;
    // Six probes, 10 pixels out, at 0, 60, 120, 180, 240 and 300 degrees; the first hit wins. The
    // exact point was tried before them, so a neighbour cannot take a precise tap.
    for (int i = 0; i < RAYCAST_NUMBER; ++i)
        if (probe(Polygon::Rotated({SENSITIVITY, 0}, 360.f / RAYCAST_NUMBER * i))) return true;
    return false;
}

void TouchBoltInteractor::PlayTouchFX() {
    FXTouchRectTransform->SetAnchoredPosition(Canvas::FromScreen(Input::Position()));
    FXTouch->Play();
}

void TouchBoltInteractor::TapBolt(Screw& screw) {
    // No bolt is lifted while a command of the sequence still runs.
    if (!currentBolt) return CommandStack::Instance()->IsBusy() ? InvalidInteraction() : SelectScrew(screw);
    // Compared before PutBack, which clears currentBolt.
    const bool isAnother = currentBolt != &screw;
    PutBack();
    if (isAnother) SelectScrew(screw);
}

void TouchBoltInteractor::TapHole(Node& hole) {
    // With no bolt to receive, the tap passes without the invalid sound.
    if (!currentBolt) return;
    const bool canTake = Physics().CheckHole(hole.Position()) && !PhysicHelper::IsRingPassing(hole.Position());
    // The lifted bolt still fills its own hole as far as the physics can tell.
    if (currentHole == &hole || canTake) {
        SelectHole(hole);
    } else {
        InvalidInteraction();
    }
}

void TouchBoltInteractor::TapCover(Node& cover) {
    BlackBoardAPI& notes = *BlackBoardAPI::Instance();
    // The tapped cover is noted before the popup opens, so that it can be looked up on the
    // blackboard from then on.
    notes.Blackboard()[notes.GetPropertyName(BlackBoardAPI::kMask)] = cover;
    const bool isCampaign = GameManager::Instance()->GameMode == GameMode::Campain;
    const Booster booster = isCampaign ? Booster::AddHole : Booster::AddHole_Gold;
    UiController& ui = *GameManager::Instance()->uiController;
    ui.PopupBooster->Init(booster);
    Analytics::LogEventTabButton("booster_" + EnumName(booster));
    ui.OpenPopupBooster();
}

void TouchBoltInteractor::SelectScrew(Screw& screw) {
    Log::Info("Select {}", screw.GetNode().Name());
    // A bolt set back into its own hole is forgotten 0.2 seconds later; left running, that call
    // would drop the bolt chosen here.
    forgetting_.Kill();
    currentBolt = screw;
    if (Node* hole = screw.FindHole()) {
        currentHole = hole;
    } else {
        Log::Error("Level is not right! This screw not filled in a hole");
    }
    screw.PullOut();
    EventBroker::Instance()->EmitTutorialActionPullOut(screw);
    EventBroker::Instance()->EmitRemoveHintFromScrew(screw);
}

void TouchBoltInteractor::SelectHole(Node& hole) {
    // Copied, as forget clears currentHole before the last event needs it.
    const Ref<Node> previous = currentHole;
    const auto forget = [this] {
        currentBolt = nullptr;
        currentHole = nullptr;
    };
    forgetting_.Kill();
    // Back into its own hole: no command is pushed, so the undo history gains nothing.
    if (previous == &hole) {
        currentBolt->PushIn();
        SoundManager::Instance()->PlayScrewInSound();
        forgetting_ = Tweens::DelayedCall(this, kForgetSeconds, forget);
    } else {
        const auto move = std::make_shared<MoveCommand>(currentBolt, previous, hole);
        // The command holds the bolt and both holes itself, so the selection can be forgotten
        // before the move has run.
        CommandStack::Instance()->PushCommand(move, QueueType::Sequence);
        // Sent before forget, while currentBolt still refers to the bolt.
        EventBroker::Instance()->EmitOnScrewOut(currentBolt);
        forget();
    }
    EventBroker::Instance()->EmitTutorialActionPullIn(previous, hole);
}

void TouchBoltInteractor::PutBack() {
    // Needs a lifted bolt. The member is cleared first, so listeners to the event below find none
    // lifted.
    const Ref<Screw> bolt = std::exchange(currentBolt, nullptr);
    bolt->PushIn();
    EventBroker::Instance()->EmitDynamicEvent(BoardEvents::kScrewPutBack, bolt->GetNode().Position());
    SoundManager::Instance()->PlayScrewInSound();
}

void TouchBoltInteractor::InvalidInteraction() {
    SoundManager::Instance()->PlayInvalidSound();
}
