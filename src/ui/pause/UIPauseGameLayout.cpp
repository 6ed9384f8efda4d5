/*
 * Lays out the pause popup as one column of three equal buttons and stores them in the members
 * that Start connects to their handlers, so it has to run before Start.
 */
#include "ui/kit/Kit.h"
#include "ui/pause/UIPauseGame.h"

void UIPauseGame::Build() {
    const Vec2 size{620, 170};
    auto column =
        kit::Popup(*this, {.title = "Pause/Title", .height = 840, .width = 860, .ribbon = kit::Blue}).Column(30);
    ResumeBtn = column.Button("ResumeBtn", {.label = "Pause/Resume", .size = size, .icon = "icons/play"});
    RetryBtn = column.Button("RetryBtn",
                             {.label = "Common/Retry", .colour = kit::Orange, .size = size, .icon = "icons/replay"});
    HomeBtn =
        column.Button("HomeBtn", {.label = "Common/Home", .colour = kit::Blue, .size = size, .icon = "icons/home"});
}
