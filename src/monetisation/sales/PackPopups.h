// The popups that offer one pack each, and the lobby's buttons that open them.
#pragma once

#include "engine/assets/Sprite.h"
#include "monetisation/store/IdPack.h"
#include "ui/shell/UICanvas.h"

class ElementPackIap;
class Image;
class ItemShop;

// An offer is over once it is taken: it closes when the player has collected what was bought.
class OfferPopup : public UICanvas {
protected:
    void CloseAfterPurchase(ElementPackIap& button);

private:
    Routine CloseAfterReward();
};

class PackPopup : public OfferPopup {
public:
    explicit PackPopup(IdPack pack) : id(pack) {}
    void Init();
    void Show(bool isShown, bool isHideMain = true) override;

protected:
    void Build() override;

    IdPack id;
    Ref<Image> bg;

private:
    void Start() override;

    Ref<ElementPackIap> btnPurchase;
    Ref<Button> btnHome;
    std::vector<Ref<ItemShop>> gifts_;
};

// For the bundles that are sold all year.
class PopupStarterPack : public PackPopup {
public:
    using PackPopup::PackPopup;
};

// For VIP and the festival packs, whose picture stands before a night sky at Halloween.
class PopupValentinePack : public PackPopup {
public:
    using PackPopup::PackPopup;
    void SpriteSelection();

private:
    void Build() override;
    void OnEnable() override { SpriteSelection(); }

    Sprite imgDefaultBg;
};

class ButtonPack : public Component {
public:
    explicit ButtonPack(IdPack pack) : id(pack) {}
    // Hides it for good once the pack was bought.
    void Init();

private:
    void Build() override;
    void Start() override;
    void OnClickBtnPack();

    IdPack id;
    Ref<Button> m_button;
};

// On a festival pack's button: shows it only during that pack's sale.
class ButtonTimer : public Component {
public:
    explicit ButtonTimer(IdPack pack) : idPack(pack) {}
    void Init();

private:
    IdPack idPack;
};
