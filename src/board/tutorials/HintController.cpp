/*
 * Puts numbered markers on screws and shows or hides them on request. HintEditor creates them in
 * order and HintController passes two broadcast events on to them: one shows the hints, the other
 * names a screw whose marker should go. Each marker decides for itself whether it applies, by
 * comparing its screw with the place and the owner it was given.
 */
#include "board/tutorials/HintController.h"

#include "board/look/DrawOrder.h"
#include "board/pieces/Screw.h"
#include "board/tutorials/TutorialController.h"
#include "core/events/EventBroker.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "ui/kit/Palette.h"

namespace {

constexpr float kStillThere = 0.1f;
constexpr float kShrinkSeconds = 0.5f;
// At the screw's shoulder, so that its head stays in view.
const Vec3 kMarkerOffset{0.2f, 0.2f, 0};
constexpr float kMarkerSide = 0.4f;
constexpr float kNumberSize = 0.23f;

}  // namespace

void HintObject::Build() {
    // The picture hangs on a child, so its offset and its shrinking leave the node's position
    // alone, which ShowHint compares with the screw's.
    Node& disc = GetNode().AddChild("Disc");
    disc.SetLocalPosition(kMarkerOffset);
    hintBGImage = disc.Add<SpriteRenderer>("boosters/marker", Vec2(kMarkerSide), look::order::kEffect);
    hintNumberText = disc.AddChild("Number").Add<TextRenderer>();
    hintNumberText->SetFontSize(kNumberSize);
    hintNumberText->paint = {.outline = kNumberSize * 0.09f, .outlineColour = kit::Dark(kit::Green)};
    hintNumberText->sortingOrder = look::order::kEffect + 1;
}

void HintObject::BakeScrew(Screw& screw) {
    screwOwner = screw;
    // The place is copied once and does not follow the screw, which is how ShowHint can tell that
    // the screw has moved.
    GetNode().SetPosition({Vec2(screw.GetNode().Position()), kHandDepth});
}

void HintObject::BakeNumber(int number) {
    hintNumber = number;
    hintNumberText->SetText(std::to_string(hintNumber));
}

void HintObject::ShowHint() {
    // Depth is left out, because the marker stands at kHandDepth and not at the screw's own depth.
    // Within 0.1 units the screw counts as unmoved.
    if (screwOwner && glm::distance(Vec2(screwOwner->GetNode().Position()), Vec2(GetNode().Position())) < kStillThere)
        SetActive(true);
}

void HintObject::HideHint() {
    Node& disc = hintBGImage->GetNode();
    // Stops a shrink that is already under way, so that two do not work on the same scale.
    Tweens::Kill(disc);
    Tweens::Scale(disc, 0.f, kShrinkSeconds).SetEase(Ease::InBack).OnComplete([this, &disc] {
        // Full size is restored for the next ShowHint in the same callback that hides the marker,
        // so the jump is not seen.
        disc.SetLocalScale(1.f);
        SetActive(false);
    });
}

void HintObject::CheckScrew(const Ref<Screw>& screw) {
    // A marker that is not showing has nothing to shrink.
    if (ActiveSelf() && screw == screwOwner) HideHint();
}

void HintEditor::AddHint(Screw& screw) {
    const Ref<HintObject> marker = hints.emplace_back(GetNode().AddChild("Hint", false).Add<HintObject>());
    marker->BakeScrew(screw);
    // The list already holds the new marker, so the first one gets number 1.
    marker->BakeNumber(static_cast<int>(hints.size()));
}

void HintController::Start() {
    EventBroker::Instance()->OnActivateHint.Add(this, &HintController::ActivateHint);
    EventBroker::Instance()->OnRemoveHintFromScrew.Add(this, &HintController::RemoveHintNumber);
}

void HintController::ActivateHint() {
    for (const auto& hint : hintsObjects()) hint->ShowHint();
}

void HintController::RemoveHintNumber(Ref<Screw> screw) {
    for (const auto& hint : hintsObjects()) hint->CheckScrew(screw);
}
