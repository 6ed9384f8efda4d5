/*
 * Runs the light bulb's ten-second countdown: lighting restarts the timer, Update drains the bar,
 * and running out cancels the light bulb and announces it.
 */
#include "board/boosters/UIBoosterDaily.h"

#include "core/events/EventBroker.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void UIBoosterDaily::OnEnable() {
    SetLit(false);
    txtTut->SetActive(true);
}

void UIBoosterDaily::Update() {
    if (!useLightBulb) return;
    timer += Time::Delta();
    // After 4 seconds the bar stands at (10 - 4) / 10 = 0.6.
    fillImage->SetFillAmount((timeUseBooster - timer) / timeUseBooster);
    if (timeUseBooster < timer) CancelLightbulb();
}

void UIBoosterDaily::SetLit(bool isLit) {
    useLightBulb = isLit;
    timer = 0;
    objTimer->SetActive(isLit);
    fillImage->SetFillAmount(isLit ? 1 : 0);
}

void UIBoosterDaily::ActiveLightbulb() {
    SetLit(true);
}

void UIBoosterDaily::CancelLightbulb() {
    // This also stops Update, so running out is announced once.
    SetLit(false);
    EventBroker::Instance()->EmitCancelBoosterLightbulb();
}

void UIBoosterDaily::EndgameDaily() {
    txtTut->SetActive(false);
}
