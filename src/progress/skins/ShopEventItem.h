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

    explicit ShopEventItem(TypeEquipment kind) : kind_(kind) {}

    void Init(const ItemEventData& data);
    void Refresh();

private:
    void Build() override;
    void OnCreate() override;
    void OnclickBtnCoin();
    void OnClickBtnVideo();
    void OnWatchVideo();
    void UnlockEventItem();
    void EquipEventItem();
    void UnequipEventItem();
    bool IsRemovable() const;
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
