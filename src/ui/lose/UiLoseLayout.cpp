/*
 * Lays the lose popup out as one column, with home and retry side by side in its last row. It
 * fills the button fields that Start and Show dereference, so it has to run before either of them.
 */
#include "ui/kit/Kit.h"
#include "ui/lose/UiLose.h"

void UiLose::Build() {
    auto column = kit::Popup(*this, {.title = "Lose/Title", .height = 1120}).Column(28);
    auto picture = column.Well({700, 400});
    picture.Icon("level/sad_screw", 380).Wiggle(5);
    column.Label("Lose/Hint", {.size = 46});
    btnRevive = column.Button("btnRevive", {.label = "Lose/Revive", .size = {700, 170}, .icon = "icons/extra_time"})
                    .Pulse(0.02f);
    auto row = column.Row(20);
    btnHome =
        row.Button("btnHome", {.label = "Common/Home", .colour = kit::Blue, .size = {340, 145}, .icon = "icons/home"});
    btnRetry = row.Button("btnRetry",
                          {.label = "Common/Retry", .colour = kit::Orange, .size = {340, 145}, .icon = "icons/replay"});
}
