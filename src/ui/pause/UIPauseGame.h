// The pause screen: resume, retry, or give the level up.
#pragma once

#include "ui/shell/UICanvas.h"

class UIPauseGame : public UICanvas {
public:
    void Show(bool isShown, bool isHideMain = true) override;

private:
    void Build() override;
    void Start() override;

    void OnClickBtnResume();
    void OnClickHomeBtn();
    void OnClickBtnRetry();
    void RetryLevel();

    Ref<Button> ResumeBtn;
    Ref<Button> HomeBtn;
    Ref<Button> RetryBtn;
};
