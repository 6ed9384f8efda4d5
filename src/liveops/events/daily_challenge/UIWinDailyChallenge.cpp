/*
 * Shows the day just won and leads back to the calendar. Init fills the texts from the helper's
 * last win and the stage's statistics. Claiming switches the game back to the campaign and loads
 * its stage, and the calendar opens once that load has finished.
 */
#include "liveops/events/daily_challenge/UIWinDailyChallenge.h"

#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "liveops/events/daily_challenge/Calendar.h"
#include "liveops/events/daily_challenge/DailyChallengeHelper.h"
#include "monetisation/analytics/Analytics.h"
#include "ui/kit/Kit.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/shell/UiController.h"

namespace {
constexpr float kConfettiDelay = 0.5f;
}

void UIWinDailyChallenge::Build() {
    const auto stage = kit::Overlay(*this, {.backdrop = kit::Piece("backdrop", kit::Teal)});
    stage.Rays(1700, kit::Light(kit::Teal).WithAlpha(0.5f)).At(0, 380);
    stage.Glow(900).At(0, 380);
    stage.Sparkles({900, 560}).At(0, 400);
    const auto medal = stage.Image("challenge/medal").At(0, 400).PopIn().Bob();
    // A child of the medal, so the number pops in and bobs with it.
    txtDay_ = medal.Text({}, {.size = 170, .width = 240, .outline = kit::Orange}).At(0, 56);

    const auto frame = stage.Frame({880, 660}).At(0, -330).PopIn();
    frame.Ribbon("Daily/Won", 1020).Top(10);
    txtTime = frame.Well({660, 130}).Top(200).Text({}, {.size = 52, .width = 600});
    txtMonth_ = frame.Text({}, {.size = 40, .width = 760}).Top(352);
    btnClaim = frame.Button("btnClaim", {.label = "Common/Claim"}).Bottom(180).Pulse(0.02f);
    winFX = stage.Confetti().At(0, 380);
}

void UIWinDailyChallenge::Start() {
    btnClaim->OnClick(this, &UIWinDailyChallenge::OnClickBtnClaim);
}

void UIWinDailyChallenge::Init() {
    using namespace Nimbrel::Challenge::Monthly;
    using namespace DailyChallengeHelper;
    const WonDay& won = LastWin();
    // Shown for a win that belongs to another month or was not kept. A level begun on 31 March and
    // won on 1 April names March if the win was kept, and otherwise says that the month is over.
    txtMonth_->SetActive(won.month != ThisMonth() || !won.isKept);
    txtMonth_->SetText(won.isKept ? LocalizationHelper::Format("Daily/KeptFor", MonthTitle(FirstOfMonth(won.month)))
                                  : LocalizationHelper::LocalizedString("Daily/MonthOver"));
    txtDay_->SetText(std::to_string(won.day));
    txtTime->SetText(LocalizationHelper::Format("UIWin/TimeTook", Statistic::GetField(Statistic::Time)));
    Tweens::DelayedCall(this, kConfettiDelay, [this] { winFX->Play(); });
}

void UIWinDailyChallenge::OnClickBtnClaim() {
    Analytics::LogEndDailyChallengeWin();
    GameManager& game = *GameManager::Instance();
    // Set before LoadStage, so that the load already finds the campaign mode.
    game.GameMode = GameMode::Campain;
    game.LoadStage();
    // The handler is a method of this screen, so the object has to outlive the OnBackPressed below
    // for the calendar to reopen.
    EventBroker::Instance()->OnFinishLoadLevel.Add(this, &UIWinDailyChallenge::ReopenUIDailyChallenge);
    OnBackPressed();
}

void UIWinDailyChallenge::ReopenUIDailyChallenge() {
    GameManager::Instance()->uiController->OpenUIDailyChallenge();
    // Makes the handler run once; otherwise later level loads would open the calendar too.
    EventBroker::Instance()->OnFinishLoadLevel.Remove(this);
}
