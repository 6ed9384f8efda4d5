// The base of every screen and popup: one way to open, and one way to close.
#pragma once

#include "engine/scene/Component.h"

class Button;

class UICanvas : public Component {
public:
    bool isDestroyWhenClosed = false;
    bool isDisableWhenClosed = true;
    // Showing brings the screen in front of its siblings.
    bool isAutoSetSortingLayer = true;
    // The opener assigns these. Each stays set after it ran.
    Callback<> ActionOpen;
    Callback<> ActionClose;
    // For a screen that a link may open over a running level: while it is shown, the level's clock stands, as under
    // the pause, and the level goes on where it stood once no such screen is left (GameManager::HoldLevel).
    bool isHoldingTheLevel = false;

    // Whether a screen that holds the level is shown.
    static bool AnyHoldsTheLevel();

    // An override calls this first. isHideMain is only passed along.
    virtual void Show(bool isShown, bool isHideMain = true);
    virtual void OnBackPressed();

    bool IsShow() const { return isShow; }

protected:
    bool isShow = false;
};

// A screen that a tap on its dimmed background closes.
class UICanvasPopup : public UICanvas {
public:
    Ref<Button> btnBG;

    void OnClickBG();

protected:
    void OnCreate() override;
};
