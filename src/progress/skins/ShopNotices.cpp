/*
 * Runs the shop's lobby button and the dots that mark new skins. The button's dot is set at Start
 * and again whenever actionUITop fires, while the other two poll the save in Update.
 */
#include "progress/skins/ShopNotices.h"

#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "progress/skins/SkinGacha.h"
#include "ui/kit/Kit.h"
#include "ui/shell/UiController.h"

void BtnShopEvent::Build() {
    auto button = kit::Box(*this).FeatureButton("btnShop", {.icon = "rewards/chest_purple", .label = "SkinShop/Title"});
    btnShop = button;
    notification = button->dot;
}

void BtnShopEvent::Start() {
    btnShop->OnClick(this, &BtnShopEvent::OnClickBtnShopEvent);
    PlayerDataManager::Instance()->actionUITop.Add(this, [this](TypeItem) { ShowNotification(); });
    ShowNotification();
}

void BtnShopEvent::OnClickBtnShopEvent() {
    GameManager::Instance()->UiController()->OpenShopEvent();
}

void BtnShopEvent::ShowNotification() {
    notification->SetActive(PlayerDataManager::Instance()->GetGold() >= SkinGacha::kPrice);
}

void NotificationShopEvent::Build() {
    imgNoti = kit::Box(*this).Dot().At(0, 0).Hidden();
}

void NotificationShopEvent::Update() {
    // One look in 60 frames is enough for a dot, which may therefore lag by that much.
    if (Time::FrameCount() % 60 == 6) imgNoti->SetActive(PlayerDataManager::Instance()->GetCollectionNotification());
}

void NotificationTabShopEvent::Build() {
    imgNoti = kit::Box(*this).Dot().At(0, 0).Hidden();
}

void NotificationTabShopEvent::Update() {
    // The kind's own number picks the frame, so different kinds look at the save on different
    // frames. The number must stay below 30, or the dot would not update.
    if (Time::FrameCount() % 30 == static_cast<int>(type))
        imgNoti->SetActive(PlayerDataManager::Instance()->GetCollectionNotification(type));
}
