/*
 * Attaches the three button handlers once, then decides at each showing which of the buttons
 * apply. Home and Retry both call OnBackPressed, ask for the interstitial, set the flags on
 * GameManager and load a stage as their last step. Revive loads nothing: it opens the booster
 * popup over the same game.
 */
#include "ui/lose/UiLose.h"

#include "board/boosters/BoosterPopups.h"
#include "board/world/WorldAPI.h"
#include "core/config/Constants.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/save/PlayerDataManager.h"
#include "engine/ui/Button.h"
#include "monetisation/ads/InterIngame.h"
#include "platform/Log.h"
#include "ui/shell/UiController.h"

void UiLose::Start() {
    btnHome->OnClick(this, &UiLose::OnClickBtnHome);
    btnRetry->OnClick(this, &UiLose::OnClickBtnRetry);
    btnRevive->OnClick(this, &UiLose::OnClickBtnRevive);
}

void UiLose::Show(bool isShown, bool) {
    UICanvas::Show(isShown, false);
    if (!isShown) return Log::Debug("Hide ui lose");
    btnRetry->SetActive(GameManager::Instance()->GameMode == GameMode::Campain);
    // After a bomb there is no board to go on with.
    const Ref<LevelManager> level = LevelManager::Instance();
    // Hidden only when a world exists and reports IsBlownUp; with no level or no world the button
    // stays.
    btnRevive->SetActive(!level || !level->worldAPI || !level->worldAPI->IsBlownUp());
}

void UiLose::ShowInter() {
    // Both conditions must hold, so either the player's IsNoAds or the constant alone is enough to
    // skip the ad.
    if (!PlayerDataManager::Instance()->IsNoAds() && Constants::SHOW_INTER_ENDGAME_TIMEOUT())
        InterIngame::Instance()->ShowInter("endgame_lose");
}

Routine UiLose::IEShowInter() {
    co_await Seconds(0.5f);
    ShowInter();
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
    // Set before LoadStage, so that the flag is in place when the load begins; Home keeps the same
    // order.
    GameManager::Instance()->SetIsAutoStart(true);
    GameManager::Instance()->LoadStage();
}

void UiLose::OnClickBtnRevive() {
    const GameManager& game = *GameManager::Instance();
    // The popup is given its booster before it opens: ExtraTime in the campaign, ExtraTime_Gold in
    // any other mode.
    game.uiController->PopupBooster->Init(game.GameMode == GameMode::Campain ? Booster::ExtraTime
                                                                             : Booster::ExtraTime_Gold);
    game.uiController->OpenPopupBooster();
}
