// Opens the screens of the recurring rewards.
#include "core/config/Constants.h"
#include "core/flow/Statistic.h"
#include "engine/scene/Faults.h"
#include "liveops/rewards/battle_pass/PopupBattlePassEndgame.h"
#include "liveops/rewards/battle_pass/UIBattlePass.h"
#include "liveops/rewards/daily_quest/UIDailyQuest.h"
#include "liveops/rewards/daily_reward/UIDailyReward.h"
#include "liveops/rewards/endless_offers/UIEndlessOffers.h"
#include "liveops/rewards/first_wheel/LuckyWheel.h"
#include "liveops/rewards/lucky_wheel/LuckyWheelHelper.h"
#include "liveops/rewards/lucky_wheel/UILuckyWheel.h"
#include "liveops/rewards/monthly_reward/UIMonthlyReward.h"
#include "liveops/rewards/piggy_bank/UIPiggyEarn.h"
#include "liveops/rewards/piggy_bank/UiPiggyBank.h"
#include "liveops/rewards/win_streak/PopupLoseWinStreak.h"
#include "ui/shell/UiController.h"

// The choice is made at each call, so a changed setting takes effect at the next opening. Only one
// of the two wheels is shown.
void UiController::OpenLuckyWheel() {
    if (LuckyWheelHelper::USE_NEW_WHEEL()) return UILuckeyWheel->Show(true);
    LuckeyWheel->Show(true);
}

void UiController::OpenDailyReward() {
    UIDailyReward->Init();
    UIDailyReward->Show(true);
}

// Shown without Init, as are the daily quest and the battle pass end popup.
void UiController::OpenMonthlyReward() {
    UIMonthlyReward->Show(true);
}

void UiController::OpenPopupEndlessOffer() {
    UIEndlessOffers->Init();
    UIEndlessOffers->Show(true);
}

void UiController::OpenPopupLoseStreak() {
    PopupLoseWinStreak->Init();
    PopupLoseWinStreak->Show(true);
}

void UiController::OpenDailyQuest() {
    UIDailyQuest->Show(true);
}

void UiController::OpenUiBattlePass() {
    UIBattlePass->Init();
    UIBattlePass->Show(true);
}

void UiController::OpenPopupBattlePassEndgame() {
    PopupBattlePassEndgame->Show(true);
}

void UiController::OpenPiggyBank() {
    UiPiggyBank->Init();
    UiPiggyBank->Show(true);
}

// Shows the amount going into the bank, with the win screen as a fallback. If Init or Show fails,
// isOpen is false; with ShowUIWin at 1 the win screen then opens with GOLD_WIN, and with any other
// value nothing more happens.
void UiController::OpenUIPiggyEarn(float before, int amount) {
    // Init and Show share one guard, so a fault in Init also skips Show.
    const bool isOpen = Faults::Guard("OpenUIPiggyEarn", [&] {
        UiPiggyEarn->Init(before, amount);
        UiPiggyEarn->Show(true);
    });
    // The bank must never keep a player from the win screen.
    if (isOpen || Statistic::GetField(Statistic::ShowUIWin) != 1) return;
    // Cleared before the win screen opens, so that code reading the field from then on finds 0.
    Statistic::SetField(Statistic::open_piggy_bank, 0, Statistic::Mode::Global);
    OpenUiWin(Constants::GOLD_WIN);
}
