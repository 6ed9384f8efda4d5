/*
 * Shows a fixed set of stage items as a window onto the road, and moves that window one stage on
 * after a win. InitLevelMap2D either settles the map at the current stage, or shows the finished
 * one and then goes through the gift box for a hard stage and straight to Advance for another. The
 * flag isPlayingAnimation links these steps: it is set before either path, blocks scrolling, and
 * must still be set when IncreaseStageAnimation is called, or nothing moves. SetDefault puts
 * everything back to rest from any state.
 */
#include "ui/map/LevelMap2D.h"

#include "core/config/Constants.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"
#include "core/sound/SoundManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTweens.h"
#include "liveops/rewards/end_level/EndLevelChestData.h"
#include "progress/rewards/DataChest.h"
#include "ui/map/MapWidgets.h"
#include "ui/navigation/PlayerNavigation.h"
#include "ui/shell/UiController.h"

namespace Nimbrel::Lobby::LevelMap {
namespace {

namespace EndLevelChestHelper = Reward::EndLevel::EndLevelChestHelper;

constexpr int kStagesAhead = 18;
constexpr float kLoadingDelay = 1.5f;
constexpr float kEarlyStageDelay = 0.25f;
constexpr float kLitBarWidth = 41.5228f;
constexpr float kBarWidth = 67;
// Where the current stage rests, above the bottom of the view.
constexpr float kRestHeight = 470;
// Half a stage's height.
constexpr float kStageReach = 100;

bool IsEarlyStage() {
    return StageData::DisplayStage() < Constants::MIN_LEVEL_ENDGAME_TO_LOBBY();
}

}  // namespace

int LevelMap2D::currentLevel() const {
    return StageData::DisplayStage();
}

void LevelMap2D::Start() {
    EventBroker::Instance()->OnClaimChestLobby.Add(this, &LevelMap2D::IncreaseStageAnimation);
    for (const auto& decoration : decorations) decoration->SetActive(Constants::ACTIVATE_EVENTS_CHRISTMAS());
}

// Leaving in the middle of an animation settles the map at once: the flag is cleared, scrolling is
// given back, and the items are set up anew for the current stage.
void LevelMap2D::OnDisable() {
    // The broker is gone only when the game is closing.
    if (EventBroker::Instance()) SetDefault();
}

void LevelMap2D::InitLevelMap2D(bool isPlayAnimationNextStage) {
    // The flag starts as false and means that the first set-up is done, so this SetDefault runs on
    // the first call only. What follows relies on it, because the current item has to be known by
    // then.
    if (!std::exchange(isFirstInit, true)) SetDefault();
    if (isPlayAnimationNextStage && currentLevel() > 1) {
        if (isEndGameLevelMap) SetDefault();
        ShowFinishedStageAsCurrent();
        SetPlayingAnimation(true);
        SetContentPosition();
        if (_currentStageItem && _currentStageItem->IsHardStage())
            ClaimGiftBoxAnimation();
        else
            IncreaseStageAnimation(kLoadingDelay);
    } else if (!isPlayingAnimation) {
        // A plain refresh comes here only while nothing is moving, so it can't cut an advance
        // short. The event is sent although no animation ran, so its listeners hear of the end
        // either way.
        SetDefault();
        EventBroker::Instance()->EmitDynamicEvent("on_anim_level_done");
    }
}

void LevelMap2D::SetDefault() {
    SetPlayingAnimation(false);
    Init();
    SetContentPosition();
}

void LevelMap2D::Init() {
    // At stage 30 the top item gets 48 and each one below it one less, so stage 30 falls on index
    // 18. Near the start the numbers run below 1, as at stage 5, where the top is 23 and index 23
    // gets 0; later steps skip the items that are inactive.
    startIndex = currentLevel() + kStagesAhead;
    for (int i = 0; i < std::ssize(_stageItems); ++i) _stageItems[i]->Init(startIndex - i, isEndGameLevelMap);
    FindCurrentStage();
    EventBroker::Instance()->EmitDynamicEvent("on_load_complete_level");
}

void LevelMap2D::FindCurrentStage() {
    // Starts at 1 because the next stage is the item just above, at i - 1. If no active item has
    // the status NOW, the earlier current and next items are kept.
    for (size_t i = 1; i < _stageItems.size(); ++i) {
        if (!_stageItems[i]->ActiveSelf() || _stageItems[i]->StatusLevel() != StatusLevel::NOW) continue;
        SetCurrentStageItem(_stageItems[i]);
        SetNextStageItem(_stageItems[i - 1]);
    }
}

// The lobby's map normally still shows the stage just won. It does not when it was first set up after the win, or
// when several stages were played without a visit.
void LevelMap2D::ShowFinishedStageAsCurrent() {
    const int finished = currentLevel() - 1;
    if (_currentStageItem->StageNumber() == finished) return;
    Init();
    // Init has just set the items up for the current stage, so their statuses are worked out again
    // as if the finished one were current. After winning stage 30, with 31 now current, finished
    // is 30.
    for (const auto& item : _stageItems) item->SetStageStatus(StatusOf(item->StageNumber(), finished));
    FindCurrentStage();
}

void LevelMap2D::SetContentPosition() {
    // A scroll or fill still under way would go on changing the values set below, so it is stopped
    // first.
    Tweens::Kill(this);
    topPos = _stageItems.front()->GetNode().AnchoredPosition();
    // The list runs from top to bottom, so the last active item to be written is the lowest one.
    for (const auto& item : _stageItems)
        if (item->ActiveSelf()) lastPos = item->GetNode().AnchoredPosition();
    const float length = topPos.y - lastPos.y;
    const float currentY = _currentStageItem ? _currentStageItem->GetNode().AnchoredPosition().y : lastPos.y;
    imgBarOn->GetNode().SetSize({kLitBarWidth, length});
    imgBarOff->GetNode().SetSize({kBarWidth, length});
    // The lit share is the current stage's height above the lowest item. With 28 active items 236
    // apart the length is 6372; index 18 lies 9 steps up, at 2124, which gives a third.
    imgBarOn->SetFillAmount((currentY - lastPos.y) / length);

    view_->StopMovement();
    const float rest = RestHeight();
    mapContent->SetSizeDelta({0, rest - lastPos.y});
    // The stage's own offset cancels out, so it comes to rest at the same height whichever item it
    // is.
    mapContent->SetAnchoredPosition({0, rest - currentY});
}

// Where the view's top edge is lowered, no stage at rest is cut in half by it: the current stage rests a little
// higher or lower, whichever moves it less.
float LevelMap2D::RestHeight() const {
    if (clearTop_ <= 0) return kRestHeight;
    const float edge = view_->GetNode().Size().y;
    // Finds the stage whose centre is closest to the view's top edge. With an edge at 1500, (1500
    // - 470) / 236 rounds to 4, so nearest is 1414, and being 86 away it is cut. Clearing the edge
    // takes 186 up or 14 down, so the result is 456.
    const float nearest = kRestHeight + distance * std::round((edge - kRestHeight) / distance);
    if (std::abs(nearest - edge) >= kStageReach) return kRestHeight;
    const float up = edge - (nearest - kStageReach);
    const float down = nearest + kStageReach - edge;
    return up <= down ? kRestHeight + up : kRestHeight - down;
}

void LevelMap2D::SetPlayingAnimation(bool playing) {
    isPlayingAnimation = playing;
    view_->SetInteractable(!playing);
}

void LevelMap2D::IncreaseStageAnimation(float timeDelayForLoading) {
    // A chest's claim reaches both maps, and only the one that waits for it moves on.
    if (isPlayingAnimation) StartRoutine(Advance(timeDelayForLoading));
}

Routine LevelMap2D::Advance(float timeDelayForLoading) {
    // For an early stage the short delay replaces the one passed in, even a delay of 0.
    co_await Seconds(IsEarlyStage() ? kEarlyStageDelay : timeDelayForLoading);
    _currentStageItem->PlayAnimationLevelDone();
    co_await Seconds(1);

    EventBroker::Instance()->EmitDynamicEvent("on_anim_level_done_pos", _currentStageItem->GetNode().Position());
    EventBroker::Instance()->EmitDynamicEvent("on_anim_level_done");
    SoundManager::Instance()->PlayFxSound(levelMapData.FXSoundLevelUp, 1);
    // The bar fills by one stage's share first, and the content then scrolls down by one stage,
    // each for a second. The routine waits only for the first part, so the items' reach animations
    // play during the scroll.
    Tweens::Sequence(this)
        .Append(Tweens::Fill(*imgBarOn, imgBarOn->FillAmount() + distance / (topPos.y - lastPos.y), 1))
        .Append(
            Tweens::AnchorMoveY(*mapContent, mapContent->AnchoredPosition().y - distance, 1).SetEase(Ease::OutSine));
    co_await Seconds(1);

    _nextStageItem->PlayAnimationLevelReach(false);
    _currentStageItem->PlayAnimationLevelReach(true);
    _nextStageItem->PlayMileStoneFx();
    co_await Seconds(2.25f);

    SetPlayingAnimation(false);
    if (IsEarlyStage()) co_return;
    // Statuses are renewed before the search, since FindCurrentStage reads them to pick the new
    // pair.
    for (const auto& item : _stageItems) item->ReInitStatus();
    FindCurrentStage();
    if (GameManager::Instance()->IsCappingShowSale()) co_return;
    GameManager::Instance()->IsGoHome = true;
    PlayerNavigation::ShowPopupLobby();
}

void LevelMap2D::ClaimGiftBoxAnimation() {
    StartRoutine(OpenGiftBox());
}

Routine LevelMap2D::OpenGiftBox() {
    _currentStageItem->PlayClaimChest();
    co_await Seconds(kLoadingDelay);
    // When a chest is paid the playing flag stays set, and that lets the later claim event through
    // to Advance.
    const bool paid = OnClaimGiftBox();
    _currentStageItem->GiftBox().SetBoxOpened();
    // Otherwise the claim button of the chest's popup starts the advance.
    if (!paid) IncreaseStageAnimation(0);
}

bool LevelMap2D::OnClaimGiftBox() {
    // Stored whether or not a chest is owed, and before the chest is taken.
    EndLevelChestHelper::SetLastTimeOpenProgress(EndLevelChestHelper::Progress());
    const auto reward = EndLevelChestHelper::TakeOwedChest();
    if (!reward) return false;
    Statistic::SetField(Statistic::claimEndlevelChestLobby, 1, Statistic::Mode::Global);
    GameManager::Instance()->UiController()->OpenPopupOpenChest(*reward, true);
    DataChest::ClaimChest(*reward, "end_level_chest");
    return true;
}

}  // namespace Nimbrel::Lobby::LevelMap
