/*
 * Drives labels, buttons, fills and swipes. The label and the swipes are checked each frame, while
 * the cooldown and the fill run as routines that OnDisable stops and brings to their end state.
 */
#include "core/behaviours/UiBehaviours.h"

#include "core/flow/GameManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"

void BonusText::Update() {
    label->SetEnabled(GameManager::Instance()->CurrentGameState() == GameState::IN_GAME);
}

void ButtonCooldown::StartCooldown() {
    StartRoutine(Cooldown());
}

Routine ButtonCooldown::Cooldown() {
    // The press that began it is still being handled.
    co_await NextFrame();
    button->SetInteractable(false);
    co_await Seconds(duration);
    button->SetInteractable(true);
}

void ButtonCooldown::OnDisable() {
    StopAllRoutines();
    // A routine stopped halfway would otherwise leave the button dead when it is shown again.
    if (button) button->SetInteractable(true);
}

void TweenFillAmount::Tween(float duration) {
    StartRoutine(Fill(duration));
}

Routine TweenFillAmount::Fill(float duration) {
    // A duration of 0 skips the loop, so nothing is divided by it and the image is full at once.
    for (float elapsed = 0; elapsed < duration;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        SetFill(elapsed / duration);
    }
    // The last frame seldom lands exactly on the duration, so the end is set outright.
    SetFill(1);
}

void TweenFillAmount::OnDisable() {
    StopAllRoutines();
    SetFill(1);
}

void TweenFillAmount::SetFill(float amount) {
    if (Image* img = GetNode().Get<Image>()) img->SetFillAmount(amount);
}

void SwipeManager::Update() {
    if (Input::PointerDown()) {
        fingerDown = Input::Position();
        fingerDownTime = Time::UnscaledNow();
    }
    // Unscaled time keeps the limit the same when the game's time is slowed or paused.
    if (Input::PointerUp() && Time::UnscaledNow() - fingerDownTime <= timeThreshold)
        CheckSwipe(Input::Position() - fingerDown);
}

void SwipeManager::CheckSwipe(Vec2 way) const {
    // Each axis is tested alone: with a threshold of 50, a way of (80, -60) emits right and then
    // down. Exactly 50 is not enough.
    if (std::abs(way.x) > swipeThreshold) (way.x > 0 ? OnSwipeRight : OnSwipeLeft).Emit();
    if (std::abs(way.y) > swipeThreshold) (way.y > 0 ? OnSwipeUp : OnSwipeDown).Emit();
}
