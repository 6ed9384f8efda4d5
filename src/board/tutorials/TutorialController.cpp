/*
 * Leads the player through a list of holes with a tapping hand. The controller shows the hand at
 * the first hole, and each pull-out or pull-in event moves it one step along the list. Every step
 * uses a new hand: the old one fades out and destroys itself while the new one fades in. After the
 * last hole no new hand appears.
 */
#include "board/tutorials/TutorialController.h"

#include "board/look/DrawOrder.h"
#include "core/events/EventBroker.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace {

constexpr float kHandSide = 1.05f;
// From the fingertip to the middle of the picture, as a share of its side.
const Vec2 kTipToCentre{0.115f, -0.46f};
constexpr float kHandTilt = 20;
constexpr float kFadeSeconds = 0.2f;
const Vec3 kRestingOffset{0.04f, -0.08f, 0};
const Vec3 kTapTravel{0.08f, -0.16f, 0};
constexpr float kTapSeconds = 0.45f;

Tween Fade(SpriteRenderer& sprite, float alpha) {
    // A hand can be sent away while it is still fading in, and the two fades would fight over the
    // alpha. The new fade goes on from the alpha reached so far.
    Tweens::Kill(sprite);
    return Tweens::Float(sprite, sprite.colour.a, alpha, kFadeSeconds, [&sprite](float a) { sprite.colour.a = a; });
}

}  // namespace

SpriteRenderer& AddHandSprite(Node& node) {
    Node& picture = node.AddChild("Picture");
    // Shifts the picture by about (0.12, -0.48), so that the fingertip and not the middle of the
    // picture lies on the node's origin.
    picture.SetLocalPosition({kTipToCentre * kHandSide, 0});
    return picture.Add<SpriteRenderer>("icons/hand", Vec2(kHandSide), look::order::kEffect + 1);
}

void TutorialPointer::Build() {
    Node& hand = GetNode().AddChild("Hand");
    hand.SetLocalPosition(kRestingOffset);
    hand.SetLocalEuler({0, 0, kHandTilt});
    img = AddHandSprite(hand);
    // The tap moves the child between (0.04, -0.08) and (0.12, -0.24), 0.45 s each way, while the
    // pointer's own node stays on the spot it marks.
    Tweens::LocalMove(hand, kTapTravel, kTapSeconds)
        .Relative()
        .SetEase(Ease::InOutSine)
        .Loops(Tween::kForever, LoopType::Yoyo);
}

void TutorialPointer::OnEnable() {
    // The fade starts from the present alpha, so it has to be cleared first for the hand to appear
    // gradually.
    img->colour = Color::Hex(0xffffff, 0);
    FadeIn();
}

void TutorialPointer::FadeIn() {
    Fade(*img, 1);
}

void TutorialPointer::FadeOut() {
    // The node lives until the fade is complete, so nobody else has to destroy it.
    Fade(*img, 0).OnComplete([this] { GetNode().Destroy(); });
}

void TutorialController::Start() {
    EventBroker& broker = *EventBroker::Instance();
    broker.OnTutorialActionPullOut.Add(this, [this](Ref<Screw>) { TutorialActionPullOut(); });
    broker.OnTutorialActionPullIn.Add(this, [this](Ref<Node>, Ref<Node>) { TutorialActionPullIn(); });
    ShowHand(CurrentPos());
}

void TutorialController::TutorialActionPullOut() {
    ShowHand(GetPos());
}

void TutorialController::TutorialActionPullIn() {
    ShowHand(GetPos());
}

Vec3 TutorialController::GetPos() {
    ++currentPosIndex;
    return CurrentPos();
}

Vec3 TutorialController::CurrentPos() const {
    // Past the end the last hole is still given, so the position can be read after the final step.
    // The list must hold at least one hole.
    return holesList[std::min(currentPosIndex, holesList.size() - 1)]->Position();
}

bool TutorialController::IsFollowingTutorial(const Node& target) const {
    return target.Position().x == CurrentPos().x;
}

void TutorialController::ShowHand(Vec3 position) {
    // The reference is cleared before the old hand fades, so the controller does not keep one that
    // is about to be destroyed.
    if (const auto old = std::exchange(_tutorialPointer, nullptr)) old->FadeOut();
    // Checked after the old hand is sent off: with two holes, the second event brings the index to
    // 2, and the hand leaves without a successor.
    if (currentPosIndex >= holesList.size()) return;
    Node& hand = GetNode().Instantiate(handTut);
    hand.SetPosition({Vec2(position), kHandDepth});
    _tutorialPointer = hand.Get<TutorialPointer>();
}
