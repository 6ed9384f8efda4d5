#include "ui/shell/UICanvas.h"

#include <algorithm>
#include <vector>

#include "engine/scene/PerRun.h"
#include "engine/ui/Button.h"

namespace {

// The shown screens that hold the level, and some that have been closed or destroyed since.
std::vector<Ref<UICanvas>>& Holders() {
    return PerRun<std::vector<Ref<UICanvas>>>();
}

}  // namespace

bool UICanvas::AnyHoldsTheLevel() {
    std::erase_if(Holders(), [](const Ref<UICanvas>& screen) { return !screen || !screen->IsShow(); });
    return std::ranges::any_of(Holders(), [](const Ref<UICanvas>& screen) { return screen->ActiveInHierarchy(); });
}

void UICanvas::Show(bool isShown, bool) {
    if (isShown && isAutoSetSortingLayer) GetNode().SetAsLastSibling();
    if (isShown == isShow) return;
    isShow = isShown;
    if (isShown) {
        if (isHoldingTheLevel) Holders().emplace_back(this);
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
