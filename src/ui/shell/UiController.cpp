/*
 * Logs the start of the UI, and switches the loading curtain and the no-internet notice. With
 * isSkipWaiting, OpenLoading leaves the Loading node untouched and only drives the animation.
 */
#include "ui/shell/UiController.h"

#include "platform/Log.h"
#include "ui/loading/AnimationLoading.h"

void UiController::Init() {
    Log::Info("Init UI");
}

void UiController::OpenLoading(bool isLoading, bool isSkipWaiting) {
    if (!isSkipWaiting) Loading->SetActive(isLoading);
    LoadingAnimation->SetAnimation(isLoading, isSkipWaiting);
    if (!isSkipWaiting) Log::Info("Loading");
}

void UiController::ActivePopupNotiNoInternet(bool isActive) {
    PopupNotiNoInternet->SetActive(isActive);
}
