#include "ui/lose/UiLose.h"

#include "core/config/Constants.h"
#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "engine/ui/Button.h"
#include "monetisation/ads/InterIngame.h"
#include "platform/Log.h"

void UiLose::Start() {
    btnHome->OnClick(this, &UiLose::OnClickBtnHome);
    btnRetry->OnClick(this, &UiLose::OnClickBtnRetry);
}

void UiLose::Show(bool isShown, bool) {
    UICanvas::Show(isShown, false);
    if (isShown)
        btnRetry->SetActive(GameManager::Instance()->GameMode == GameMode::Campain);
    else
        Log::Debug("Hide ui lose");
}

void UiLose::ShowInter() {
    if (!PlayerDataManager::Instance()->IsNoAds() && Constants::SHOW_INTER_ENDGAME_TIMEOUT())
        InterIngame::Instance()->ShowInter("endgame_lose");
}

void UiLose::OnClickBtnHome() {
    GameManager& game = *GameManager::Instance();
    game.GameMode = GameMode::Campain;
    OnBackPressed();
    ShowInter();
    // Otherwise the lobby's Play would start the replayed stage again.
    if (game.IsReplay()) game.QuitReplay();
    game.SetIsAutoStart(false);
    game.IsGoHome = true;
    game.LoadStage();
}

void UiLose::OnClickBtnRetry() {
    OnBackPressed();
    ShowInter();
    GameManager::Instance()->SetIsAutoStart(true);
    GameManager::Instance()->LoadStage();
}
