// The popups for having no life left, for being about to lose one, and for being short of gold.
#pragma once

#include "ui/shell/UICanvas.h"

class Text;
namespace Nimbrel::Lives {
class LivesNotice;
}

// Sells all lives for gold, or one for a video.
class PopupRefillLife : public UICanvas {
public:
    void Show(bool isShown, bool isHideMain = true) override;
    void ForceOpen() { Show(true); }

private:
    void Build() override;
    void Start() override;
    void OnClickBtnRefillLife();
    void OnClickBtnAddOneLife();
    void OneMoreLive();

    Ref<Button> btnRefill;
    Ref<Button> btnOneLive;
    Ref<Button> btnClose;
    Ref<Text> txtPrice;
    Ref<Nimbrel::Lives::LivesNotice> livesNotice;
};

// Warns a player who is leaving a level. GameManager::IsGoHome tells whether for the lobby or for another try.
class PopupLoseLife : public UICanvas {
public:
    void Init();

private:
    void Build() override;
    void Start() override;
    void GoHome();
    void ReplayLevel();
    void ContinueLevel();

    Ref<Button> btnClose;
    Ref<Button> btnContinue;
    Ref<Text> txtLeave_;
    bool isGoHome = true;
};

// Offers the current level as the way to earn some.
class PopupNotEnoughGold : public UICanvas {
private:
    void Build() override;
    void Start() override;
    void OnClickBtnPlay();

    Ref<Button> btnPlay;
    Ref<Button> btnClose;
};
