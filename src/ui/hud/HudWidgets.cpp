/*
 * Holds three independent widgets. UiRemainTimeToPlay has no clock and changes only when SetLayout
 * hands it a time, while UiTimeCountdown and UITutorials advance themselves in Update.
 */
#include "ui/hud/HudWidgets.h"

#include "core/Helper.h"
#include "core/flow/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Input.h"
#include "ui/kit/Kit.h"

namespace {

constexpr float kLastSeconds = 5;

}  // namespace

void UiRemainTimeToPlay::Build() {
    txtTime = kit::Box(*this).Text({}, {.size = 64});
}

void UiRemainTimeToPlay::ActiveUI(bool isActive) {
    SetActive(isActive);
    // Takes back the red that RunFxOverTime leaves on the text.
    txtTime->SetColour(Color::White());
}

void UiRemainTimeToPlay::SetLayout(float time) {
    timeRemain = std::max(time, 0.f);
    const int seconds = RoundToInt(timeRemain);
    const std::string text = Helper::FormatTime(seconds / 60 % 60, seconds % 60, false);
    // Comparing texts fires the effect once for each new second shown, however often this is
    // called. It must come before SetText. For example, 4.4 and 4.1 both round to 4, so only the
    // first of them flashes.
    if (timeRemain < kLastSeconds && text != txtTime->Value()) RunFxOverTime();
    txtTime->SetText(text);
}

void UiRemainTimeToPlay::RunFxOverTime() {
    txtTime->SetColour({1, 0, 0, 1});
    Tweens::PunchScale(txtTime->GetNode(), Vec3(1.2f), 0.2f, 5, 1);
    SoundManager::Instance()->PlaySoundFewTimeLeft();
}

void UiTimeCountdown::Build() {
    const kit::Box box(*this);
    txtTitle = box.Text({}, {.size = 64, .width = 700}).At(0, 150);
    txtTime = box.Text({}, {.size = 180, .width = 400, .colour = kit::kGoldInk});
}

void UiTimeCountdown::Setup() {
    time = 0;
    indexTime = timeCountdown;
    txtTime->SetText(std::to_string(indexTime));
    txtTitle->SetText("STARTING IN");
    SetActive(true);
}

void UiTimeCountdown::Update() {
    time += Time::Delta();
    // Each number stays for just over a second. At 0 the widget hides in the same update that
    // writes the number.
    if (time <= 1) return;
    time = 0;
    indexTime = std::max(indexTime - 1, 0);
    txtTime->SetText(std::to_string(indexTime));
    if (indexTime == 0) SetActive(false);
}

void UITutorials::Build() {
    Input::OnKey().Add(this, [this](Key) { keyPressed_ = true; });
}

void UITutorials::Update() {
    // The key press is consumed on every update, before the early returns, so one made in the
    // lobby or during the delay can't dismiss the hint later.
    const bool pressed = std::exchange(keyPressed_, false) || Input::PointerHeld();
    const GameState state = GameManager::Instance()->CurrentGameState();
    if (state == GameState::LOBBY || state == GameState::SHOW_ROLE) return;
    if (currentTime < delay) {
        currentTime += Time::Delta();
        return;
    }
    GetNode().Child(0).SetActive(true);
    GetNode().Child(1).SetActive(true);
    if (pressed) SetActive(false);
}
