// The store, the shop and the sales.
#include "app/master/MasterScene.h"
#include "monetisation/sales/UIBlackFriday.h"
#include "monetisation/sales/UINoAds.h"
#include "monetisation/shop/MiniShopIAP.h"
#include "monetisation/shop/ShopIAP.h"
#include "monetisation/store/IapController.h"

// Needs scene.lobby and scene.popups to be in place. ShopIap is the one screen added to the lobby,
// and it is also given the popups node; the others go under popups.
void AssembleStore(MasterScene& scene) {
    using enum IdPack;
    scene.game.iap = scene.AddManager<IapController>();

    UiController& ui = scene.ui;
    Node& popups = scene.popups;
    ui.ShopIap = scene.AddScreen<ShopIAP>(scene.lobby, scene.lobby, popups);
    ui.MiniShopIAP = scene.AddScreen<MiniShopIAP>(popups);
    ui.PopupNoAds = scene.AddScreen<UINoAds>(popups);
    ui.UIBlackFriday = scene.AddScreen<UIBlackFriday>(popups);

    // Ten offers share two classes, five each, and only the pack's id tells the screens of one
    // class apart. A new offer in either style needs an id and a field in UiController, not a
    // class of its own.
    ui.PopupStarterPack = scene.AddScreen<PopupStarterPack>(popups, STARTER_PACK);
    ui.PopupMegaBundle = scene.AddScreen<PopupStarterPack>(popups, MEGA_BUNDLE);
    ui.PopupSuperBundle = scene.AddScreen<PopupStarterPack>(popups, SUPER_BUNDLE);
    ui.PopupIronCase = scene.AddScreen<PopupStarterPack>(popups, IRON_CASE_SALE);
    ui.PopupGolden = scene.AddScreen<PopupStarterPack>(popups, GOLDEN_SALE);
    ui.PopupValentinePack = scene.AddScreen<PopupValentinePack>(popups, VALENTINE_PACK);
    ui.PopupFeatureBig = scene.AddScreen<PopupValentinePack>(popups, FEATURE_BIG);
    ui.PopupVIP3 = scene.AddScreen<PopupValentinePack>(popups, VIP_3);
    ui.PopupVIP7 = scene.AddScreen<PopupValentinePack>(popups, VIP_7);
    ui.PopupVIP30 = scene.AddScreen<PopupValentinePack>(popups, VIP_30);
}
