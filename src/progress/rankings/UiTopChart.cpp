/*
 * Switches the rankings screen between its boards. A tab press and Init both go through ShowTab,
 * which pairs tabs and contents by index.
 */
#include "progress/rankings/UiTopChart.h"

#include "core/flow/GameManager.h"
#include "engine/ui/Text.h"
#include "progress/rankings/ContentTopChart.h"
#include "ui/kit/Widgets.h"
#include "ui/lobby/UiMainLobby.h"
#include "ui/shell/UiController.h"

namespace {

constexpr Color kChosenCaption{1, 0.92156863f, 0.015686275f, 1};

}  // namespace

void UiTopChart::OnCreate() {
    btnBack->OnClick(this, &UiTopChart::OnClickBtnBack);
    listBtnTabs->Chosen.Add(this, &UiTopChart::ShowTab);
}

void UiTopChart::ShowTab(int tab) {
    listBtnTabs->Select(tab);
    for (int i = 0; i < std::ssize(contents); ++i) {
        contents[i]->SetActive(i == tab);
        listBtnTabs->tabs[i]->label->SetColour(i == tab ? kChosenCaption : Color::White());
    }
    listBtnTabs->tabs.at(tab)->SetHue(kit::Purple);
    // Filled anew on each visit, so a board shows the player's current name and stars rather than
    // those of its last opening.
    contents.at(tab)->Init();
}

void UiTopChart::OnClickBtnBack() {
    Show(false);
    GameManager::Instance()->UiController()->UiMainLobby->ActiveMainLobby();
}
