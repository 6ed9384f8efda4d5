/*
 * Plays the token's drop and the bar's rise for an amount the bank has already taken. Init has to
 * come before Show, since it stores the old value and whether the win screen must follow. Show
 * then plays the animation and sets a timer, or, on a win that adds nothing, goes straight to
 * ChangeToUIWin. Both ways end in AutoHide, which calls Show again to hide and so drops the timer.
 */
#include "liveops/rewards/piggy_bank/UIPiggyEarn.h"

#include "core/config/Constants.h"
#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"
#include "core/sound/SoundData.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Faults.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "liveops/rewards/piggy_bank/PiggyDataController.h"
#include "platform/Log.h"
#include "ui/shell/UiController.h"

using Nimbrel::Reward::PiggyBank::PiggyDataController;

namespace {
// Longer than the bar's 1.3 seconds and the Earn clip's 1.5, so both finish first.
constexpr float kShowSeconds = 2.75f;
}

void PiggyAnimCallback::OnIdle() {
    coin->SetActive(false);
}

void PiggyAnimCallback::OnEarn() {
    coin->SetActive(true);
    SoundManager::Instance()->PlayFxSound(Sounds::kCoinToss);
}

void PiggyAnimCallback::ShowLight() {
    light->SetActive(true);
    Tweens::DelayedCall(this, 1, [this] { light->SetActive(false); });
}

void UIPiggyEarn::Init(float before, int earned) {
    const PiggyDataController& bank = *PiggyDataController::Instance();
    const float capacity = bank.data().bankCapacity;
    valueBefore = before;
    amount = earned;
    imgProgress->SetFillAmount(bank.Share(before));
    // The label shows the end value at once while the bar still climbs: 900 plus 400 in a bank of
    // 1000 reads 1000/1000.
    txtProgress->SetText(fmt::format("{0}/{1}", std::min(before + amount, capacity), capacity));
    txtAmount_->SetText(fmt::format("+{}", amount));
    showUiWin = Statistic::GetField(Statistic::ShowUIWin) == 1;
    Statistic::SetField(Statistic::open_piggy_bank, 0, Statistic::Mode::Global);
}

void UIPiggyEarn::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    closing_.Kill();
    if (!isShown) return;

    const PiggyDataController& bank = *PiggyDataController::Instance();
    oldBalance = std::trunc(valueBefore);
    // The stage test is the reverse of the one in CountWin.
    const bool earnsNothing =
        StageData::DisplayStage() <= PiggyDataController::MIN_LEVEL() || valueBefore >= bank.data().bankCapacity;
    if (showUiWin && earnsNothing) return ChangeToUIWin();

    Tweens::Fill(*imgProgress, bank.Share(valueBefore + amount), 1).Delay(0.3f).Unscaled();
    piggyAnim->SetTrigger("Earn");
    closing_ = Tweens::DelayedCall(this, kShowSeconds, [this] { showUiWin ? ChangeToUIWin() : AutoHide(); });
}

void UIPiggyEarn::ChangeToUIWin() {
    const float capacity = PiggyDataController::Instance()->data().bankCapacity;
    // True when this very amount filled the bank: 999 + 1 of 1000 sets the flag, a bank already at
    // 1000 doesn't.
    if (oldBalance < capacity && capacity <= oldBalance + amount)
        Statistic::SetField(Statistic::open_piggy_bank, 1, Statistic::Mode::Global);
    Faults::Guard("UIPiggyEarn", [] { GameManager::Instance()->uiController->OpenUiWin(Constants::GOLD_WIN); });
    Log::Info("Current balance {}", oldBalance + amount);
    AutoHide();
}

void UIPiggyEarn::AutoHide() {
    // Cleared so that the next opening, say after a video, isn't taken for a win.
    Statistic::SetField(Statistic::ShowUIWin, 0, Statistic::Mode::InStage);
    Show(false);
}
