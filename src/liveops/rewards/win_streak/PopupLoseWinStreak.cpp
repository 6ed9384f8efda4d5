/*
 * Runs the popup that asks whether to leave a level. Build creates the views for each outcome, and
 * Init picks among them from the streak, the use of lives and the Statistic fields, so it has to
 * run again when these change. Keeping on resumes the game; giving up closes the popup, calls for
 * an ad and quits the stage.
 */
#include "liveops/rewards/win_streak/PopupLoseWinStreak.h"

#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"
#include "monetisation/ads/InterIngame.h"
#include "monetisation/notifications/NotificationHelper.h"
#include "monetisation/store/ElementPackIap.h"
#include "monetisation/store/IapController.h"
#include "progress/lives/LivesHelper.h"
#include "progress/rewards/GiftViews.h"
#include "ui/kit/Kit.h"
#include "ui/navigation/PlayerNavigation.h"
#include "ui/pause/StateQuitGame.h"

namespace Nimbrel::Reward::WinStreak {

namespace {

// Shared by the gifts on view and the buy button, so that what is shown is what is sold.
constexpr IdPack kOfferedPack = IdPack::SUPER_BUNDLE;
constexpr float kSaleDelay = 0.6f;

const char* TitleOf(StateQuitGame reason) {
    switch (reason) {
        case StateQuitGame::TimeOut: return "LoseStreak/TimeOut";
        case StateQuitGame::Quit: return "LoseStreak/Quit";
        // A reason without a title of its own, even a number that matches no named one, ends here.
        default: return "LoseStreak/TooHard";
    }
}

}  // namespace

void PopupLoseWinStreak::Build() {
    // With lives off, Init doesn't call ShowReason, so it leaves this title as it is.
    const auto popup = kit::Popup(*this, {.title = "LoseStreak/Quit", .height = 1180, .y = 60});
    txtTitle = popup.title;
    const auto column = popup.Column(22);

    // The streak, the heart and the screw share this well; Init shows one of them.
    const auto well = column.Well({740, 450});
    const auto streak = well.Group("Streak");
    reward = streak;
    const auto stakes = streak.Row(30).Top(130);
    stakes.Icon("win_streak/doused", 230).Wiggle(4);
    breakHeart = stakes.Icon("icons/heart_broken", 200);
    prizes = streak.Add<RewardRow>("Prizes", {660, 180}).Bottom(112);
    nonRewardLive = well.Icon("icons/heart_broken", 340).Pulse();
    nonReward = well.Icon("level/sad_screw", 380).Bob(8);

    txtMessage = column.Text({}, {.size = 44, .lines = 2});
    btnKeepPlaying = column.Button("btnKeepPlaying", {.label = "LoseStreak/KeepPlaying", .size = {600, 160}});
    btnQuitLevel =
        column.Button("btnQuitLevel", {.label = "LoseStreak/GiveUp", .colour = kit::Red, .size = {600, 140}});

    // Hung on the frame, outside the column, so hiding it doesn't move the column.
    const auto offer = popup.frame.Card({900, 190}, kit::Purple).Bottom(-110);
    pack = offer;
    packGifts_ = offer.Add<RewardRow>("Gifts", {540, 150}).Left(300, 4);
    offer.Add<ElementPackIap>("Buy", {280, 130}, kOfferedPack).Right(170, 2);
}

void PopupLoseWinStreak::OnCreate() {
    btnKeepPlaying->OnClick(this, &PopupLoseWinStreak::OnClickKeepPlaying);
    btnQuitLevel->OnClick(this, &PopupLoseWinStreak::OnClickQuitLevel);
}

void PopupLoseWinStreak::Init() {
    const bool usesLives = LivesHelper::IsUseLive();
    if (usesLives) ShowReason();
    // A streak past the table's end keeps the last bundle: with 5 bundles, a streak of 8 gives 5
    // and so index 4 below. Reading the length may also reset a lapsed streak to 0.
    const int reached = std::min<int>(WinStreakHelper::GetWinStreakLength(), data.Rewards.size());
    reward->SetActive(reached > 0);
    // Lies inside the streak's group, so without a streak it stays unseen even when active.
    breakHeart->SetActive(usesLives);
    nonRewardLive->SetActive(reached == 0 && usesLives);
    nonReward->SetActive(reached == 0 && !usesLives);
    kit::SetLabel(*txtMessage, reached > 0 ? "UILose/TxtStreak" : "UILose/TxtStreak0");
    if (reached > 0) prizes->Show(data.Rewards[reached - 1]);

    pack->SetActive(Statistic::GetField(Statistic::bought_iap_side) == 1);
    if (pack->ActiveSelf()) packGifts_->Show(IapController::Get().BundleOf(kOfferedPack));
}

void PopupLoseWinStreak::ShowReason() {
    const auto reason = static_cast<StateQuitGame>(Statistic::GetField(Statistic::stateQuitLevel));
    // After a time-out, giving up is the choice left.
    btnKeepPlaying->SetActive(reason != StateQuitGame::TimeOut);
    kit::SetLabel(*txtTitle, TitleOf(reason));
}

void PopupLoseWinStreak::OnClickKeepPlaying() {
    GameManager& game = *GameManager::Instance();
    game.SetIsAutoStart(false);
    game.IsGoHome = false;
    game.Resume();
    OnBackPressed();
}

void PopupLoseWinStreak::OnClickQuitLevel() {
    OnBackPressed();
    InterIngame::Instance()->ShowInter("quit_level");
    GameManager::Instance()->QuitStage();
    NotificationHelper::SendRandomQuitReminder();
}

void PopupLoseWinStreak::ShowPopupSale() {
    if (GameManager::Instance()->GameMode != GameMode::Campain) return;
    // A repeated call restarts the delay instead of lining up a second sale.
    showPopupTween.Kill();
    showPopupTween = Tweens::DelayedCall(this, kSaleDelay, [] { PlayerNavigation::ShowPopupSale(); });
}

}  // namespace Nimbrel::Reward::WinStreak
