// A card of the skin shop: unlocks its skin for gold or videos, and puts it on or takes it off.
#pragma once

#include "engine/scene/Component.h"
#include "progress/skins/ShopEventData.h"

class Button;
class Image;
class Text;

class ShopEventItem : public Component {
public:
    static constexpr Vec2 kSize{300, 450};

    void Init(const ItemEventData& data);
    void Refresh();

protected:
    // What is worn after a skin is taken off, where the player owns it.
    static constexpr int kPlainSkin = 0;

    explicit ShopEventItem(TypeEquipment kind) : kind_(kind) {}

private:
    // A silhouette until it is owned.
    virtual bool IsSecret() const { return false; }
    // The one that cannot be taken off.
    virtual int BaseSkin() const { return kPlainSkin; }
    // The plain skin, or else the kind's default: taking a skin off never puts on one that is not owned.
    int TakenOffSkin() const;

    void Build() override;
    void OnCreate() override;
    void OnclickBtnCoin();
    void OnClickBtnVideo();
    void OnClickBtnEquip() { EquipEventItem(); }
    void OnClickBtnUnequip() { UnequipEventItem(); }
    void OnWatchVideo();
    void UnlockEventItem();
    void EquipEventItem();
    void UnequipEventItem();
    std::string VideoKey() const;

    TypeEquipment kind_;
    ItemEventData itemData;
    Ref<Image> icon;
    Ref<Image> pack;
    Ref<Button> btnVideo;
    Ref<Text> txtVideo;
    Ref<Button> btnCoin;
    Ref<Text> txtCoin;
    Ref<Button> btnUse;
    Ref<Button> btnRemove;
    Ref<Node> lockImg;
    Ref<Node> unlockImg;
    Ref<Node> selectImg;
    Ref<Node> unknown_;
};

class BackgroundItem : public ShopEventItem {
public:
    static constexpr auto kKind = TypeEquipment::BG;

    BackgroundItem() : ShopEventItem(kKind) {}
};

class BarItem : public ShopEventItem {
public:
    static constexpr auto kKind = TypeEquipment::BAR_THEME;

    BarItem() : ShopEventItem(kKind) {}
};

class BoltItem : public ShopEventItem {
public:
    static constexpr auto kKind = TypeEquipment::BOLT;

    BoltItem() : ShopEventItem(kKind) {}

private:
    bool IsSecret() const override { return true; }
};

class PanelItem : public ShopEventItem {
public:
    static constexpr auto kKind = TypeEquipment::PANEL;

    PanelItem() : ShopEventItem(kKind) {}

private:
    int BaseSkin() const override;
};
