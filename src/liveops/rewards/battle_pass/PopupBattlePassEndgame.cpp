/*
 * Plays a scene of about three seconds over the won board. Show starts Init, which closes the
 * popup again if no win was counted; otherwise the box slides in at once and the screws set off
 * 0.6 seconds later. Meanwhile Update keeps their target behind the moving box. The box's slide
 * back down ends the scene by closing the popup.
 */
#include "liveops/rewards/battle_pass/PopupBattlePassEndgame.h"

#include "board/world/WorldAPI.h"
#include "core/config/Constants.h"
#include "core/flow/LevelManager.h"
#include "core/sound/SoundManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Faults.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "liveops/rewards/battle_pass/BattlePassHelper.h"
#include "platform/Random.h"
#include "ui/kit/Kit.h"

namespace Nimbrel::Reward::BattlePass {

namespace {

// Below the screen's bottom edge, where Build puts the box and where each slide starts and ends.
constexpr float kHiddenY = -1200;
// Of the screen's height.
constexpr float kShownShare = 0.3f;
constexpr float kFlightSeconds = 1;
// From the camera: in front of everything on the board.
constexpr float kFlightDepth = 5;
constexpr int kScrewSounds = 5;

}  // namespace

void PopupBattlePassEndgame::Build() {
    const kit::Box screen = kit::Layer(*this);
    tweenDestination = screen.Group("Destination", Vec2(1));
    const auto panel = screen.Group("Box", {420, 420}).Bottom(kHiddenY);
    box = panel;
    panel.Glow(620);
    iconBox = panel.Icon("battle_pass/toolbox", 380);
    noelToolBox = "battle_pass/toolbox_noel";
    txtProgress = panel.Counter("icons/screw", {}, {300, 88}).Bottom(0);
}

void PopupBattlePassEndgame::OnCreate() {
    if (Constants::ACTIVATE_EVENTS_CHRISTMAS()) iconBox->SetSprite(noelToolBox);
}

void PopupBattlePassEndgame::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    // The pass must never keep a player from the win screen.
    if (isShown) Faults::Guard("PopupBattlePassEndgame", [this] { Init(); });
}

void PopupBattlePassEndgame::Init() {
    const std::optional<BattlePassHelper::CountedScrews> won = BattlePassHelper::TakeCountedWin();
    // This goes through Show again, but with isShown false, so Init is not entered a second time.
    if (!won) return Show(false, true);
    txtProgress->SetText(fmt::format("{0}/{1}", won->progress, won->required));
    SlideBox();
    board_ = LevelManager::Instance()->worldAPI;
    Tweens::DelayedCall(this, 0.6f, [this] { CollectAllScrews(); });
}

void PopupBattlePassEndgame::SlideBox() {
    // A slide left from an earlier showing would pull at the box, and its OnComplete would close
    // this showing too early.
    Tweens::Kill(*box);
    box->SetAnchoredPosition({0, kHiddenY});
    Tweens::AnchorMoveY(*box, kShownShare * Canvas::Size().y, 0.7f).Unscaled();
    // Both moves are created now: the box arrives at 0.7 seconds, rests until 2 and is gone at 3.
    Tweens::AnchorMoveY(*box, kHiddenY, 1).Delay(2).Unscaled().OnComplete([this] { OnBackPressed(); });
}

// Runs each frame because the screws set off at 0.6 seconds, while the box is still moving. The
// box's place on the canvas becomes a screen point, then a world point kFlightDepth from the
// camera.
void PopupBattlePassEndgame::Update() {
    const Vec2 mouth = Canvas::ToScreen(Vec2(iconBox->GetNode().Position()));
    if (const Camera* cam = Camera::Main())
        tweenDestination->SetPosition(cam->ScreenToWorldPoint({mouth, kFlightDepth}));
}

void PopupBattlePassEndgame::CollectAllScrews() {
    // Without a board the box still slides in and out with its count.
    if (!board_) return;
    board_->MoveAllBoltsToTransform(*tweenDestination, kFlightSeconds);
    StartRoutine(PlayScrewFlyoutSound());
    StartRoutine(PlayScrewCollectSound());
    // Hides the screws as their flight ends. The callback holds the board itself and needs nothing
    // from the popup.
    Tweens::DelayedCall(*board_, kFlightSeconds, [board = board_] { board->HideAllScrews(); });
}

Routine PopupBattlePassEndgame::PlayScrewFlyoutSound() {
    for (int i = 0; i < kScrewSounds; ++i) {
        SoundManager::Instance()->PlaySoundScrewFlyout();
        co_await Seconds(Random::Range(0.05f, 0.06f));
    }
}

Routine PopupBattlePassEndgame::PlayScrewCollectSound() {
    // Half a second into the flight the box starts to catch: five sounds 0.1 seconds apart, the
    // last at about 0.9, just before the flight ends at 1.
    co_await Seconds(0.5f);
    Tweens::PunchScale(iconBox->GetNode(), Vec3(0.12f), 0.6f);
    for (int i = 0; i < kScrewSounds; ++i) {
        SoundManager::Instance()->PlaySoundScrewCollect();
        co_await Seconds(0.1f);
    }
}

}  // namespace Nimbrel::Reward::BattlePass
