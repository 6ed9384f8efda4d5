/*
 * Runs one button of the booster bar: its stock display, lock, bubbles, unlock flight and wobble.
 * A press goes to two listeners, one that opens the booster popup or explains the lock, and one
 * that folds away the daily hint. Stock changes arrive as broker events and repaint the count. The
 * undo rule sits in a separate component on the same node, which listens to the lock and to the
 * command stack and sets the button's disabled look.
 */
#include "board/boosters/BoosterButton.h"

#include "board/boosters/BoosterLook.h"
#include "board/boosters/BoosterPopups.h"
#include "board/boosters/CanvasButtonBooster.h"
#include "board/boosters/SkillManager.h"
#include "board/commands/CommandStack.h"
#include "core/config/Constants.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "monetisation/analytics/Analytics.h"
#include "platform/Log.h"
#include "platform/Strings.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/shell/UiController.h"

namespace {

// Shared by the move and the resize in PlayTween, so that the end of one also marks the end of the
// other.
constexpr float kFlySeconds = 0.6f;
const Vec2 kLandedSize{120, 120};

// Pops the bubble up, leaves it for a while, and then calls `done`. On unscaled time, as all motion of the screens: a
// pause that comes while it grows would leave it half grown.
Tween PopUp(Node& bubble, float popSeconds, float staySeconds, Callback<> done) {
    // The scale drops to zero before the node is activated, so the bubble does not flash at its
    // old size.
    bubble.SetLocalScale(0.f);
    bubble.SetActive(true);
    return Tweens::Sequence(bubble)
        .Unscaled()
        .Append(Tweens::Scale(bubble, 1.f, popSeconds))
        .AppendInterval(staySeconds)
        .OnComplete(std::move(done));
}

}  // namespace

void SetupColorButton::Init(bool isDisabled) {
    SetDisable(isDisabled);
    // Must follow SetDisable, which paints the main image in the plain disabled colour. A later
    // SetDisable call therefore also ends this stronger dimming.
    if (isDisabled) mainImage->SetColour(disableColorMain);
}

void SetupColorButton::SetDisable(bool isDisabled) {
    btnBooster->SetInteractable(!isDisabled);
    const Color colour = isDisabled ? disableColor : enableColor;
    for (const Ref<Image>& image : {mainImage, bgCount, plusImage}) {
        image->SetColour(colour);
        image->SetGrey(isDisabled);
    }
    txtCount->SetColour(colour);
}

void SetupColorButton::ShowtutDaily() {
    Log::Info("SHOW DAILY");
    if (!hintMessage) return;
    sequence.Kill();
    sequence = PopUp(*hintMessage, 0.5f, 8, {this, &SetupColorButton::ShowOff});
}

void SetupColorButton::ShowOff() {
    sequence.Kill();
    sequence = Tweens::Scale(*hintMessage, 0.f, 0.25f).OnComplete([this] { hintMessage->SetActive(false); });
}

void SetupColorButton::Apply() {
    if (hintMessage && hintMessage->ActiveSelf()) ShowOff();
}

void BoosterButton::OnEnable() {
    // Read before StopSuggestion, which writes this value back to the icon. OnDisable has already
    // ended a running wobble, so a button that is enabled again reads the rest pose and not a tilt
    // in mid-swing.
    defaultRotation = icon->GetNode().LocalRotation();
    UpdateSkillTurn();
    StopSuggestion();
}

void BoosterButton::Start() {
    button->OnClick(this, &BoosterButton::Apply);
    button->OnClick(colorButton.Get(), &SetupColorButton::Apply);
    // Not filtered by kind, unlike the activation event below: a change to the equipped stock
    // makes the button read its own count again.
    EventBroker::Instance()->OnEquipBooster.Add(this, &BoosterButton::UpdateSkillTurn);
    EventBroker::Instance()->OnActivateBooster.Add(this, &BoosterButton::ActivateBoosterHandler);
}

void BoosterButton::OnDisable() {
    StopSuggestion();
}

void BoosterButton::ActivateBoosterHandler(::Booster activated) {
    if (activated == booster) UpdateSkillTurn();
}

void BoosterButton::UpdateSkillTurn() {
    const int stock = SkillManager::GetSkillTurn(booster);
    // With booster info switched on, exactly one of the two shows: the count from a stock of 1 up,
    // the video icon at 0. With it off, both stay hidden.
    turnSection->SetActive(stock > 0 && Constants::SHOW_BOOSTER_INFO());
    videoIcon->SetActive(stock <= 0 && Constants::SHOW_BOOSTER_INFO());
    turnTxt->SetText(Strings::GroupThousands(stock));
}

void BoosterButton::Apply() {
    isLock ? ShowLockMessage() : Activate();
}

void BoosterButton::Activate() {
    // Nothing is spent here. Init chooses the booster and pauses the game before the popup is
    // shown; payment and use happen inside the popup.
    UiController& ui = *GameManager::Instance()->uiController;
    ui.PopupBooster->Init(booster);
    ui.OpenPopupBooster();
    Analytics::LogEventTabButton("booster_" + EnumName(booster));
}

void BoosterButton::ShowLockMessage() {
    // The bubbles of neighbours would overlap.
    for (const BoosterButton* other :
         GetNode().GetInParent<CanvasButtonBooster>()->GetNode().GetAllInChildren<BoosterButton>())
        other->lockMessage->SetActive(false);
    // Without this, the completion of an earlier run would hide the reopened bubble. Pressed at 0
    // s and again at 3 s, the first run would end at 3.83 s and cut the second short.
    sequence.Kill();
    sequence = PopUp(*lockMessage, 0.33f, 3.5f, [this] { lockMessage->SetActive(false); });
}

void BoosterButton::SetLock(bool locked) {
    isLock = locked;
    content->SetActive(!locked);
    m_lock->SetActive(locked);
    lockMessage->SetActive(false);
    // Comes last because listeners read IsLock(): CommandStackBoosterUpdater::Refresh decides from
    // the new state.
    OnSetLock.Emit();
}

void BoosterButton::SetUnlockStage(int stage) {
    unlockStage_->SetText(LocalizationHelper::LevelCaption(stage));
    // A stage still ahead is named in the text; one already reached gives the "soon" text. With
    // stage 12, a player at display stage 11 reads the number, and one at 12 reads "soon".
    lockText_->SetText(stage > StageData::DisplayStage() ? LocalizationHelper::Format("BoosterBar/Locked", stage)
                                                         : LocalizationHelper::LocalizedString("BoosterBar/Soon"));
}

// tweenFrom must be set beforehand, as its sprite, position and size are the start of the flight.
// The mask stays up until the icon has landed.
void BoosterButton::PlayTween() {
    SetLock(false);
    mask->SetActive(true);
    Node& flyer = tweenIcon->GetNode();
    tweenIcon->SetSprite(tweenFrom->GetSprite());
    flyer.SetPosition(tweenFrom->GetNode().Position());
    flyer.SetSize(tweenFrom->GetNode().Size());
    Tweens::AnchorMove(flyer, {0, 0}, kFlySeconds).Unscaled();
    Tweens::SizeDelta(flyer, kLandedSize, kFlySeconds).Unscaled().OnComplete([this] { mask->SetActive(false); });
}

void BoosterButton::PlaySuggestion() {
    // The swing is relative, so it has to start from the rest pose. Starting again from a tilted
    // icon would add 15 degrees to that tilt.
    StopSuggestion();
    suggestionTween = Tweens::LocalRotate(icon->GetNode(), Vec3(0, 0, 15), 0.4f)
                          .Relative()
                          .Loops(Tween::kForever, LoopType::Yoyo)
                          .Unscaled();
}

void BoosterButton::StopSuggestion() {
    suggestionTween.Kill();
    icon->GetNode().SetLocalRotation(defaultRotation);
}

void CommandStackBoosterUpdater::Build() {
    boosterButton = GetNode().Get<BoosterButton>();
    boosterButton->OnSetLock.Add(this, &CommandStackBoosterUpdater::Refresh);
}

void CommandStackBoosterUpdater::Start() {
    EventBroker& broker = *EventBroker::Instance();
    broker.OnUpdateCommandStack.Add(this, &CommandStackBoosterUpdater::Refresh);
    broker.OnEnterIngameState.Add(this, &CommandStackBoosterUpdater::Refresh);
    broker.OnActivateBooster.Add(this, &CommandStackBoosterUpdater::OnActivateBooster);
}

void CommandStackBoosterUpdater::OnActivateBooster(Booster booster) {
    if (booster == Booster::Replay || booster == Booster::Replay_Gold) Refresh();
}

// A locked button stays pressable, so that it can say why it is locked.
void CommandStackBoosterUpdater::Refresh() {
    // Locked gives enabled whatever the stack holds. Unlocked gives disabled at 0 old commands and
    // enabled from 1 on.
    boosterButton->SetDisable(!boosterButton->IsLock() && CommandStack::Instance()->OldCommandCount() == 0);
}
