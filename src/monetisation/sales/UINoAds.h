// The offer to play without ads: two packs, or ten minutes for gold.
#pragma once

#include "monetisation/sales/PackPopups.h"

class FillPackIap;
class Text;

class UINoAds : public OfferPopup {
public:
    void Show(bool isShown, bool isHideMain = true) override;

private:
    void Build() override;
    void Start() override;
    void UpdateTxtNoAds();
    void OnClickBtnVideo();
    void OnClickBtnExit() { OnBackPressed(); }

    Ref<ElementPackIap> btnPurchase;
    Ref<ElementPackIap> btnNoAdPremium;
    std::vector<Ref<ItemShop>> premiumGifts_;
    // The trade for gold.
    Ref<Button> btnVideo;
    Ref<Node> videoSection;
    Ref<Button> btnExit;
    Ref<Text> txtNoAdsBasic;
    Ref<Text> txtNoAdsPremium;
};
