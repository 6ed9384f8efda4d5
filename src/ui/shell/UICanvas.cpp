#include "ui/shell/UICanvas.h"

#include "engine/ui/Button.h"

void UICanvas::Show(bool isShown, bool) {
    if (isShown && isAutoSetSortingLayer) GetNode().SetAsLastSibling();
    if (isShown == isShow) return;
    isShow = isShown;
    if (isShown) {
        SetActive(true);
        ActionOpen();
        return;
    }
    ActionClose();
    // The hook may have shown this very screen again.
    if (isShow) return;
    if (isDestroyWhenClosed && !isDisableWhenClosed) {
        GetNode().Destroy();
    } else {
        SetActive(false);
    }
}

void UICanvas::OnBackPressed() {
    Show(false);
}

void UICanvasPopup::OnCreate() {
    if (btnBG) btnBG->OnClick(this, &UICanvasPopup::OnClickBG);
}

void UICanvasPopup::OnClickBG() {
    Show(false);
}
