// Catalogues, reward popups, lives, the profile, rankings and skins.
#include "app/master/MasterScene.h"
#include "progress/catalog/DataTexture.h"
#include "progress/catalog/FlagData.h"
#include "progress/lives/LivesPopups.h"
#include "progress/profile/UiProfile.h"
#include "progress/rankings/UiTopChart.h"
#include "progress/rewards/DataChest.h"
#include "progress/rewards/PopupOpenChest.h"
#include "progress/skins/PopupOpenGacha.h"
#include "progress/skins/UiShopEvent.h"

void AssembleProgress(MasterScene& scene) {
    // The store keeps pointers to these shared catalogues, not copies. They are set before the
    // screens below are created, so a creation hook that reads them through the store finds them.
    scene.store.DataTexture = &DataTexture::Get();
    scene.store.DataChest = &DataChest::Get();
    scene.store.FlagData = &FlagData::Get();

    UiController& ui = scene.ui;
    // The shop and the rankings belong to the lobby layer, behind the bars; the rest are popups.
    ui.ShopEvent = scene.AddScreen<UiShopEvent>(scene.lobby);
    ui.UiTopChart = scene.AddScreen<UiTopChart>(scene.lobby);
    // AddLobby later writes the lobby's profile button into this screen.
    ui.UiProfile = scene.AddScreen<UiProfile>(scene.popups);
    ui.PopupOpenChest = scene.AddScreen<PopupOpenChest>(scene.popups);
    ui.PopupOpenGacha = scene.AddScreen<PopupOpenGacha>(scene.popups);
    ui.PopupNotEnoughGold = scene.AddScreen<PopupNotEnoughGold>(scene.popups);
    ui.PopupLoseLife = scene.AddScreen<PopupLoseLife>(scene.popups);
    ui.PopupRefillLife = scene.AddScreen<PopupRefillLife>(scene.popups);
}
