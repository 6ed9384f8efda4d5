// How the router opens the screens of rewards, lives, the profile, rankings and skins.
#include "core/events/EventBroker.h"
#include "progress/lives/LivesPopups.h"
#include "progress/profile/UiProfile.h"
#include "progress/rankings/UiTopChart.h"
#include "progress/rewards/DataChest.h"
#include "progress/rewards/PopupOpenChest.h"
#include "progress/skins/PopupOpenGacha.h"
#include "progress/skins/UiShopEvent.h"
#include "ui/shell/UiController.h"

using Nimbrel::Lobby::Taskbar::TaskType;

// The event goes out after Show, so whoever handles it finds the screen already opened. The
// rankings below keep the same order.
void UiController::OpenShopEvent() {
    ShopEvent->Init();
    ShopEvent->Show(true);
    EventBroker::Instance()->EmitOpenUITask(TaskType::ShopSkin);
}

void UiController::OpenUiTopChart() {
    UiTopChart->Init();
    UiTopChart->Show(true);
    EventBroker::Instance()->EmitOpenUITask(TaskType::Ranking);
}

// Unlike the skin shop and the rankings, the profile announces no task.
void UiController::OpenUiProfile() {
    UiProfile->Init();
    UiProfile->Show(true);
}

void UiController::OpenPopupOpenChest(const InfoPackage& package, bool showBox) {
    PopupOpenChest->Init(package, showBox);
    PopupOpenChest->Show(true);
}

// Find gives null for an id without a chest, and then nothing is opened. Otherwise the overload
// above does the work, with the box shown.
void UiController::OpenPopupOpenChest(int id) {
    if (const InfoPackage* chest = DataChest::Get().Find(id)) OpenPopupOpenChest(*chest, true);
}

void UiController::OpenPopupOpenGacha(const RewardEndGame& reward) {
    PopupOpenGacha->Init(reward);
    PopupOpenGacha->Show(true);
}

void UiController::OpenPopupNotEnoughGold() {
    PopupNotEnoughGold->Show(true);
}

// Init runs on each opening, whereas the popup for too little gold is shown without one.
void UiController::OpenPopupLoseLife() {
    PopupLoseLife->Init();
    PopupLoseLife->Show(true);
}
