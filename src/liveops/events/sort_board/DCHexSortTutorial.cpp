/*
 * Builds the rules popup with its title, picture, text and play button; a click on the button
 * destroys the panel's node, and with it this component.
 */
#include "liveops/events/sort_board/DCHexSortTutorial.h"

#include "ui/kit/Kit.h"

void DCHexSortTutorial::Build() {
    const auto popup = kit::Popup(*this, {.title = "Sort/Title", .height = 1040, .ribbon = kit::Teal, .y = -30});
    const auto column = popup.Column(30);
    column.Well({760, 360}).Image("challenge/rules", {700, 320});
    column.Label("Sort/Rules", {.size = 44, .lines = 4});
    closeBtn = column.Button("closeBtn", {.label = "Common/Play", .size = {480, 150}});
}

void DCHexSortTutorial::Start() {
    closeBtn->OnClick(this, [this] { GetNode().Destroy(); });
}
