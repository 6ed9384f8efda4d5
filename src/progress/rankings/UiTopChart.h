// The rankings screen, with a tab for each leaderboard.
#pragma once

#include "ui/shell/UICanvas.h"

class ContentTopChart;
namespace kit {
class TabBar;
}

class UiTopChart : public UICanvas {
public:
    void Init() { ShowTab(0); }
    void ShowTab(int tab);

private:
    void Build() override;
    void OnCreate() override;
    void OnClickBtnBack();

    Ref<Button> btnBack;
    Ref<kit::TabBar> listBtnTabs;
    std::vector<Ref<ContentTopChart>> contents;
};
