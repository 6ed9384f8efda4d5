#include "ui/pause/UIPauseGame.h"

#include "core/flow/GameManager.h"
#include "engine/ui/Button.h"

namespace {

void LeaveLevel() { GameManager::Instance()->QuitStage(); }

}  // namespace

void UIPauseGame::Start() {
    ResumeBtn->OnClick(this, &UIPauseGame::OnClickBtnResume);
    RetryBtn->OnClick(this, &UIPauseGame::OnClickBtnRetry);
    HomeBtn->OnClick(this, &UIPauseGame::OnClickHomeBtn);
}

void UIPauseGame::Show(bool isShown, bool) {
    UICanvas::Show(isShown, false);
    if (!isShown) return;
    RetryBtn->SetActive(GameManager::Instance()->GameMode == GameMode::Campain);
}

void UIPauseGame::OnClickBtnResume() {
    GameManager::Instance()->Resume();
    OnBackPressed();
}

void UIPauseGame::OnClickHomeBtn() {
    OnBackPressed();
    GameManager::Instance()->IsGoHome = true;
    LeaveLevel();
}

void UIPauseGame::OnClickBtnRetry() {
    OnBackPressed();
    GameManager::Instance()->SetIsAutoStart(true);
    RetryLevel();
}

void UIPauseGame::RetryLevel() { LeaveLevel(); }
