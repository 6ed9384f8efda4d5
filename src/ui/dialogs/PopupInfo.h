// An explanation with a picture. The game is paused for as long as it is open.
#pragma once

#include "engine/assets/Sprite.h"
#include "ui/shell/UICanvas.h"

class PopupInfo : public UICanvas {
public:
    // The two texts are locale keys.
    PopupInfo(std::string title, std::string body, Sprite picture)
        : title_(std::move(title)), body_(std::move(body)), picture_(picture) {}

    void Show(bool isShown, bool isHideMain = true) override;

private:
    void Build() override;
    void Start() override;
    void OnClickBtnExit();

    std::string title_;
    std::string body_;
    Sprite picture_;
    Ref<Button> btnExit;
    Ref<Button> btnContinue;
};
