/*
 * Fills the popup with a column of icon, two-line text and retry button, whose click goes straight
 * to the inherited OnBackPressed.
 */
#include "ui/loading/PopupLoadFailed.h"

#include "ui/kit/Kit.h"

void PopupLoadFailed::Build() {
    SetInstance(this);
    auto column = kit::Popup(*this, {.title = "Loading/FailedTitle", .height = 860}).Column(36);
    column.Icon("icons/warning", 220);
    column.Label("Loading/FailedText", {.lines = 2});
    btnRetry = column.Button("btnRetry", {.label = "Loading/Retry", .colour = kit::Orange});
    btnRetry->OnClick(this, &PopupLoadFailed::OnBackPressed);
}
