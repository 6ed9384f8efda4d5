/*
 * Runs one pack's buy button from its first label to the books kept after payment. Init fills in
 * price and amount, and a click sends the order to IapController and leaves OnPurchaseSucess there
 * as the callback. By the time that runs, the controller has granted the pack's gifts, so what
 * remains is to count the purchase, tell the listeners and refresh the screens concerned. Timed
 * no-ads packs are also checked during Update, which locks the button while the pack runs.
 */
#include "monetisation/store/ElementPackIap.h"

#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "liveops/rewards/lucky_wheel/LuckyWheelHelper.h"
#include "monetisation/analytics/Analytics.h"
#include "monetisation/sales/BlackFridayHelper.h"
#include "monetisation/sales/FlashSaleHelper.h"
#include "monetisation/sales/SaleClock.h"
#include "monetisation/shop/ShopIAP.h"
#include "monetisation/store/IapController.h"
#include "monetisation/store/LatePurchase.h"
#include "platform/Log.h"
#include "progress/rewards/EnumUti.h"
#include "ui/kit/Kit.h"
#include "ui/shell/UiController.h"

namespace {

bool IsTimedNoAds(IdPack pack) {
    return pack == IdPack::VIP_30 || pack == IdPack::VIP_7 || pack == IdPack::VIP_3 || pack == IdPack::NO_ADS_DAY;
}

// 0 when the store names none.
float NumericPrice(IdPack pack) {
    const auto& metadata = IapController::Get().PriceOf(pack).Metadata;
    return metadata ? static_cast<float>(metadata->localizedPrice) / 100 : 0;
}

}  // namespace

// Shows the default price at first, as the store may not have answered yet. Init replaces it with
// the store's text.
void ElementPackIap::Build() {
    btnBuy = kit::Box(*this).Button(
        "btnBuy", {.label = label_, .colour = colour_, .size = GetNode().Size(), .price = InfoPrice().priceDefault});
    txtPrice = btnBuy->price;
}

void ElementPackIap::Start() {
    btnBuy->OnClick(this, &ElementPackIap::OnClickBtnBuy);
    if (autoInit) Init();
}

void ElementPackIap::Init() {
    const IapController& store = IapController::Get();
    const auto& gifts = store.BundleOf(id).listRewardPack;
    // The label is optional, and a bundle may be empty, in which case front() must not be called.
    // A first gift of 50 shows as "+50".
    if (EnumUti::IsCurrencyPack(id) && txtAmount && !gifts.empty())
        txtAmount->SetText(fmt::format("+{0}", gifts.front().amount));
    if (IsTimedNoAds(id)) SetInteractable(!IsStillRunning());
    txtPrice->SetPlainText(store.PriceOf(id).localizedPrice());
}

// Its card's countdown says "Available" on the same frame.
void ElementPackIap::Update() {
    if (IsTimedNoAds(id) && SaleClock::IsCountdownFrame()) SetInteractable(!IsStillRunning());
}

// As long as the card's countdown shows a second.
bool ElementPackIap::IsStillRunning() const {
    return PlayerDataManager::Instance()->GetVipPackLeft(id).WholeSeconds() > 0;
}

void ElementPackIap::SetInteractable(bool isInteractable) {
    btnBuy->SetInteractable(isInteractable);
}

void ElementPackIap::OnClickBtnBuy() {
    IapController& store = IapController::Get();
    // A refused request leaves the slot alone: an earlier payment that still waits must reach the screen that sold it.
    if (store.PurchaseProduct(id)) {
        store.EventPurchaseSuccess = {this, &ElementPackIap::OnPurchaseSucess};
        LatePurchase::SetBonus(bonusGift);
        purchaseStarted.Emit();
    }
    // Logged for refused requests as well, so this event counts taps and not orders.
    Analytics::LogEventTabButtonPurchase(store.GetIDPack(static_cast<int>(id)));
}

// The order matters: the purchase is in the save before purchaseSuccess tells the listeners, and
// the game-wide events of FollowUp come last.
void ElementPackIap::OnPurchaseSucess(IdPack idpack, bool isSuccess) {
    if (!isSuccess) return;
    BookPurchase(idpack);
    purchaseSuccess.Emit();
    FollowUp(idpack);
}

// Static, so a payment can be booked when no button is there to do it. The first-purchase event
// has to be logged before the flag is set, or it would not be sent at all.
void ElementPackIap::BookPurchase(IdPack idpack) {
    PlayerDataManager& save = *PlayerDataManager::Instance();
    if (!save.GetPlayerPurchaseIap()) Analytics::LogEventFirstPurchase(EnumName(idpack));
    save.SetBuyPack(idpack);
    save.SetPlayerPurchaseIap(true);
    CaculatorIAP(idpack);
    if (idpack == IdPack::STARTER_PACK) save.SetBuyStarterPack(true);
    // Relies on the sale packs standing next to each other in IdPack. A value put between these
    // two would be counted down as well.
    if (idpack >= IdPack::PUZZLE_EXPERT_SALE && idpack <= IdPack::PUZZLE_MASTER_SALE)
        BlackFridayHelper::SetValueAvailable(idpack, BlackFridayHelper::GetValueAvailable(idpack) - 1);
}

// Counts in units of the smallest piggy bank's price.
void ElementPackIap::CaculatorIAP(IdPack pack) {
    PlayerDataManager& save = *PlayerDataManager::Instance();
    const float unit = NumericPrice(IdPack::PIG1);
    // The fraction is cut off: a price of 5.00 with a unit of 2.00 adds 2. Without a price for
    // PIG1 the result is 0, which also avoids a division by zero.
    const int value = unit > 0 ? static_cast<int>(NumericPrice(pack) / unit) : 0;
    save.SetValueIAPPlayer(save.GetValueIAPPlayer() + value);
    Log::Info("Value IAP: {0}", save.GetValueIAPPlayer());
}

void ElementPackIap::FollowUp(IdPack pack) {
    const EventBroker& events = *EventBroker::Instance();
    UiController& ui = *GameManager::Instance()->uiController;
    if (IsTimedNoAds(pack)) {
        events.EmitDynamicEvent(kEventBuyNoAds);
        // Locks the button at once instead of at the next countdown frame.
        return SetInteractable(false);
    }
    switch (pack) {
        case IdPack::BATTLE_PASS_PREMIUM:
            events.EmitDynamicEvent(kEventBuyBattlePass);
            // The battle pass opens only if the purchase was made with the shop on screen. From
            // elsewhere the event alone has to do.
            if (ui.ShopIap->IsShow()) ui.OpenUiBattlePass();
            return;
        case IdPack::LUCKY_SPIN_PREMIUM: return events.EmitDynamicEvent(LuckyWheelHelper::EVENT_PURCHASE);
        case IdPack::FLASH_SALE: return events.EmitDynamicEvent(FlashSaleHelper::EVENT_BUY_FLASH_SALE);
        default: return;
    }
}
