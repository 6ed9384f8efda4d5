/*
 * Polls whether the level is stuck and, after timeOut seconds with no free hole in between, shows
 * a warning button, slides a banner in and starts the booster suggestion. The active button marks
 * the warning as given, so the banner comes once for each time the level gets stuck, leaves by
 * itself, and returns on a click. Init clears the timer, the button and the banner, both when they
 * are built and on the level events.
 */
#include "board/physics/Hole2DWarning.h"

#include "board/boosters/CanvasButtonBooster.h"
#include "board/physics/IPhysicMechanic.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/sound/SoundManager.h"
#include "monetisation/ads/OddeAdsController.h"
#include "ui/kit/Kit.h"
#include "ui/shell/UiController.h"

namespace {

const Vec2 kOffRight{1080, 0};
constexpr float kSlideSeconds = 0.6f;
constexpr float kShownSeconds = 5;

}  // namespace

void Hole2DWarning::Build() {
    // Just above the booster row, which is where the way out is.
    auto row = kit::Layer(*this).Group("Row", {1080, 150}).At(0, -470);
    // Clear of the bubble that suggests a booster.
    auto banner = row.Group("Lane", {1080, 150}).At(0, 130).Card({720, 130}, kit::Red);
    banner.Label("Board/NoMoves", {.size = 54, .width = 640}).At(0, 6);
    WarningTxt = banner;
    btnWarning = row.IconButton("btnWarning", "icons/warning", kit::Red, 124).Right(100).Wiggle();
    adsIconAnchor = row.Group("AdsIconAnchor", {124, 124}).Left(100);
    Init();
}

void Hole2DWarning::Start() {
    EventBroker::Instance()->OnFinishLoadLevel.Add(this, &Hole2DWarning::Init);
    EventBroker::Instance()->OnExitIngameState.Add(this, &Hole2DWarning::Init);
    btnWarning->OnClick(this, &Hole2DWarning::OnClickBtnWarning);
    if (const auto audioAds = OddeAdsController::Instance()) audioAds->SetIconAnchor(adsIconAnchor);
}

void Hole2DWarning::Init() {
    currentTime = 0;
    // Both are stopped before the banner is put away, or a pending hide or a running slide could
    // still move it afterwards.
    hiding_.Kill();
    Tweens::Kill(WarningTxt);
    btnWarning->SetActive(false);
    WarningTxt->SetActive(false);
    WarningTxt->SetAnchoredPosition(kOffRight);
}

void Hole2DWarning::Update() {
    const GameManager& game = *GameManager::Instance();
    const Ref<LevelManager> level = game.CurrentLevelManager();
    // Time spent here is neither counted nor cleared: 2 seconds stuck before a pause are still 2
    // after it.
    if (!level || game.CurrentGameState() != GameState::IN_GAME || game.IsPause || game.GameMode == GameMode::Daily)
        return;
    if (level->physicMechanics->IsLevelStuck()) {
        currentTime += Time::UnscaledDelta();
        if (btnWarning->ActiveSelf() || currentTime < timeOut) return;
        btnWarning->SetActive(true);
        ShowWarning();
    } else {
        currentTime = 0;
        if (!btnWarning->ActiveSelf()) return;
        game.uiController->CanvasButtonBooster->StopBoosterSuggestion();
        // Off before the slide out ends, so HideWaring's callback does not play the icon ad. The
        // timed hide, with the level still stuck, does play it.
        btnWarning->SetActive(false);
        HideWaring();
    }
}

void Hole2DWarning::ShowWarning() {
    SoundManager::Instance()->PlaySoundNoHoleWarning();
    Tweens::Kill(WarningTxt);
    WarningTxt->SetActive(true);
    Tweens::AnchorMove(*WarningTxt, {0, 0}, kSlideSeconds);
    GameManager::Instance()->uiController->CanvasButtonBooster->PlayBoosterSuggestion();
    hiding_.Kill();
    // Counted from the start of the slide in, so the banner stands still for about 4.4 of the 5
    // seconds.
    hiding_ = Tweens::DelayedCall(this, kShownSeconds, [this] { HideWaring(); });
}

void Hole2DWarning::HideWaring() {
    hiding_.Kill();
    Tweens::Kill(WarningTxt);
    Tweens::AnchorMove(*WarningTxt, -kOffRight, kSlideSeconds).OnComplete([this] {
        WarningTxt->SetActive(false);
        // The banner went out on the left, so it is put back on the right, unseen, for the next
        // slide in.
        WarningTxt->SetAnchoredPosition(kOffRight);
        const auto audioAds = OddeAdsController::Instance();
        if (audioAds && btnWarning->ActiveSelf()) audioAds->PlayIconAd();
    });
}

void Hole2DWarning::OnClickBtnWarning() {
    if (!WarningTxt->ActiveSelf()) ShowWarning();
}
