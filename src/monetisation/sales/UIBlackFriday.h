// The Black Friday sale: its screen, its cards and its button in the lobby.
#pragma once

#include "monetisation/shop/FillPackIap.h"
#include "ui/shell/UICanvas.h"

class DancingIAP;

// A pack card that also shows how many purchases are left. It doesn't watch that number, so Init
// must run again when it changes.
class FillPackBlackFriday : public FillPackIap {
public:
    using FillPackIap::FillPackIap;
    void Init() override;

private:
    void Build() override;

    Ref<Text> txtAvailable;
    Ref<DancingIAP> btnDancing;
};

class UIBlackFriday : public UICanvas {
public:
    void Init();
    void Show(bool isShown, bool isHideMain = true) override;

private:
    void Build() override;
    void Start() override;
    void Update() override;
    void ShowTime();
    void OnClickBtnRefresh();
    void OnClickBtnClose() { OnBackPressed(); }

    Ref<Button> btnClose;
    Ref<Button> btnRefresh;
    Ref<Text> txtTimeSale;
    Ref<Text> txtRefresh;
    // Filled in Build, one card for each pack of the sale. Init is virtual, so a call through the
    // base type still updates the number left.
    std::vector<Ref<FillPackIap>> listItem;
};

// Start and Update don't decide whether it shows; that takes a call of Init.
class ButtonBlackFriday : public Component {
public:
    void Init();

private:
    void Build() override;
    void Start() override;
    void Update() override;
    void ShowTime();
    void OnClickBtnShow();

    Ref<Text> txtTime;
    Ref<Button> btnShow;
};
