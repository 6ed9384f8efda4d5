#include "liveops/rewards/piggy_bank/UiBreakPiggyBank.h"

#include "core/sound/SoundManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "ui/localization/LocalizationHelper.h"

void UiBreakPiggyBank::Start() {
    btnTapPiggyBank->OnClick(this, [this] { StartRoutine(Break()); });
    btnClaim->OnClick(this, &UiBreakPiggyBank::OnBackPressed);
}

void UiBreakPiggyBank::Init(float coinToDisplay) {
    StopAllRoutines();
    btnTapPiggyBank->SetInteractable(true);
    initGo->SetActive(true);
    txtTap->SetActive(true);
    txtResult->SetText(LocalizationHelper::Format("PiggyBank/YouReceiveTickets", RoundToInt(coinToDisplay)));
    for (Node* later : {resultGo.Get(), hammer.Get(), &txtResult->GetNode(), &btnClaim->GetNode()})
        later->SetActive(false);
    Tweens::Kill(pigIcon, true);
    Show(true);
}

Routine UiBreakPiggyBank::Break() {
    btnTapPiggyBank->SetInteractable(false);
    txtTap->SetActive(false);
    SwingHammer();
    ShakeIcon();
    co_await RealSeconds(breakAnimTime);

    SoundManager::Instance()->PlayPigBreakSound();
    hammer->SetActive(false);
    initGo->SetActive(false);
    resultGo->SetActive(true);
    burst_->Play();
    SoundManager::Instance()->PlayCoinBlastSound();
    co_await RealSeconds(0.2f);
    txtResult->SetActive(true);
    co_await RealSeconds(0.8f);
    btnClaim->SetActive(true);
}

void UiBreakPiggyBank::SwingHammer() {
    hammer->SetActive(true);
    hammer->SetPosition({Canvas::FromScreen(Input::Position()), 0});
    Node& handle = hammer->Child(0);
    handle.SetLocalEuler({0, 0, 40});
    Tweens::Sequence(this)
        .Unscaled()
        .Append(Tweens::LocalRotate(handle, Vec3(0), breakAnimTime * 0.7f))
        .Append(Tweens::LocalRotate(handle, {0, 0, 110}, breakAnimTime * 0.3f).SetEase(Ease::InCubic));
}

void UiBreakPiggyBank::ShakeIcon() {
    Tweens::PunchScale(*pigIcon, {0, -0.12f, 0}, 2.4f).Unscaled();
}
