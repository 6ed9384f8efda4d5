// What draws the player to the skin shop: its lobby button, and the marks of new skins.
#pragma once

#include "engine/scene/Component.h"
#include "progress/rewards/TypeEquipment.h"

class Button;

// A feature button, with a dot while the gacha is affordable.
class BtnShopEvent : public Component {
public:
    void ShowNotification();

private:
    void Build() override;
    void Start() override;
    void OnClickBtnShopEvent();

    Ref<Button> btnShop;
    Ref<Node> notification;
};

// A dot on its node while any collection has a new skin.
class NotificationShopEvent : public Component {
private:
    void Build() override;
    void Update() override;

    Ref<Node> imgNoti;
};

// The same for one collection.
class NotificationTabShopEvent : public Component {
public:
    explicit NotificationTabShopEvent(TypeEquipment kind) : type(kind) {}

private:
    void Build() override;
    void Update() override;

    TypeEquipment type;
    Ref<Node> imgNoti;
};
