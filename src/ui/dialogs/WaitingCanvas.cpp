/*
 * Shows a busy overlay with a single pending time-out, which Show replaces and Hide cancels.
 */
#include "ui/dialogs/WaitingCanvas.h"

#include "engine/ui/Text.h"

void WaitingCanvas::OnAwake() {
    if (!isShow) Hide();
}

void WaitingCanvas::Show(const std::string& txt, Callback<> timeoutAction, float timeout) {
    isShow = true;
    timeOutDisposable.Kill();
    text->SetText(txt);
    SetActive(true);
    timeOutDisposable = Tweens::DelayedCall(this, timeout, [this, timeoutAction] {
        // Hiding comes first, so that an action which calls Show again keeps its overlay.
        Hide();
        timeoutAction();
    });
}

void WaitingCanvas::Hide() {
    SetActive(false);
    isShow = false;
    timeOutDisposable.Kill();
}
