/*
 * Collects the pieces that reach the trigger volumes in falledChains, and ends the level as won
 * once every piece in the board's AllChains is among them. The volumes belong to a level but
 * report to the one lasting instance, which must exist before they are added. Each command that
 * starts saves a snapshot of the list, and an undo brings the latest one back. A new level empties
 * both.
 */
#include "board/world/FallBackPlane.h"

#include <algorithm>

#include "board/BoardEvents.h"
#include "board/commands/Commands.h"
#include "board/level/BoardMetrics.h"
#include "board/level/LevelData.h"
#include "board/look/Effects.h"
#include "board/physics/PieceMotion.h"
#include "board/physics/PieceTuning.h"
#include "board/world/WorldAPI.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/sound/SoundManager.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/ParticleSystem.h"

namespace {

using PieceTuning::kPlaneDistance;

// It grows with the level's zoom.
constexpr float kSplashReach = 1.9f;
const Vec2 kVolumeSize{200, 40};

// Empty while a level loads, and on the daily challenge's board.
Ref<WorldAPI> CurrentBoard() {
    const GameManager& game = *GameManager::Instance();
    const Ref<LevelManager> level = game.CurrentLevelManager();
    return level && game.GameMode != GameMode::Daily ? level->worldAPI : nullptr;
}

}  // namespace

void FallBackPlane::AddVolumes(Node& level, float zoom) {
    for (const float side : {-1.0f, 1.0f}) {
        Node& node = level.AddChild("FallVolume");
        // Half the height is added so that the volume's near edge, not its centre, lies on the
        // plane.
        node.SetPosition({0, side * (kPlaneDistance * zoom + kVolumeSize.y / 2), 0});
        Collider2D& volume = node.Add<BoxCollider2D>(kVolumeSize);
        volume.SetTrigger(true).SetContactMask(PhysicHelper::GetChainMask());
        // Stay rather than enter, because CountFall may turn a piece down at first contact and has
        // to see it again once it is loose and clear of the panel.
        volume.OnTriggerStay.Add(Instance().Get(), &FallBackPlane::CountFall);
    }
}

void FallBackPlane::AddVolume3D(Node& level) {
    Node& node = level.AddChild("FallVolume");
    node.SetPosition({0, -kPlaneDistance - kVolumeSize.y / 2, 0});
    Collider& volume = node.Add<BoxCollider>(Vec3(kVolumeSize, kVolumeSize.x));
    volume.SetTrigger(true).SetContactMask(PhysicHelper::GetChainMask());
    // Enter is enough here, since CountFall3D has no test that a piece could fail now and pass
    // later.
    volume.OnTriggerEnter.Add(Instance().Get(), &FallBackPlane::CountFall3D);
}

void FallBackPlane::Build() {
    m_particle = look::AddEffect(GetNode().AddChild("Splash"), look::Effect::Splash);
}

void FallBackPlane::Start() {
    EventBroker& broker = *EventBroker::Instance();
    broker.OnRemoveChain.Add(this, &FallBackPlane::CheckEndgameWin);
    broker.OnStartInvokeCommand.Add(this, &FallBackPlane::CommandHandler);
    broker.OnActivateBooster.Add(this, &FallBackPlane::UndoChainHandler);
    broker.OnLoadNewLevel.Add(this, &FallBackPlane::Clear);
}

bool FallBackPlane::HasFallen(const Ref<Node>& piece) const {
    return std::ranges::find(falledChains, piece) != falledChains.end();
}

void FallBackPlane::CountFall(Collider2D& part) {
    Node* piece = PhysicHelper::PieceOf(part.GetNode());
    const Ref<WorldAPI> board = CurrentBoard();
    // Several parts of one piece report, frame after frame, so HasFallen is what makes the piece
    // count once.
    if (!piece || !board || HasFallen(piece)) return;
    // A long piece can reach the plane while it still hangs on a screw, or leans on one.
    const Vec2 where = part.Body().Position();
    const float zoom = board->level->zoom;
    if (piece->Get<PieceMotion>()->IsPinned() || std::abs(where.y) < zoom * BoardMetrics::kPanelSize.y / 2) return;
    // The piece must be listed before CheckEndgameWin runs, or the last one to fall would not
    // complete the win.
    falledChains.push_back(piece);
    EventBroker::Instance()->EmitDynamicEvent(BoardEvents::kPieceFell);
    std::erase(board->AllAvailableChains, piece);
    CheckEndgameWin();
    // Asked after the win check, so the piece that decides the level makes no splash.
    if (LevelManager::Instance()->Result() == LevelResult::NotDecided) Splash(where, zoom);
}

void FallBackPlane::CountFall3D(Collider& part) {
    Node* piece = PhysicHelper::PieceOf(part.GetNode());
    const Ref<WorldAPI> board = CurrentBoard();
    if (!piece || !board || HasFallen(piece)) return;
    falledChains.push_back(piece);
    std::erase(board->AllAvailableChains, piece);
    CheckEndgameWin();
}

void FallBackPlane::Splash(Vec2 where, float zoom) {
    SoundManager::Instance()->PlayFallSuccessSound();
    // Pieces that float out above get the sound but no effect, which sits on the lower plane.
    if (where.y > 0) return;
    Node& splash = m_particle->GetNode();
    // At zoom 2 the reach is 3.8, so a piece that falls at x = 5 splashes at 3.8.
    const float x = std::clamp(where.x, -kSplashReach * zoom, kSplashReach * zoom);
    splash.SetPosition({x, -kPlaneDistance * zoom, BoardMetrics::kSpecialDepth});
    splash.SetLocalScale(zoom);
    m_particle->Play();
}

// A piece that a booster removed while it fell is in falledChains, but no longer counts.
void FallBackPlane::CheckEndgameWin() {
    const Ref<WorldAPI> board = CurrentBoard();
    // Compares piece by piece, not by counts, as the two lists can hold different pieces. An empty
    // AllChains passes, so removing the last piece also wins.
    if (board && std::ranges::all_of(board->AllChains, [this](const auto& piece) { return HasFallen(piece); }))
        LevelManager::Instance()->EndGame(LevelResult::Win);
}

void FallBackPlane::CommandHandler(std::shared_ptr<ICommand> cmd) {
    if (dynamic_cast<RemoveCommand*>(cmd.get())) {
        falledChainStack.clear();  // nothing before a removal can be undone
    } else {
        // The copy shows the state before the command. If A falls after the first move and B after
        // the second, the snapshots are {} and {A}, and one undo gives {A} again.
        falledChainStack.push_back(falledChains);
    }
}

void FallBackPlane::UndoChainHandler(Booster booster) {
    const Ref<WorldAPI> board = CurrentBoard();
    if ((booster != Booster::Undo && booster != Booster::Undo_Gold) || falledChainStack.empty() || !board) return;
    // The list goes back at once, but AllAvailableChains only after the undo's delay. The delayed
    // call reads falledChains as it is by then, so a second quick undo is taken into account.
    falledChains = std::move(falledChainStack.back());
    falledChainStack.pop_back();
    Tweens::DelayedCall(board, BoardMetrics::kUndoSeconds, [this, board] {
        // Rebuilt from AllChains, so pieces that a booster took off the board do not come back.
        board->AllAvailableChains = board->AllChains;
        std::erase_if(board->AllAvailableChains, [this](const auto& piece) { return HasFallen(piece); });
    }).OwnedBy(this);
}

// Snapshots go together with the list, or an undo in the new level could bring back pieces of the
// old one.
void FallBackPlane::Clear() {
    falledChains.clear();
    falledChainStack.clear();
    // The bus has just dropped every revive listener.
    EventBroker::Instance()->OnReviveLevel.Add(this, &FallBackPlane::CheckEndgameWin);
}
