/*
 * Fills and updates the display over a level. Show(true) runs Init, which sets the caption, piggy
 * bank button and dots at once and leaves the star bar to a routine one frame later. The clock
 * isn't counted here: the time left arrives through an event that Start subscribes to. The static
 * pair at the end keeps the saved marks of the gift introductions.
 */
#include "ui/hud/UILevelInfo.h"

#include "board/intro/PopupIntro.h"
#include "board/timer/StarProgress.h"
#include "board/timer/TimerTween.h"
#include "core/Countdown.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "liveops/rewards/piggy_bank/ButtonPiggyBank.h"
#include "liveops/rewards/piggy_bank/PiggyDataController.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "ui/hud/StageProgress.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/shell/UiController.h"

namespace {

// The clock is red from here down, and turns so during the second before.
constexpr float kWarningSeconds = 10;
// The button appears from this display stage on. Its introduction goes by MIN_LEVEL instead.
constexpr int kFirstPiggyStage = 5;

// The key holds the enum value's name, so renaming a value loses its saved mark and its
// introduction would show again.
std::string IntroKey(TypeGift type) {
    return "type_gift_intro_" + EnumName(type);
}

std::string LevelCaption(const GameManager& game) {
    if (game.GameMode == GameMode::Campain) return LocalizationHelper::LevelCaption(game.PlayedStage());
    return LocalizationHelper::LocalizedString("Hud/Challenge");
}

void IntroducePiggyBank(ButtonPiggyBank& button) {
    // The introduction belongs to exactly one stage. A player who is already past it never gets
    // the popup.
    if (StageData::DisplayStage() != Nimbrel::Reward::PiggyBank::PiggyDataController::MIN_LEVEL() ||
        UILevelInfo::CheckIntroTypeGift(TypeGift::PIGGY_BANK))
        return;
    PopupIntro& popup = *GameManager::Instance()->uiController->PopupIntro;
    popup.Init(TypeGift::PIGGY_BANK);
    popup.Show(true);
    popup.ActionClose = {&button, &ButtonPiggyBank::PlayTween};
    // Marked as soon as it is shown, not when it is closed, so quitting with the popup open
    // doesn't bring it back.
    UILevelInfo::SetIntroTypeGift(TypeGift::PIGGY_BANK);
}

}  // namespace

void UILevelInfo::Start() {
    EventBroker::Instance()->OnUpdateLevelTimeLeft.Add(this, &UILevelInfo::UpdateTime);
    // The replay booster restarts a stage's later levels, and their clock, under a HUD that stays up.
    EventBroker::Instance()->OnFinishLoadLevel.Add(this, [this] {
        if (IsShow()) StartRoutine(InitStarBar());
    });
}

void UILevelInfo::Show(bool isShow) {
    if (isShow) Init();
    // Only the canvas is switched. The node is left alone, and IsShow reads the canvas as the one
    // record of whether the display is up.
    canvas->SetEnabled(isShow);
    Log::Debug("Show UI Level {}", isShow);
}

bool UILevelInfo::IsShow() const {
    return canvas->Enabled();
}

void UILevelInfo::Init() {
    const GameManager& game = *GameManager::Instance();
    levelTxt_->SetText(LevelCaption(game));
    btnPiggyBank->SetActive(game.GameMode == GameMode::Campain && StageData::DisplayStage() >= kFirstPiggyStage);
    if (btnPiggyBank->ActiveSelf()) btnPiggyBank->Init();
    // Asked a second time because the answer wanted is the button's state after its own Init.
    if (btnPiggyBank->ActiveSelf()) IntroducePiggyBank(*btnPiggyBank);
    StageProgress->Init();
    StageProgress->SetActive(game.CurrentStage.Levels.size() > 1);
    StartRoutine(InitStarBar());
}

// A frame later, when the level's timer has fixed its limit. Only a stage's last level earns stars.
Routine UILevelInfo::InitStarBar() {
    co_await NextFrame();
    const GameManager& game = *GameManager::Instance();
    // The index counts from zero, so the last of three levels is 2. std::ssize is signed, so an
    // empty stage gives -1 and not a huge number.
    const bool isLastLevel = game.levelPassInStage == std::ssize(game.CurrentStage.Levels) - 1;
    if (game.GameMode == GameMode::Campain && isLastLevel)
        starProgress->Init();
    else
        starProgress->SetActive(false);
}

void UILevelInfo::PlayTweenTime(int timeBonus) {
    timerTween->Init(timeBonus);
    timerTween->PlayTween();
}

void UILevelInfo::UpdateTime(float timeLeft) {
    // Skips the even frames, which halves the work of formatting the text.
    if (Time::FrameCount() % 2 == 0) return;
    timeTxt->SetText(CountdownText(Countdown::LevelClock, TimeSpan::FromSeconds(std::max(0.f, timeLeft))));
    // Green and blue fade together: 1 (white) from 11 seconds up, 0.5 at 10.5, and 0 (pure red)
    // from 10 down.
    const float calm = glm::smoothstep(kWarningSeconds, kWarningSeconds + 1, timeLeft);
    timeTxt->SetColour({1, calm, calm, 1});
}

bool UILevelInfo::CheckIntroTypeGift(TypeGift type) {
    return Prefs::GetBool(IntroKey(type));
}

void UILevelInfo::SetIntroTypeGift(TypeGift type) {
    Prefs::SetBool(IntroKey(type), true);
}
