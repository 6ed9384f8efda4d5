// Shows the bank filling. Every campaign win passes through it on the way to the win screen, unseen while the bank
// is locked or full.
#pragma once

#include "engine/tween/Tween.h"
#include "ui/shell/UICanvas.h"

class Animator;
class Image;
class Text;

// The events of the pig's animation.
class PiggyAnimCallback : public Component {
public:
    Ref<Node> coin;
    Ref<Node> light;

    void OnIdle();
    void OnEarn();
    void ShowLight();
};

class UIPiggyEarn : public UICanvas {
public:
    // With the bank's value before it took the amount.
    void Init(float before, int earned);
    void Show(bool isShown, bool isHideMain = true) override;

private:
    void Build() override;
    void ChangeToUIWin();
    void AutoHide();

    Ref<Image> imgProgress;
    Ref<Text> txtProgress;
    Ref<Text> txtAmount_;
    Ref<Animator> piggyAnim;
    float valueBefore = 0;
    int amount = 0;
    bool showUiWin = false;
    float oldBalance = 0;
    Tween closing_;
};
