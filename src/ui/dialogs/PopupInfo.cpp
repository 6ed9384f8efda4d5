/*
 * Ties the game's pause to Show, and sends both buttons through OnBackPressed, so that they close
 * the popup in the same way.
 */
#include "ui/dialogs/PopupInfo.h"

#include "core/flow/GameManager.h"
#include "engine/ui/Button.h"

void PopupInfo::Start() {
    btnExit->OnClick(this, &PopupInfo::OnClickBtnExit);
    btnContinue->OnClick(this, &PopupInfo::OnClickBtnExit);
}

void PopupInfo::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (isShown)
        GameManager::Instance()->Pause();
    else
        GameManager::Instance()->Resume();
}

void PopupInfo::OnClickBtnExit() {
    OnBackPressed();
}
