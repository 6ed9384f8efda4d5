/*
 * Runs the popups that sell a single pack and the lobby buttons that lead to them. A tap on a
 * ButtonPack opens its pack's popup, which fills in its gifts when shown; a successful purchase
 * refreshes the lobby and closes the popup after the reward.
 */
#include "monetisation/sales/PackPopups.h"

#include "core/Helper.h"
#include "core/config/Constants.h"
#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "monetisation/analytics/Analytics.h"
#include "monetisation/shop/FillPackIap.h"
#include "monetisation/store/ElementPackIap.h"
#include "progress/rewards/PopupOpenChest.h"
#include "ui/kit/Kit.h"
#include "ui/lobby/UiMainLobby.h"
#include "ui/shell/UiController.h"

namespace {

UiController& Ui() {
    return *GameManager::Instance()->uiController;
}

}  // namespace

void OfferPopup::CloseAfterPurchase(ElementPackIap& button) {
    button.purchaseSuccess.Add(this, [this] {
        Ui().UiMainLobby->Init();
        // The purchase may succeed after the popup was closed, and then there is nothing left to
        // close.
        if (IsShow()) StartRoutine(CloseAfterReward());
    });
}

// Closing may open the next offer, which must not cover the reward.
Routine OfferPopup::CloseAfterReward() {
    co_await Until([] { return !Ui().PopupOpenChest->IsShow(); });
    OnBackPressed();
}

void PackPopup::Start() {
    btnHome->OnClick(this, &PackPopup::OnBackPressed);
    CloseAfterPurchase(*btnPurchase);
}

void PackPopup::Init() {
    btnPurchase->Init();
    ShowGiftsOf(id, gifts_);
}

void PackPopup::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    // Filled at each showing, not when hiding.
    if (isShown) Init();
}

void PopupValentinePack::SpriteSelection() {
    bg->SetSprite(Constants::ACTIVATE_EVENTS_HALLOWEEN() ? kit::Piece("card", kit::Navy) : imgDefaultBg);
}

void ButtonPack::Start() {
    m_button->OnClick(this, &ButtonPack::OnClickBtnPack);
}

void ButtonPack::Init() {
    if (PlayerDataManager::Instance()->GetBuyPack(id)) SetActive(false);
}

void ButtonPack::OnClickBtnPack() {
    Analytics::LogEventTabButton("lobby_pack_" + EnumName(id));
    Ui().OpenPopupPack(id);
}

void ButtonTimer::Init() {
    // Both tests must agree: during a big feature sale only the FEATURE_BIG button shows, during
    // another sale only the rest.
    SetActive(Helper::IsOnEventSale() && Helper::IsOnBigFeatureSale() == (idPack == IdPack::FEATURE_BIG));
}
