// The shop's button for the premium path. It leads to that offer's own popup, where the purchase is made.
#pragma once

#include "monetisation/store/ElementPackIap.h"

class ButtonBattlePassShop : public ElementPackIap {
public:
    explicit ButtonBattlePassShop(Ref<Text> description)
        : ElementPackIap(IdPack::BATTLE_PASS_PREMIUM), txtDescription(description) {}
    void Init() override;

private:
    void Start() override;
    void OnClickBtnBuy() override;

    Ref<Text> txtDescription;
};
