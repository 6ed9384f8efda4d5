/*
 * Obstacles on the board, driven by broker events and, for ice, by hits. The countdown, the ice
 * and the switch lock block with a collider on their own layer; opening one disables the collider
 * and announces it, and the parts then drop and are hidden. The weak screw works the other way
 * round: its blocker comes on when its bolt has no moves left. Events that carry a point reach
 * every obstacle, and IsNear picks the one that is meant.
 */
#include "board/specials/SpecialScrews.h"

#include <algorithm>

#include "board/BoardEvents.h"
#include "board/commands/Commands.h"
#include "board/level/BoardMetrics.h"
#include "board/look/Effects.h"
#include "board/look/SpecialLooks.h"
#include "board/physics/PhysicHelper.h"
#include "board/pieces/Screw.h"
#include "core/events/EventBroker.h"
#include "core/sound/SoundData.h"
#include "core/sound/SoundManager.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/Random.h"

namespace {

// The square of about 0.41 units, the greatest distance at which a point still belongs to an
// obstacle.
constexpr float kNearSquared = 0.17f;
constexpr float kUndoPauseSeconds = 0.5f;
constexpr float kUnlockSeconds = 0.5f;
// What has dropped off is hidden after this long.
constexpr float kDropSeconds = 1;
// Of the force that would stop the piece within one step.
constexpr float kHardHitSquared = 1000;
constexpr float kIceScatter = 0.1f;

// Depth is dropped, so objects at different heights above the board still match.
bool IsNear(const Component& special, Vec2 point) {
    const Vec2 offset = Vec2(special.GetNode().Position()) - point;
    return glm::dot(offset, offset) <= kNearSquared;
}

// The empty contact mask lets pieces pass. IceScrew replaces it afterwards, as it has to feel
// their hits.
Collider2D& AddBlocker(Node& node) {
    node.SetLayer(BoardLayer::SpecialScrew);
    return node.Add<CircleCollider2D>(BoardMetrics::kBlockerRadius).SetContactMask(0);
}

void AnnounceOpened() {
    EventBroker::Instance()->EmitDynamicEvent(BoardEvents::kSpecialOpened);
}

void HideAfter(Component& special, float seconds) {
    Tweens::DelayedCall(special, seconds, [&special] { special.SetActive(false); });
}

}  // namespace

// A further undo within the half second restarts the wait, so the pause runs from the latest one.
// Nothing here clears isPause: that is left to `resume`.
void PausedByUndo::PauseFor(Booster booster, Callback<> resume) {
    if (booster != Booster::Undo) return;
    isPause = true;
    resuming_.Kill();
    resuming_ = Tweens::DelayedCall(this, kUndoPauseSeconds, std::move(resume));
}

void CountDownScrew::Build() {
    rigid = GetNode().Add<Rigidbody2D>(BodyType::Kinematic);
    circleCollider = AddBlocker(GetNode());
    animUnlock = GetNode().AddChild("Cap");
    textCountDown = look::DressCountdown(*animUnlock);
}

void CountDownScrew::Start() {
    ShowCount();
    EventBroker::Instance()->OnActivateBooster.Add(this, &CountDownScrew::PauseCountDown);
    EventBroker::Instance()->RegisterDynamicEvent(BoardEvents::kPieceFell, this, &CountDownScrew::CountDown);
    EventBroker::Instance()->RegisterDynamicEvent(BoardEvents::kScrewBrokenOff, this, &CountDownScrew::CountDownAll);
}

void CountDownScrew::ShowCount() {
    Node& label = textCountDown->GetNode();
    // An interrupted punch would leave the label at an odd size, hence the kill and the reset to
    // 1. The kill takes whatever is targeted at this component, so CountDown has to call ShowCount
    // before it schedules the unlocking.
    Tweens::Kill(this);
    label.SetLocalScale(1);
    Tweens::PunchScale(label, Vec3(0.2f), 0.2f).Target(this);
    textCountDown->SetText(std::to_string(countDown));
}

void CountDownScrew::CountDown() {
    // Stopping at zero also keeps the unlocking from being scheduled twice.
    if (countDown <= 0 || isPause) return;
    --countDown;
    ShowCount();
    if (countDown > 0) return;
    look::PlayCountdownUnlock(*animUnlock);
    Tweens::DelayedCall(this, kUnlockSeconds, [this] {
        circleCollider->SetEnabled(false);
        rigid->SetKinematic(false);
        AnnounceOpened();
        HideAfter(*this, 2 * kDropSeconds);
    });
}

// Steps down one by one, so the last step unlocks as usual. The loop has to test isPause too:
// CountDown does nothing while paused, and the loop would never end.
void CountDownScrew::CountDownAll(Vec3 point) {
    if (!IsNear(*this, point)) return;
    while (countDown > 0 && !isPause) CountDown();
}

void IcePiece::Build() {
    using enum look::IceShard;
    rigid = GetNode().Add<Rigidbody2D>(BodyType::Kinematic);
    look::DressIceShard(GetNode(), pieceType == TypePiece::Left    ? Left
                                   : pieceType == TypePiece::Right ? Right
                                                                   : Bottom);
}

void IcePiece::ActivePiece() {
    rigid->SetKinematic(false);
    // Set after the shard has become dynamic, so that it flies off as a free body.
    rigid->SetVelocity(GetVelocity());
}

// With a velocityFly of 2, the left shard starts at (-2, 2) and the right one at (2, 2), while the
// bottom one drops at 1 whatever that value is. The scatter shifts x by up to 0.1.
Vec2 IcePiece::GetVelocity() const {
    const Vec2 scatter{Random::Range(-kIceScatter, kIceScatter), 0};
    if (pieceType == TypePiece::Bottom) return Vec2(0, -1) + scatter;
    return Vec2(pieceType == TypePiece::Left ? -1 : 1, 1) * velocityFly + scatter;
}

void IceScrew::Build() {
    using enum IcePiece::TypePiece;
    circleCollider = AddBlocker(GetNode()).SetTrigger(true).SetContactMask(PhysicHelper::GetLinkMask());
    effectIce = Sounds::kIceBreak;
    circleCollider->OnTriggerEnter.Add(this, &IceScrew::OnHit);
    // Ice that takes fewer hits looks as if it had taken the first ones already.
    const std::array shards{Left, Right, Bottom};
    // Counts back from the end: 2 hits give Right and Bottom. More than 3 would start before the
    // array.
    for (auto shard = shards.end() - hits_; shard != shards.end(); ++shard)
        icePieces.push_back(GetNode().AddChild("IcePiece").Add<IcePiece>(*shard));
}

void IceScrew::Start() {
    EventBroker::Instance()->OnActivateBooster.Add(this, &IceScrew::PauseBreakIce);
    EventBroker::Instance()->RegisterDynamicEvent(BoardEvents::kScrewBrokenOff, this, &IceScrew::BreackOffAll);
}

// Mass times velocity over the step length is a force, and both sides are squared. The root of
// 1000 is about 31.6, so a hit counts once mass times speed reaches 31.6 times the fixed step.
void IceScrew::OnHit(const Contact2D& contact) {
    const Vec2 force = contact.other.Body().Mass() * contact.otherVelocity / Time::kFixedStep;
    if (glm::dot(force, force) >= kHardHitSquared) BreakOff(false);
}

// Throws off one shard, with `index` counting those already gone. When the whole ice breaks at
// once, the effect and the sound are held back until the last shard, so three shards make one
// crash instead of three.
void IceScrew::BreakOff(bool isBreakAll) {
    if (!CanBreak()) return;
    icePieces[index++]->ActivePiece();
    const bool isLast = index == icePieces.size();
    if (!isBreakAll || isLast) {
        look::PlayEffect(*GetNode().Parent(), look::Effect::IceBreak, GetNode().Position());
        SoundManager::Instance()->PlayFxSound(effectIce, 1);
    }
    if (!isLast) return;
    circleCollider->SetEnabled(false);
    AnnounceOpened();
    HideAfter(*this, kDropSeconds);
}

void IceScrew::BreackOffAll(Vec3 point) {
    if (!IsNear(*this, point)) return;
    while (CanBreak()) BreakOff(true);
}

void SwitchLock::Build() {
    rigid = GetNode().Add<Rigidbody2D>(BodyType::Kinematic);
    circleCollider = AddBlocker(GetNode());
    doorsMeshRenderer = GetNode().Add<look::SwitchLockLook>();
}

void SwitchLock::OnCreate() {
    EventBroker::Instance()->RegisterDynamicEvent(BoardEvents::kMoveStarted, this, &SwitchLock::ChangeStatusLock);
    EventBroker::Instance()->RegisterDynamicEvent(BoardEvents::kScrewBrokenOff, this, &SwitchLock::UnLockTrap);
}

// A fill of 0 shows the doors shut and INT_FILL_TRAP shows them open. The collider has to agree
// with isLock from the start.
void SwitchLock::InitPropBlock() {
    SetFill(isLock ? 0 : INT_FILL_TRAP);
    circleCollider->SetEnabled(isLock);
}

// Each move that starts elsewhere flips the lock between shut and open. One that starts here makes
// it drop for good, and isKill shuts out later events.
void SwitchLock::ChangeStatusLock(Vec3 point) {
    if (isKill) return;
    Tweens::Kill(this);
    if (!IsNear(*this, point)) return AnimationFill();
    isKill = true;
    Drop();
}

void SwitchLock::UnLockTrap(Vec3 point) {
    if (isKill || !IsNear(*this, point)) return;
    isKill = true;
    // Comes before the fade and the delayed drop, which have the same target and would be
    // cancelled by it.
    Tweens::Kill(this);
    // A shut lock opens first, which frees the spot and announces it. The drop waits until the
    // doors have had time to open.
    if (isLock) AnimationFill();
    Tweens::DelayedCall(this, durationFade, [this] { Drop(); });
}

void SwitchLock::AnimationFill() {
    isLock = !isLock;
    circleCollider->SetEnabled(isLock);
    if (!isLock) AnnounceOpened();
    // Starts from the current fill, so a flip in the middle of a fade carries on without a jump.
    // The collider has switched already and doesn't wait for the doors.
    Tweens::Float(this, fill_, isLock ? 0 : INT_FILL_TRAP, durationFade, [this](float clamp) {
        SetFill(clamp);
    }).SetEase(Ease::Linear);
}

void SwitchLock::SetFill(float clamp) {
    fill_ = clamp;
    doorsMeshRenderer->SetOpening(clamp / INT_FILL_TRAP);
}

void SwitchLock::Drop() {
    rigid->SetKinematic(false);
    HideAfter(*this, kDropSeconds);
}

WeakScrew::WeakScrew(Screw& screw, int moves) : m_screw(screw), turn(moves) {}

void WeakScrew::Build() {
    m_collider = AddBlocker(GetNode());
    txtTurn = look::DressWeakScrew(GetNode());
}

void WeakScrew::Start() {
    EventBroker::Instance()->OnCompleteCommand.Add(this, &WeakScrew::CompleteCommandHandler);
    EventBroker::Instance()->OnUndoCommand.Add(this, &WeakScrew::UndoCommandHandler);
    // Also sets the blocker to match the starting number of turns.
    UpdateTextTurn();
}

// Counts completed moves of its own bolt and ignores other commands and bolts. The count stops at
// 0.
void WeakScrew::CompleteCommandHandler(std::shared_ptr<ICommand> cmd) {
    const auto* move = dynamic_cast<const MoveCommand*>(cmd.get());
    if (!move || move->bolt != m_screw) return;
    turn = std::max(turn - 1, 0);
    UpdateTextTurn();
}

void WeakScrew::UndoCommandHandler(std::shared_ptr<MoveCommand> move) {
    if (move->bolt != m_screw) return;
    ++turn;
    UpdateTextTurn();
}

// From 2 turns, two moves bring the count to 0 and switch the blocker on; undoing one makes it 1
// and frees the bolt again.
void WeakScrew::UpdateTextTurn() {
    txtTurn->SetText(std::to_string(turn));
    m_collider->SetEnabled(turn == 0);
}
