/*
 * Polls the connection in one routine, which ends once the remote setting is off. Freeze and Thaw
 * also choose the next wait: one second offline, interval online.
 */
#include "ui/dialogs/PopupNoInternet.h"

#include "core/config/CorvaneRemoteConfig.h"
#include "core/flow/GameManager.h"
#include "platform/services/Services.h"

namespace {

constexpr float kOfflineInterval = 1;

}  // namespace

void PopupNoInternet::Start() {
    StartRoutine(Watch());
}

Routine PopupNoInternet::Watch() {
    timeToCheckInternet = interval;
    while (true) {
        // Real time, because Freeze stops scaled time and the next check would never come.
        co_await RealSeconds(timeToCheckInternet);
        if (!CorvaneRemoteConfig::GetBoolConfig("config_check_internet", true)) break;
        if (Services::IsOnline())
            Thaw();
        else
            Freeze();
    }
    // Otherwise turning the check off while offline would leave the game frozen.
    Thaw();
}

void PopupNoInternet::Freeze() {
    timeToCheckInternet = kOfflineInterval;
    frozen_ = true;
    Overlay().SetActive(true);
    Time::SetScale(0);
}

void PopupNoInternet::Thaw() {
    timeToCheckInternet = interval;
    if (!std::exchange(frozen_, false)) return;
    Overlay().SetActive(false);
    const auto game = GameManager::Instance();
    // A paused game keeps its time stopped.
    if (!game || !game->IsPause) Time::SetScale(1);
}
