// The router's ways to the board's popups.
#include "board/timer/PopupTimeOut.h"
#include "ui/shell/UiController.h"

void UiController::OpenPopupTimeOut() {
    PopupTimeOut->Init();
    PopupTimeOut->Show(true);
}
