// The popups about boosters: the offer of a chosen one, the suggestion to a stuck player, and a word on hints.
#pragma once

#include "board/boosters/BoosterOffer.h"

namespace Nimbrel::PopupSale {
class PopupSaleSnap;
}

class PopupBooster : public BoosterOffer {
public:
    // Pauses the game; UiController::OpenPopupBooster then shows it.
    void Init(Booster kind);
    void Show(bool isShown, bool isHideMain = true) override;

private:
    void Build() override;

    void InitUI();
    void InitButton() override;
    void ShowCurrencies();
    void InitPackages();
    void OnClickBtnUse() override;
    void OnClickBtnExit() override;
    void OnVideoRewarded() override;
    void OnPaid(const char* position) override;
    void OfferMore(TypeEquipment currency) override;

    Ref<Node> parent;
    Ref<Text> txtBooster;
    // How many a purchase gives.
    Ref<Node> txtX2;
    Ref<Node> coinCurrencies;
    Ref<Node> tokenCurrencies;
    Ref<Node> semiTokenCurrencies;
    Ref<Text> gold_;
    Ref<Text> tokens_;
    Ref<Text> semiTokens_;
};

// Offers a way out to a player who is about to leave a stuck level.
class PopupSuggest : public BoosterOffer {
public:
    void Init();
    static Booster GetSuggestBooster();

private:
    void Build() override;

    void InitUI();
    void InitPackages();
    void OnClickBtnUse() override;
    void OnClickBtnExit() override;
    void OnVideoRewarded() override;

    Ref<Nimbrel::PopupSale::PopupSaleSnap> popupSaleSnap;
};

class PopupHint : public UICanvas {
private:
    void Build() override;
    void OnCreate() override;

    Ref<Button> btnClose;
};
