/*
 * Lets the player pick a target for the hammer or the screwdriver. Switching a selector on hides
 * the HUD and, on the first use, points a hand at an example; a tap is then cast as a ray against
 * the tool's layers. The subclass's Use plays the tool and removes the target after a delay, and
 * must end in Finish, which resumes the game and brings the HUD back. From an accepted tap until
 * then isLock keeps further taps out.
 */
#include "board/boosters/Selectors.h"

#include "board/BoardEvents.h"
#include "board/boosters/BoosterLook.h"
#include "board/boosters/CanvasButtonBooster.h"
#include "board/input/TouchBoltInteractor.h"
#include "board/physics/IPhysicMechanic.h"
#include "board/pieces/Screw.h"
#include "board/pieces/Skins.h"
#include "board/specials/Tools.h"
#include "board/world/WorldAPI.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/scene/PrefabStorage.h"
#include "core/scene/SimplePool.h"
#include "core/sound/SoundManager.h"
#include "core/sound/VibrationUti.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "ui/hud/UILevelInfo.h"
#include "ui/shell/UiController.h"

namespace {

constexpr float kProbeLength = 1000;
constexpr float kStrikeSeconds = 0.75f;
constexpr float kGripSeconds = 0.6f;
constexpr float kUnscrewSeconds = 1;
constexpr float kScrewdriverLift = 0.5f;
constexpr int kVibrationMs = 90;

// Converts a tap to a point at the target's depth, since a screen point alone fixes only a ray.
// With the camera at z = -10 and the target at 0 the depth is 10; a lift of 0.5 makes it 9.5, just
// in front of the target.
Vec3 WorldPointAt(Vec2 screenPoint, const Node& target, float lift = 0) {
    const Camera& camera = *Camera::Main();
    const float depth = std::abs(target.Position().z - camera.GetNode().Position().z);
    return camera.ScreenToWorldPoint({screenPoint, depth - lift});
}

Vec2 CanvasPointOf(Vec3 worldPosition) {
    return Canvas::FromScreen(Camera::Main()->WorldToScreenPoint(worldPosition));
}

}  // namespace

void ToolSelector::Build() {
    const kit::Box screen(*this);
    auto prompt = screen.Card({880, 170}, kit::Cream).Bottom(295).PopIn();
    prompt.Icon(BoosterLook::Icon(tool_.booster), 130).Left(105, 6).Wiggle();
    prompt.Label(tool_.promptKey, {.size = 48, .width = 640, .lines = 2}).At(70, 6);
    handRectTransform = BoosterLook::Hand(screen);
}

void ToolSelector::OnCreate() {
    // The board moves on while the tool waits, so the last piece may fall by itself.
    EventBroker::Instance()->OnExitIngameState.Add(this, [this] {
        // Once a target is taken, the tool's own delayed call ends in Finish, which leaves.
        // Leaving here as well would resume the game twice.
        if (ActiveSelf() && !isLock) Leave();
    });
}

void ToolSelector::OnEnable() {
    isLock = false;
    const GameManager& game = *GameManager::Instance();
    game.uiController->CanvasButtonBooster->SetActive(false);
    game.uiController->PauseButton->SetActive(false);
    game.uiController->LevelInfoDisplay->Show(false);

    handRectTransform->SetActive(false);
    // The example is for the first use only, and needs a loaded level to choose from.
    if (WasUsed() || !game.CurrentLevelManager()) return;
    if (const auto target = ExampleTarget(*game.CurrentLevelManager()->worldAPI)) ShowTuts(*target);
}

void ToolSelector::ShowTuts(Vec3 worldPosition) {
    // The hand's centre goes below the target by the tool's own drop. Showing it is what marks the
    // tool as used, whether or not a target is then tapped.
    handRectTransform->SetAnchoredPosition(CanvasPointOf(worldPosition) - Vec2(0, tool_.handDrop));
    handRectTransform->SetActive(true);
    MarkUsed();
}

void ToolSelector::OnPointerDown(const PointerEvent& event) {
    if (isLock || !TouchBoltInteractor::AcceptsTaps()) return;

    Ref<Node> hit;
    const Ray ray = Camera::Main()->ScreenPointToRay(event.position);
    if (!LevelManager::Instance()->physicMechanics->Raycast(ray, hit, kProbeLength, tool_.targets)) return;
    // A refused hit leaves the lock open and the hand in place, so the player can simply tap
    // again.
    isLock = Use(*hit, event.position);
    if (isLock) handRectTransform->SetActive(false);
}

void ToolSelector::Leave() {
    SetActive(false);
    GameManager::Instance()->Resume();
}

void ToolSelector::Finish() {
    // Leaving resumes the game first, so the state tested below is the one after the tool has done
    // its work.
    Leave();
    VibrationUti::Vibrate(kVibrationMs);
    const GameManager& game = *GameManager::Instance();
    // The tool may have won the level.
    if (game.CurrentGameState() != GameState::IN_GAME) return;
    game.uiController->CanvasButtonBooster->ShowIfPlaying();
    game.uiController->PauseButton->SetActive(true);
    game.uiController->LevelInfoDisplay->Show(true);
}

ChainSelector::ChainSelector()
    : ToolSelector({Booster::BreakOff, "Selector/BreakOff", 60, PhysicHelper::GetLinkMask()}) {}

bool ChainSelector::GetUseChainSelector() {
    return Prefs::GetBool("ChainSelectorUsed");
}

void ChainSelector::SetUseChainSelector() {
    Prefs::SetBool("ChainSelectorUsed", true);
}

std::optional<Vec3> ChainSelector::ExampleTarget(const WorldAPI& board) const {
    std::vector<Vec3> bars;
    // Pieces without a bar skin are passed over, so the example is a bar even where chains could
    // be struck too. With no bar on the board, no hand is shown and the tool stays unmarked.
    for (const auto& piece : board.AllAvailableChains)
        if (const auto* skin = piece->Get<BarSkin>()) bars.push_back(skin->bar->GetNode().Position());
    if (bars.empty()) return std::nullopt;
    const Vec3 position = Random::Pick(bars);
    Log::Info("Pos {} {}", position.x, position.y);
    return position;
}

bool ChainSelector::Use(Node& hit, Vec2 screenPoint) {
    const Ref<Node> piece = PhysicHelper::PieceOf(hit);
    SimplePool::Spawn(PrefabStorage::Instance()->Hammer, WorldPointAt(screenPoint, hit));
    EventBroker::Instance()->EmitRemoveChainEvent();
    // The piece may go by itself before the blow lands, so it is tested again then. Finish stands
    // outside that test: skipping it would leave the game paused and the HUD hidden. The board is
    // captured at the tap, so the blow lands on the board that was struck.
    Tweens::DelayedCall(this, kStrikeSeconds, [this, piece, board = LevelManager::Instance()->worldAPI] {
        if (piece) {
            board->RemoveBarChain(*piece, true);
            SoundManager& sound = *SoundManager::Instance();
            piece->Tag() == BoardTag::kBar ? sound.PlayBreakBarSound() : sound.PlayBreakChainSound();
        }
        Finish();
    });
    return true;
}

BoltSelector::BoltSelector() : ToolSelector({Booster::RemovePin, "Selector/Unscrew", 50, MaskOf(BoardLayer::Bolt)}) {}

bool BoltSelector::GetUseBoltSelector() {
    return Prefs::GetBool("BoltSelectorUsed");
}

void BoltSelector::SetUseBoltSelector() {
    Prefs::SetBool("BoltSelectorUsed", true);
}

void BoltSelector::Build() {
    // The base builds the prompt and the hand; the effect gets a node of its own, which
    // PlayTouchFX moves to each screw.
    ToolSelector::Build();
    FXTouchRectTransform = GetNode().AddChild("FXTouch");
    FXTouch = look::AddEffect(*FXTouchRectTransform, look::Effect::Touch);
}

std::optional<Vec3> BoltSelector::ExampleTarget(const WorldAPI& board) const {
    // Random::Pick is given a list with at least one pin.
    if (board.AllPins.empty()) return std::nullopt;
    return Random::Pick(board.AllPins)->Position();
}

bool BoltSelector::Use(Node& hit, Vec2 screenPoint) {
    // The stand-ins that keep two holes clear during a move are on the same layer.
    const Ref<Screw> screw = hit.Get<Screw>();
    // Refused before anything is spawned or announced, so such a tap costs nothing.
    if (!screw) return false;
    const Vec3 point = WorldPointAt(screenPoint, hit, kScrewdriverLift);
    SimplePool::Spawn<Nimbrel::Screw::Mechanics::Screwdrivers>(PrefabStorage::Instance()->Screwdrivers, point)
        .SetOut(point.x <= 0);
    EventBroker::Instance()->EmitRemoveBoltEvent();
    // Runs at 0.6 s and loosens the screw; the removal follows at 1 s. This step uses the screw
    // without testing it and is therefore tied to it.
    Tweens::DelayedCall(this, kGripSeconds, [this, screw] {
        EventBroker::Instance()->EmitDynamicEvent(BoardEvents::kScrewBrokenOff, screw->GetNode().Position());
        screw->PullWithScrewdriver();
        PlayTouchFX(screw->GetNode());
    }).OwnedBy(screw);
    // Tied to the selector and not to the screw, so Finish is still reached when the screw has
    // gone in the meantime.
    Tweens::DelayedCall(this, kUnscrewSeconds, [this, screw, board = LevelManager::Instance()->worldAPI] {
        if (screw) board->RemoveBolt(screw->GetNode());
        Finish();
    });
    return true;
}

void BoltSelector::PlayTouchFX(const Node& screw) {
    // The effect lives on the canvas while the screw is in the world, so its position is converted
    // first.
    FXTouchRectTransform->SetAnchoredPosition(CanvasPointOf(screw.Position()));
    FXTouch->Play();
}
