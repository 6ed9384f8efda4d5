// The base of the popups that use a booster from the stock, or sell one for its currency or a video.
#pragma once

#include "board/boosters/Booster.h"
#include "progress/rewards/TypeEquipment.h"
#include "ui/shell/UICanvas.h"

class Image;
class Text;
namespace kit {
struct Sheet;
}

class BoosterOffer : public UICanvas {
protected:
    // The picture, the description, the buttons and the room for packs. The token button is known by that field.
    void BuildOffer(const kit::Sheet& popup, const char* tokenField);
    void OnCreate() override;

    // Fills in what the popups share, and pauses the game.
    void Offer(Booster kind);
    bool IsInStock() const;
    void PopPackagesIn(bool isShown, float delay);
    // After the stock or a balance has changed, too.
    virtual void InitButton();

    virtual void OnClickBtnUse();
    virtual void OnClickBtnExit() = 0;
    virtual void OnVideoRewarded() = 0;
    // When the player has too little of it.
    virtual void OfferMore(TypeEquipment currency);
    // Between the payment and the use.
    virtual void OnPaid(const char* /*position*/) {}

    Booster booster = Booster::RemovePin;
    Ref<Text> txtDescription;
    Ref<Node> picture_;
    Ref<Node> Packages;

private:
    void Update() override;

    void OnClickBtnToken();
    void OnClickBtnSemiToken();
    void OnClickBtnCoin();
    void OnClickBtnVideo();
    bool Buy(const char* position);

    Ref<Image> icon;
    Ref<Button> btnUse;
    Ref<Button> btnVideo;
    Ref<Button> btnToken;
    Ref<Button> btnSemiToken;
    Ref<Button> btnCoin;
    Ref<Button> btnExit;
    Ref<Text> txtTokenPrice;
    Ref<Text> txtSemiTokenPrice;
    Ref<Text> txtCoinPrice;
    Ref<Node> stockBadge_;
    Ref<Text> stock_;
};
