// How the router opens the shop and the sales.
#include "core/events/EventBroker.h"
#include "monetisation/sales/UINoAds.h"
#include "monetisation/shop/MiniShopIAP.h"
#include "monetisation/shop/ShopIAP.h"
#include "platform/Log.h"
#include "ui/shell/UiController.h"

namespace {

// Maps a pack to the popup that sells it. The pointer is borrowed from the router's ref, so the
// caller must not delete it.
UICanvas* PopupOf(const UiController& ui, IdPack pack) {
    switch (pack) {
        case IdPack::VIP_30: return ui.PopupVIP30.Get();
        case IdPack::VIP_7: return ui.PopupVIP7.Get();
        case IdPack::VIP_3: return ui.PopupVIP3.Get();
        case IdPack::STARTER_PACK: return ui.PopupStarterPack.Get();
        case IdPack::VALENTINE_PACK: return ui.PopupValentinePack.Get();
        case IdPack::MEGA_BUNDLE: return ui.PopupMegaBundle.Get();
        case IdPack::SUPER_BUNDLE: return ui.PopupSuperBundle.Get();
        case IdPack::GOLDEN_SALE: return ui.PopupGolden.Get();
        case IdPack::IRON_CASE_SALE: return ui.PopupIronCase.Get();
        case IdPack::FEATURE_BIG: return ui.PopupFeatureBig.Get();
        // A pack without a case ends here, and OpenPopupPack then returns before it touches any
        // popup.
        default: return nullptr;
    }
}

}  // namespace

void UiController::OpenShopIap() {
    ShopIap->Show(true, true);
    EventBroker::Instance()->EmitOpenUITask(Nimbrel::Lobby::Taskbar::TaskType::ShopIAP);
}

// Passes no onClose, so a callback left from an earlier opening of this popup is cleared.
void UiController::OpenPopupStarterPack() {
    OpenPopupPack(IdPack::STARTER_PACK);
}

void UiController::OpenPopupPack(IdPack pack, Callback<> onClose) {
    Log::Info("PACK: {0}", EnumName(pack));
    UICanvas* popup = PopupOf(*this, pack);
    if (!popup) return;
    popup->Show(true, true);
    // ActionClose stays set after it has run, so it is overwritten at each opening, even with an
    // empty callback. Otherwise the callback of an earlier opening would run again at this close.
    popup->ActionClose = std::move(onClose);
}

void UiController::OpenPopupNoAds(Callback<> onClose) {
    PopupNoAds->Show(true, true);
    PopupNoAds->ActionClose = std::move(onClose);
}

// Init takes the equipment type before Show, so the shop is set up for it when it appears.
void UiController::OpenMiniShopIAP(TypeEquipment type) {
    MiniShopIAP->Init(type);
    MiniShopIAP->Show(true, true);
}
