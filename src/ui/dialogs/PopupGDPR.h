// A question about personalised ads, asked at most once. Start-up uses the consent service's form instead.
#pragma once

#include "ui/shell/UICanvas.h"

class PopupGDPR : public UICanvas {
public:
    // False the first time, when it also opens the popup.
    bool IsChecked();

private:
    void Build() override;
    void OnClickAgree();
    void OnClikNoAgree();
};
