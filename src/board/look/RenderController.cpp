/*
 * Holds two outline flags that the looks read each frame instead of being told of a change. A
 * booster event raises the flag for its kind of target; removing such a target, starting a level
 * or leaving it lowers the flag again.
 */
#include "board/look/RenderController.h"

#include "core/config/Constants.h"
#include "core/events/EventBroker.h"
#include "engine/render/Quality.h"
#include "platform/Log.h"
#include "platform/Window.h"

float RenderController::Pulse() {
    // One beat takes 2 pi / 6, about 1.05 seconds. Unscaled time keeps it going while game time is
    // slowed or stopped.
    constexpr double kRadiansPerSecond = 6;
    return 0.5f + 0.5f * static_cast<float>(std::sin(Time::UnscaledNow() * kRadiansPerSecond));
}

void RenderController::Start() {
    SwitchQualityLevel();
    StartRoutine(SubscribeToLevelStart());
    const auto events = EventBroker::Instance();
    events->OnActivateBooster.Add(this, &RenderController::ActivateBoosterHandler);
    events->OnRemoveChain.Add(this, &RenderController::RemoveChainHandler);
    events->OnRemoveBolt.Add(this, &RenderController::RemoveBoltHandler);
    // The level may end while a tool still waits for its target.
    events->OnExitIngameState.Add(this, &RenderController::Init);
}

Routine RenderController::SubscribeToLevelStart() {
    // Level starts raised before the next frame do not reach Init.
    co_await NextFrame();
    EventBroker::Instance()->OnLevelStart.Add(this, &RenderController::Init);
}

void RenderController::SwitchQualityLevel() {
    const int megabytes = Window::GraphicsMemoryMegabytes();
    Log::Info("Graphics memory: {} MB", megabytes);
    // Memory exactly at the threshold gets level 0.
    Quality::SetLevel(megabytes < Constants::GPU_MEMORY_THRESHOLD() ? 1 : 0);
}

void RenderController::Init() {
    ShowChainOutline(false);
    ShowBoltOutline(false);
}

void RenderController::ActivateBoosterHandler(Booster booster) {
    if (booster == Booster::RemovePin || booster == Booster::RemovePin_Gold) ShowBoltOutline(true);
    if (booster == Booster::BreakOff || booster == Booster::BreakOff_Gold) ShowChainOutline(true);
}
