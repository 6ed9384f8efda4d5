/*
 * Shows how full the piggy bank is and animates what flies to its button. An earning event sends a
 * token from the middle of the screen, and its landing calls Init, which reads the bank again. A
 * win or a saved token calls Init directly. PlayTween is separate and flies the pig itself to the
 * button.
 */
#include "liveops/rewards/piggy_bank/ButtonPiggyBank.h"

#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"
#include "core/sound/SoundData.h"
#include "core/sound/SoundManager.h"
#include "engine/tween/Tween.h"
#include "liveops/rewards/piggy_bank/PiggyDataController.h"
#include "monetisation/analytics/Analytics.h"
#include "ui/kit/Kit.h"
#include "ui/shell/UiController.h"

using Nimbrel::Reward::PiggyBank::PiggyDataController;

namespace {
constexpr char kPig[] = "rewards/piggy";
const Vec3 kScreenCentre(0);
}  // namespace

void FXEarnPiggyBank::Build() {
    ticket = kit::Box(*this).Icon("icons/token", 120).Hidden();
}

void FXEarnPiggyBank::Start() {
    EventBroker::Instance()->OnPiggyBankEarn.Add(this, &FXEarnPiggyBank::Fly);
}

void FXEarnPiggyBank::Fly() {
    SoundManager::Instance()->PlayFxSound(Sounds::kTicketEarn);
    ticket->SetPosition(kScreenCentre);
    ticket->SetActive(true);
    // The anchored zero is the token's own place at the button, so it flies home from wherever it
    // was put. With the delay it lands after 1.1 seconds.
    Tweens::AnchorMove(*ticket, {0, 0}, duration).Delay(0.2f).Unscaled().OnComplete([this] {
        ticket->SetActive(false);
        OnCompleteFX.Emit();
    });
}

void ButtonPiggyBank::Build() {
    const kit::Box box(*this);
    auto button = box.FeatureButton("btnPiggyBank", {.icon = kPig, .colour = kit::Purple});
    btnPiggyBank = button;
    Notification = button->dot;
    auto bar = button.Bar({.size = {170, 50}, .colour = kit::Blue}).Bottom(26);
    bar_ = bar;
    progressBarImg = bar;
    txtCoin = bar->label;
    tweenIcon = box.Icon(kPig, 120).Hidden();
    // The new amount shows when the token lands, not when it sets off.
    box.Add<FXEarnPiggyBank>("Earn")->OnCompleteFX.Add(this, &ButtonPiggyBank::Init);
}

void ButtonPiggyBank::Start() {
    btnPiggyBank->OnClick(this, &ButtonPiggyBank::OnClick);
    EventBroker::Instance()->OnPlayerWin.Add(this, [this](GameMode) { Init(); });
    EventBroker::Instance()->OnPlayerSaveToken.Add(this, &ButtonPiggyBank::Init);
}

void ButtonPiggyBank::Init() {
    SetActive(PiggyDataController::IsAvailable());
    const PiggyDataController& bank = *PiggyDataController::Instance();
    const float value = PiggyDataController::GetCurrentBankValue();
    SetLock(false);
    progressBarImg->SetFillAmount(bank.Share(value));
    // The text cuts the fraction off while the bar uses the full value: 99.9 of 100 reads 99/100,
    // so the text does not claim a full bank too early.
    txtCoin->SetText(fmt::format("{0}/{1}", std::trunc(value), bank.data().bankCapacity));
    Notification->SetActive(bank.IsBreakable());
}

void ButtonPiggyBank::OnClick() {
    Statistic::SetField(Statistic::OpenPiggyBank, 0, Statistic::Mode::InStage);
    GameManager::Instance()->uiController->OpenPiggyBank();
    Analytics::LogEventTabButton("piggy_bank");
}

void ButtonPiggyBank::SetLock(bool isLock) {
    // Only the bar is hidden; the button still takes clicks.
    bar_->SetActive(!isLock);
}

void ButtonPiggyBank::PlayTween() {
    SetLock(true);
    tweenIcon->SetActive(true);
    tweenIcon->SetPosition(kScreenCentre);
    tweenIcon->SetSize({360, 360});
    Tweens::AnchorMove(*tweenIcon, {0, 0}, 0.6f).Unscaled();
    // The clean-up hangs on the longer of the two tweens, 0.66 against 0.6 seconds, so the pig has
    // arrived and shrunk to a third before it disappears and the bar returns.
    Tweens::SizeDelta(*tweenIcon, {120, 120}, 0.66f).Unscaled().OnComplete([this] {
        SetLock(false);
        tweenIcon->SetActive(false);
    });
}
