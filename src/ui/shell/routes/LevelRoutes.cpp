// How the screens that end a level are opened.
#include "engine/tween/Tween.h"
#include "monetisation/ads/InterIngame.h"
#include "platform/Log.h"
#include "ui/lose/UiLose.h"
#include "ui/reward/PopupRewardEndGame.h"
#include "ui/shell/UiController.h"
#include "ui/win/UiWin.h"

namespace {

// After the tea break, for the interstitial to cover the screen.
constexpr float kInterstitialLead = 0.25f;

}  // namespace

void UiController::OpenUiLose() {
    UiLose->Show(true);
}

void UiController::OpenUiWin(int gold) {
    const auto open = [this, gold] {
        UiWin->Show(true);
        UiWin->Init(gold);
    };
    if (InterIngame::Instance()->ShowInter("endgame_win"))
        Tweens::DelayedCall(this, static_cast<float>(InterIngame::TeaBreakDuration()) + kInterstitialLead, open);
    else
        open();
}

void UiController::OpenPopupReward(const RewardEndGame& reward, TypeDialogReward type) {
    if (PopupRewardEndGame->IsShow()) return;
    PopupRewardEndGame->Show(true);
    PopupRewardEndGame->Init(reward, type);
    Log::Info("Open popup reward");
}
