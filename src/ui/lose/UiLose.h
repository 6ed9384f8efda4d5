// The screen of a level that ran out of time: buy more time, retry, or go home.
#pragma once

#include "ui/shell/UICanvas.h"

class UiLose : public UICanvas {
public:
    void Show(bool isShown, bool isHideMain = true) override;
    // The interstitial, half a second from now.
    Routine IEShowInter();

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
