/*
 * Fills and answers the three popups: refilling lives, leaving a level, and being short of gold.
 * Start binds the buttons, while Show or Init sets what depends on the moment of opening. Lives
 * are read and changed through LivesHelper, gold through the Profile, and a level is resumed, quit
 * or started through GameManager.
 */
#include "progress/lives/LivesPopups.h"

#include "core/flow/GameManager.h"
#include "liveops/events/daily_challenge/UIDailyChallenge.h"
#include "liveops/events/streak_challenge/UILiveopsChallenge.h"
#include "monetisation/ads/InterIngame.h"
#include "monetisation/ads/NimbrelAdManager.h"
#include "monetisation/notifications/NotificationHelper.h"
#include "progress/lives/LivesHelper.h"
#include "progress/lives/LivesViews.h"
#include "progress/profile/UiProfile.h"
#include "progress/skins/UiShopEvent.h"
#include "ui/kit/Kit.h"
#include "ui/lobby/UiMainLobby.h"
#include "ui/shell/UiController.h"

namespace {

// An immortal player loses no life, so nothing is offered even below the maximum.
bool CanTakeLives() {
    return LivesHelper::Lives() < LivesHelper::MAX_LIVES() && !LivesHelper::IsImmortal();
}

}  // namespace

void PopupRefillLife::Start() {
    btnRefill->OnClick(this, &PopupRefillLife::OnClickBtnRefillLife);
    btnOneLive->OnClick(this, &PopupRefillLife::OnClickBtnAddOneLife);
    btnClose->OnClick(this, &PopupRefillLife::OnBackPressed);
}

void PopupRefillLife::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (!isShown) return;
    txtPrice->SetText(std::to_string(LivesHelper::REFILL_GOLD()));
    // Set on opening only. The buttons stay as they are while the popup is up, which is why the
    // refill handler asks again.
    btnOneLive->SetActive(CanTakeLives());
    btnRefill->SetActive(CanTakeLives());
    livesNotice->Init();
}

void PopupRefillLife::OnClickBtnRefillLife() {
    OnBackPressed();
    Profile& wallet = GameManager::Instance()->Profile();
    // Lives may have filled up while the popup was open.
    if (wallet.GetGold() < LivesHelper::REFILL_GOLD() || !CanTakeLives()) return;
    // The price is flat: with a maximum of 5, going from 1 life to 5 costs the same as going from
    // 4.
    wallet.AddGold(-LivesHelper::REFILL_GOLD(), "refill_life");
    LivesHelper::SetLives(LivesHelper::MAX_LIVES());
}

void PopupRefillLife::OnClickBtnAddOneLife() {
    OnBackPressed();
    // The popup is closed by now, and the life is granted only in the callback.
    NimbrelAdManager::ShowAdsReward({this, [this](int) { OneMoreLive(); }}, "one_more_life");
}

void PopupRefillLife::OneMoreLive() {
    // Lives() first counts in the lives that came back during the video, so the extra one goes on
    // top of a current number.
    LivesHelper::SetLives(LivesHelper::Lives() + 1);
}

void PopupLoseLife::Start() {
    // The lambda reads isGoHome at the press, so one binding serves both uses of the popup.
    btnClose->OnClick(this, [this] { isGoHome ? GoHome() : ReplayLevel(); });
    btnContinue->OnClick(this, &PopupLoseLife::ContinueLevel);
}

// GameManager::IsGoHome must be set before this call, as the label and the button both follow the
// copy taken here.
void PopupLoseLife::Init() {
    isGoHome = GameManager::Instance()->IsGoHome;
    kit::SetLabel(*txtLeave_, isGoHome ? "Live/Leave" : "Live/Restart");
}

void PopupLoseLife::ContinueLevel() {
    GameManager::Instance()->Resume();
    OnBackPressed();
}

void PopupLoseLife::GoHome() {
    OnBackPressed();
    // The button went by the copy from Init, so the shared flag is brought in line with it before
    // the stage is quit.
    GameManager::Instance()->IsGoHome = true;
    InterIngame::Instance()->ShowInter("quit_level");
    GameManager::Instance()->QuitStage();
    NotificationHelper::SendReplayReminder();
}

void PopupLoseLife::ReplayLevel() {
    OnBackPressed();
    // Set before QuitStage; with the reminder sent, this is what tells a replay from going home.
    GameManager::Instance()->SetIsAutoStart(true);
    InterIngame::Instance()->ShowInter("quit_level");
    GameManager::Instance()->QuitStage();
    NotificationHelper::SendRandomQuitReminder();
}

void PopupNotEnoughGold::Start() {
    btnPlay->OnClick(this, &PopupNotEnoughGold::OnClickBtnPlay);
    btnClose->OnClick(this, &PopupNotEnoughGold::OnBackPressed);
}

void PopupNotEnoughGold::OnClickBtnPlay() {
    const auto ui = GameManager::Instance()->UiController();
    OnBackPressed();
    // Without a life the refill popup opens instead, and the screens below stay open because the
    // closing calls are skipped.
    if (LivesHelper::IsOutOfLives()) return ui->PopupRefillLife->ForceOpen();
    GameManager::Instance()->StartCurrentLevel();
    ui->ShopEvent->OnBackPressed();
    ui->UiProfile->OnBackPressed();
    ui->UILiveopsChallenge->OnBackPressed();
    ui->UIDailyChallenge->OnBackPressed();
    ui->UiMainLobby->ShowAniHide();
}
