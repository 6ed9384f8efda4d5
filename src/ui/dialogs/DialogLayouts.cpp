/*
 * Builds the node trees of five dialogs. The message box, the waiting overlay and the offline
 * popup get a canvas of their own, with orders 410, 420 and 430, so the offline popup covers the
 * other two. The buttons of the message box and of PopupInfo are stored here and connected later,
 * in OnAwake and Start, while PopupGDPR connects its own at once.
 */
#include "engine/ui/Canvas.h"
#include "ui/dialogs/DialogOrder.h"
#include "ui/dialogs/PopupDialogCanvas.h"
#include "ui/dialogs/PopupGDPR.h"
#include "ui/dialogs/PopupInfo.h"
#include "ui/dialogs/PopupNoInternet.h"
#include "ui/dialogs/WaitingCanvas.h"
#include "ui/kit/Kit.h"

void PopupDialogCanvas::Build() {
    auto popup = kit::Popup(*this, {.title = "Dialog/Oops", .height = 940, .width = 820, .ribbon = kit::Orange});
    GetNode().Add<Canvas>(DialogOrder::kMessage);
    auto column = popup.Column(18);
    auto well = column.Well({620, 320});
    // Both pictures occupy the same well, and Show turns on one of them.
    objNoVideo = well.Icon("dialogs/no_video", 290);
    objNoInternet = well.Icon("dialogs/no_internet", 290);
    text = column.Text({}, {.size = 68});
    column.Label("Dialog/TryLater", {.size = 40, .colour = kit::kSoftInk});
    btnClose = column.Button("btnClose", {.label = "Common/OK", .size = {440, 155}});
}

void WaitingCanvas::Build() {
    auto stage = kit::Overlay(*this, {.darkness = 0.7f});
    GetNode().Add<Canvas>(DialogOrder::kWaiting);
    stage.Icon("icons/screw", 180).Spin(-300);
    text = stage.Text({}).At(0, -170);
}

void PopupNoInternet::Build() {
    kit::Layer(*this);
    GetNode().Add<Canvas>(DialogOrder::kNoInternet);
    // A child of its own, so that Freeze and Thaw can switch it while this node stays active and
    // its routine runs on. Overlay() looks it up as child 0, so no other child may come before it.
    Node& overlay = GetNode().AddChild("Overlay", false);
    auto column =
        kit::Popup(overlay.Add<Component>(), {.title = "Dialog/Offline", .height = 800, .width = 820}).Column(30);
    column.Well({620, 340}).Icon("dialogs/no_internet", 290).Pulse();
    column.Label("Dialog/CheckConnection", {.size = 44, .lines = 3});
}

void PopupInfo::Build() {
    // The title, picture and body come from the constructor, so changing those fields after this
    // has no effect on the popup.
    auto popup = kit::Popup(*this, {.title = title_, .height = 1080, .ribbon = kit::Blue, .close = "btnExit"});
    btnExit = popup.close;
    auto column = popup.Column(30);
    auto well = column.Well({700, 360});
    well.Glow(420);
    well.Icon(picture_, 300).Bob(8);
    column.Label(body_, {.size = 44, .lines = 4});
    btnContinue = column.Button("btnContinue", {.label = "Common/Continue"});
}

void PopupGDPR::Build() {
    auto column = kit::Popup(*this, {.title = "Dialog/Privacy", .height = 960, .ribbon = kit::Blue}).Column(24);
    column.Icon("icons/lock", 200);
    column.Label("Dialog/PrivacyQuestion", {.size = 44, .lines = 3});
    column.Button("btnAgree", {.label = "Dialog/Agree"})->OnClick(this, &PopupGDPR::OnClickAgree);
    column.TextButton("btnNoAgree", "Common/NoThanks")->OnClick(this, &PopupGDPR::OnClikNoAgree);
}
