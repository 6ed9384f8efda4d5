/*
 * Moves a hand between the holes of listHole: first to a screw worth pulling, then to a hole where
 * it can go. Start picks the first target, and from then on the board's events drive the hand. A
 * pulled screw leads to PullOutScrew, and a move, a put-back or a broken screw leads back to
 * PointAtAScrew. When no hole is free, isWait hands the search to Update until one opens.
 * countTurn ends the help, and listHole has to be filled before Start runs.
 */
#include "board/tutorials/TutorialSpecial.h"

#include <algorithm>

#include "board/BoardEvents.h"
#include "board/physics/Physic2DMechanics.h"
#include "board/physics/PhysicHelper.h"
#include "board/pieces/Screw.h"
#include "board/tutorials/TutorialController.h"
#include "core/events/EventBroker.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kPinRadius = 0.095f;
// A squared distance, so two points within about 0.22 units count as the same hole.
constexpr float kSameHoleSquared = 0.05f;

}  // namespace

void AnimationTutorial::Build() {
    spriteIcon = AddHandSprite(GetNode());
}

void AnimationTutorial::SetHand() {
    ResetHand();
    Animation();
}

// Both tweens are killed before the pose is written, because the tap loops forever and would
// overwrite it on its next step. SetHand relies on this to restart the tap without a second loop
// on the same node.
void AnimationTutorial::ResetHand() {
    sequence.Kill();
    targetFade.Kill();
    GetNode().SetLocalPosition(positionStart);
    GetNode().SetLocalEuler(eulerStart);
    spriteIcon->colour.a = 0;
}

void AnimationTutorial::Animation() {
    Node& hand = GetNode();
    // One round lasts 1.3 seconds: 0.4 towards the hole, 0.4 back and a rest of 0.5. Each Join
    // turns the hand during the move appended before it.
    sequence = Tweens::Sequence(this)
                   .Append(Tweens::LocalMove(hand, positionEnd, duration).SetEase(curveStart))
                   .Join(Tweens::LocalRotate(hand, eulerEnd, duration).SetEase(curveEnd))
                   .Append(Tweens::LocalMove(hand, positionStart, duration).SetEase(curveEnd))
                   .Join(Tweens::LocalRotate(hand, eulerStart, duration).SetEase(curveEnd))
                   .AppendInterval(duration + delayLoop)
                   .Loops(Tween::kForever)
                   .Unscaled();
    targetFade =
        Tweens::Float(this, 0.f, 1.f, kFadeSeconds, [this](float alpha) { spriteIcon->colour.a = alpha; }).Unscaled();
}

// Two nodes keep two motions apart: SetPosHand places the outer one on a hole, while the tap moves
// the inner one in local space.
void TutorialSpecial::Build() {
    handTutorial = GetNode().AddChild("Pointer", false);
    animationTutorial = handTutorial->AddChild("Hand").Add<AnimationTutorial>();
}

void TutorialSpecial::Start() {
    pointStart ? SetPosHand(pointStart->Position()) : PointAtAScrew();
    EventBroker& broker = *EventBroker::Instance();
    broker.OnTutorialActionPullOut.Add(this, &TutorialSpecial::PullOutScrew);
    broker.RegisterDynamicEvent(BoardEvents::kMoveStarted, this, &TutorialSpecial::PullInScrew);
    broker.RegisterDynamicEvent(BoardEvents::kScrewPutBack, this, &TutorialSpecial::RemovePin);
    broker.RegisterDynamicEvent(BoardEvents::kScrewBrokenOff, this, &TutorialSpecial::RemovePin);
    if (isHasSpecialScrew)
        broker.RegisterDynamicEvent(BoardEvents::kSpecialOpened, this, &TutorialSpecial::CheckTutorialWithSpecialScrew);
}

void TutorialSpecial::OnDisable() {
    const Ref<EventBroker> broker = EventBroker::Instance();
    if (!broker) return;
    broker->OnTutorialActionPullOut.Remove(this);
    for (const char* name : {BoardEvents::kMoveStarted, BoardEvents::kScrewPutBack, BoardEvents::kScrewBrokenOff,
                             BoardEvents::kSpecialOpened})
        broker->UnregisterDynamicEvent(name, this);
}

// One hole a frame, so that waiting costs the same on every board.
void TutorialSpecial::Update() {
    // With 8 holes, frame 19 tests hole 3, so a hole that opens is noticed within 8 frames. The
    // empty test also guards the modulo against zero.
    if (isWait && !listHole.empty())
        UpdateStatusHand(Physic2DMechanics::IsHoleStuck(*listHole[Time::FrameCount() % listHole.size()]));
}

bool TutorialSpecial::GetScrewInHole(const Node& hole) const {
    constexpr LayerMask kGuards = MaskOf(BoardLayer::SpecialScrew) | MaskOf(BoardLayer::Lock);
    const Vec2 point = hole.Position();
    if (!Physics2D::OverlapPoint(point, MaskOf(BoardLayer::Bolt))) return false;
    if (isHasSpecialScrew && Physics2D::OverlapPoint(point, kGuards)) return false;
    // A link near the hole is not enough: the piece it belongs to must have a ring right here, or
    // the screw does not pin it.
    return std::ranges::any_of(
        Physics2D::OverlapCircleAll(point, kPinRadius, PhysicHelper::GetLinkMask()),
        [&](const Collider2D* link) { return PhysicHelper::HasRingAt(*link->GetNode().Parent(), point); });
}

bool TutorialSpecial::CheckHoleNothing(const Node& hole) {
    return !Physics2D::OverlapPoint(hole.Position(), PhysicHelper::GetRingMask());
}

// Callers clear isWait first; otherwise UpdateStatusHand would start another search and move the
// hand off this position.
void TutorialSpecial::SetPosHand(Vec3 position) {
    animationTutorial->SetHand();
    handTutorial->SetPosition({Vec2(position), kHandDepth});
    UpdateStatusHand(false);
}

void TutorialSpecial::UpdateStatusHand(bool isStuck) {
    // The exchange clears isWait before the new search, whose SetPosHand comes back here and must
    // not search again.
    if (!isStuck && std::exchange(isWait, false)) PullOutScrew(curScrewPullOut);
    handTutorial->SetActive(!isStuck);
}

void TutorialSpecial::PointAtAScrew(std::optional<Vec2> except) {
    isWait = false;
    for (const auto& hole : listHole) {
        const Vec2 offset = Vec2(hole->Position()) - except.value_or(Vec2());
        // An offset of 0.2 gives 0.04 and is skipped, while 0.25 gives 0.0625 and is considered.
        if (except && glm::dot(offset, offset) < kSameHoleSquared) continue;
        if (GetScrewInHole(*hole)) return SetPosHand(hole->Position());
    }
    handTutorial->SetActive(false);
}

// A bare hole is better than one in which the screw would pin a piece again.
void TutorialSpecial::PullOutScrew(Ref<Screw> screw) {
    curScrewPullOut = screw;
    Ref<Node> target;
    // The first free hole is taken, and after that only bare ones replace it. With ringed A, bare
    // B, ringed C and bare D all free, the target goes A, B, B, D.
    for (const auto& hole : listHole)
        if (!Physic2DMechanics::IsHoleStuck(*hole) && (!target || CheckHoleNothing(*hole))) target = hole;
    isWait = !target;
    target ? SetPosHand(target->Position()) : handTutorial->SetActive(false);
}

void TutorialSpecial::PullInScrew(Vec3 oldHole) {
    // With countTurn at 2, the first move leaves 1 and the hand seeks another screw; the second
    // leaves 0 and the tutorial turns itself off.
    --countTurn <= 0 ? SetActive(false) : PointAtAScrew(oldHole);
}

void TutorialSpecial::RemovePin(Vec3 position) {
    PointAtAScrew(position);
}

void TutorialSpecial::CheckTutorialWithSpecialScrew() {
    // Acts only if the last search found no screw to pull, since an opened guard may have freed
    // one. A hand on show, or a wait for a free hole, is left alone.
    if (!handTutorial->ActiveSelf() && !isWait) PointAtAScrew();
}
