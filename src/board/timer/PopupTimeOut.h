// Opens on a lost level and sells extra time. After a bomb there is no board to go on with, so it sells nothing.
#pragma once

#include "board/boosters/Booster.h"
#include "ui/shell/UICanvas.h"

class Text;

class PopupTimeOut : public UICanvas {
public:
    void Init();

private:
    void Build() override;
    void OnCreate() override;

    void ShowOfferOrBomb(bool isBomb);
    void OnClickBtnClose();
    void OnClickBtnSemiToken();
    void OnClickBtnVideo();
    void OnClickBtnGold();
    void ActivateAddTime();

    Ref<Node> TitleSection;
    Ref<Node> ContentSection;
    Ref<Text> title_;
    Ref<Node> offer_;
    Ref<Node> bombNotice_;
    Ref<Button> btnSemiToken;
    Ref<Button> btnVideo;
    Ref<Button> btnGold;
    Ref<Button> btnClose;
    Ref<Button> btnGiveUp;
    Ref<Text> txtTime;
    Ref<Node> txtTimeSlash;
    Ref<Text> txtSemiTokenPrice;
    Ref<Text> txtCoinPrice;
    Booster booster = Booster::ExtraTime;
};
