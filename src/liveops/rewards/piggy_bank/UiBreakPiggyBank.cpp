/*
 * Plays the smashing of the pig with an amount passed in, because the bank itself is empty by
 * then. Init puts the screen back to the whole pig and shows it; a tap runs Break, which swaps the
 * pictures and brings up the text and the claim button in turn.
 */
#include "liveops/rewards/piggy_bank/UiBreakPiggyBank.h"

#include "core/sound/SoundManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/effects/TapHammer.h"
#include "ui/localization/LocalizationHelper.h"

void UiBreakPiggyBank::Start() {
    btnTapPiggyBank->OnClick(this, [this] { StartRoutine(Break()); });
    btnClaim->OnClick(this, &UiBreakPiggyBank::OnBackPressed);
}

void UiBreakPiggyBank::Init(float coinToDisplay) {
    // A Break still waiting from the last time would otherwise smash the new pig by itself.
    StopAllRoutines();
    btnTapPiggyBank->SetInteractable(true);
    initGo->SetActive(true);
    txtTap->SetActive(true);
    txtResult->SetText(LocalizationHelper::Format("PiggyBank/YouReceiveTickets", RoundToInt(coinToDisplay)));
    for (Node* later : {resultGo.Get(), &hammer->GetNode(), &txtResult->GetNode(), &btnClaim->GetNode()})
        later->SetActive(false);
    Tweens::Kill(pigIcon, true);
    Show(true);
}

Routine UiBreakPiggyBank::Break() {
    // A second tap would start a second Break.
    btnTapPiggyBank->SetInteractable(false);
    txtTap->SetActive(false);
    hammer->Swing(breakAnimTime);
    ShakeIcon();
    // As long as the hammer's swing, so the pig breaks as it ends. The claim button follows 1.6
    // seconds after the tap.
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

void UiBreakPiggyBank::ShakeIcon() {
    Tweens::PunchScale(*pigIcon, {0, -0.12f, 0}, 2.4f).Unscaled();
}
