// The router's ways to the board's popups.
#include "board/boosters/BoosterPopups.h"
#include "board/timer/PopupTimeOut.h"
#include "ui/shell/UiController.h"

// Init runs first, so that what it prepares is in place when Show brings the popup up.
void UiController::OpenPopupTimeOut() {
    PopupTimeOut->Init();
    PopupTimeOut->Show(true);
}

void UiController::OpenPopupBooster() {
    PopupBooster->Show(true);
}

void UiController::OpenPopupSuggest() {
    PopupSuggest->Init();
    PopupSuggest->Show(true);
}

void UiController::OpenPopupHint() {
    PopupHint->Show(true);
}
