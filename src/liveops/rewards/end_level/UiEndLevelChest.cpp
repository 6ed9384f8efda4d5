/*
 * Runs the screen shown after a win: the map plays at once, and the two buttons appear after a
 * delay. Init hides them and starts the timer, whose end also saves the progress reached. Either
 * button closes the screen, sets its flag on the GameManager and loads the stage.
 */
#include "liveops/rewards/end_level/UiEndLevelChest.h"

#include "core/flow/GameManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "liveops/rewards/end_level/EndLevelChestData.h"
#include "ui/lobby/UiMainLobby.h"
#include "ui/map/LevelMap2D.h"
#include "ui/shell/UiController.h"

namespace Nimbrel::Reward::EndLevel {
namespace {

constexpr float kButtonDelay = 3.5f;

}  // namespace

void UiEndLevelChest::OnCreate() {
    btnContinue->OnClick(this, &UiEndLevelChest::OnClickBtnContinue);
    btnHome->OnClick(this, &UiEndLevelChest::OnClickBtnHome);
}

void UiEndLevelChest::Init() {
    btnContinue->SetActive(false);
    btnHome->SetActive(false);
    // Progress is read now and saved only when the delay ends, so leaving earlier keeps the old
    // value.
    Tweens::DelayedCall(this, kButtonDelay,
                        [this, progress = EndLevelChestHelper::Progress()] { OnCompleteTween(progress); });
}

void UiEndLevelChest::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (!isShow) return;
    fx->Play();
    LevelMap2D->InitLevelMap2D(true);
    GameManager::Instance()->UiController()->UiMainLobby->ActiveLevelMap2D(false);
}

void UiEndLevelChest::OnCompleteTween(int currentProgress) {
    btnContinue->SetActive(true);
    btnHome->SetActive(true);
    EndLevelChestHelper::SetLastTimeOpenProgress(currentProgress);
}

void UiEndLevelChest::OnClickBtnHome() {
    OnBackPressed();
    // Set before LoadStage, so that the flag is in place when loading begins.
    GameManager::Instance()->IsGoHome = true;
    GameManager::Instance()->LoadStage();
}

void UiEndLevelChest::OnClickBtnContinue() {
    OnBackPressed();
    GameManager::Instance()->SetIsAutoStart(true);
    GameManager::Instance()->LoadStage();
}

}  // namespace Nimbrel::Reward::EndLevel
