/*
 * Shows a won stage of the streak challenge and pays its prize when the player claims it. Build
 * creates the widgets, Start wires the button, and Init fills in the time, the gifts and the
 * progress from Statistic and LiveopsChallengeHelper. The claim then pays, records the stage,
 * switches the game mode and loads a stage before the popup closes.
 */
#include "liveops/events/streak_challenge/UIWinChallenge.h"

#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"
#include "core/save/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "liveops/events/streak_challenge/LiveopsChallengeHelper.h"
#include "liveops/events/streak_challenge/UILiveopsChallenge.h"
#include "monetisation/analytics/Analytics.h"
#include "progress/rewards/GiftViews.h"
#include "ui/kit/Kit.h"
#include "ui/localization/LocalizationHelper.h"

namespace Nimbrel::Challenge::Streak {
namespace {
constexpr float kConfettiDelay = 0.5f;
}  // namespace

void UIWinChallenge::Build() {
    const auto stage = kit::Overlay(*this, {.backdrop = kit::Piece("backdrop", kit::Purple)});
    stage.Rays(1700, kit::Light(kit::Purple).WithAlpha(0.5f)).At(0, 540);
    stage.Glow(800).At(0, 540);
    stage.Sparkles({900, 460}).At(0, 560);
    stage.Icon("challenge/dash", 480).At(0, 570).PopIn().Bob();

    const auto frame = stage.Frame({920, 960}).At(0, -220).PopIn();
    frame.Ribbon("Streak/Won", 1040, kit::Orange).Top(10);
    txtTime = frame.Text({}, {.size = 48, .width = 760}).Top(150);
    progress_ = frame.Add<UIChallengeProgress>("Progress", {790, 130}).Top(276);
    const auto row = frame.Well({790, 270}).Top(510).Row(6);
    for (auto& item : prizeItems) item = row.Add<UiChestItem>("Prize", {186, 220});
    btnClaim = frame.Button("btnClaim", {.label = "Common/Claim"}).Bottom(180);
    winFX = stage.Confetti().At(0, 380);
}

void UIWinChallenge::Start() {
    btnClaim->OnClick(this, &UIWinChallenge::OnClickBtnClaim);
}

void UIWinChallenge::Init() {
    txtTime->SetText(LocalizationHelper::Format("UIWin/TimeTook", Statistic::GetField(Statistic::Time)));
    const InfoPackage& prize = LiveopsChallengeHelper::WonPrize();
    // A prize with two gifts fills slots 0 and 1 and hides 2 and 3. Hidden slots are not
    // initialised, since there is no gift at their index.
    for (size_t i = 0; i < prizeItems.size(); ++i) {
        const bool hasGift = i < prize.listRewardPack.size();
        prizeItems[i]->SetActive(hasGift);
        if (hasGift) prizeItems[i]->Init(prize.listRewardPack[i]);
    }
    // WonIndex counts from zero, while the bar takes a number of wins: index 0 shows one win.
    progress_->Init(LiveopsChallengeHelper::WonIndex() + 1);
    ScaleClaim();
    Tweens::DelayedCall(this, kConfettiDelay, [this] {
        winFX->Play();
        SoundManager::Instance()->PlayCoinBlastSound();
    });
}

void UIWinChallenge::OnClickBtnClaim() {
    ClaimReward();
    PlayerDataManager::Instance()->SetLevelCompleteChallenge(StageData::DisplayStage());
    GameManager& game = *GameManager::Instance();
    // Set before LoadStage, so that the load already sees the new mode.
    game.GameMode = GameMode::Campain;
    Analytics::LogEventByName("challenge_win");
    game.LoadStage();
    OnBackPressed();
}

void UIWinChallenge::ScaleClaim() {
    // Puts the scale back to 1 first, so the endless yoyo swings between 1 and 1.1 wherever an
    // earlier tween left it.
    btnClaim->GetNode().SetLocalScale(1.f);
    Tweens::Scale(btnClaim->GetNode(), 1.1f, 0.5f).SetEase(Ease::Linear).Loops(Tween::kForever, LoopType::Yoyo);
}

void UIWinChallenge::ClaimReward() {
    // The pulse loops forever and would not end by itself.
    Tweens::Kill(btnClaim->GetNode());
    LiveopsChallengeHelper::ClaimWonPrize();
}

}  // namespace Nimbrel::Challenge::Streak
