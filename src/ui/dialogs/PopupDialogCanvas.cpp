/*
 * Shows and hides the message box. isShow keeps OnAwake from hiding a box that was shown before it
 * ran.
 */
#include "ui/dialogs/PopupDialogCanvas.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/Strings.h"

void PopupDialogCanvas::OnAwake() {
    btnClose->OnClick(this, &PopupDialogCanvas::Hide);
    if (!isShow) Hide();
}

void PopupDialogCanvas::Show(const std::string& txt) {
    // Any text without this phrase gets the no-internet picture.
    const bool isAboutVideo = Strings::Contains(txt, kNoVideo);
    objNoVideo->SetActive(isAboutVideo);
    objNoInternet->SetActive(!isAboutVideo);
    isShow = true;
    text->SetText(txt);
    SetActive(true);
}

void PopupDialogCanvas::Hide() {
    SetActive(false);
    isShow = false;
}
