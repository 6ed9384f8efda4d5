// The screen of a level that ran out of time: buy more time, retry, or go home.
#pragma once

#include "ui/shell/UICanvas.h"

class UiLose : public UICanvas {
public:
    void Show(bool isShown, bool isHideMain = true) override;

private:
    void Build() override;
    void Start() override;

    static void ShowInter();
    void OnClickBtnHome();
    void OnClickBtnRetry();
    void OnClickBtnRevive();

    Ref<Button> btnHome;
    Ref<Button> btnRetry;
    Ref<Button> btnRevive;
};
