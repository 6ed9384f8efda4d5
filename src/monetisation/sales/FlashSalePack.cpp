/*
 * Runs the panel of daily offers: it draws the kinds that FlashSaleHelper has saved and turns taps
 * into claims. An item's Init picks contents and button for its kind; a video or currency claim
 * then goes straight to FlashSaleHelper::ClaimReward, while a store purchase is only noted and is
 * granted when EVENT_BUY_FLASH_SALE arrives. Claims and refreshes don't redraw anything
 * themselves: the helper emits EVENT_CHANGE_ITEM_SALE, and Show answers it. Item contents come
 * from a table loaded in Build, so that must run before Init.
 */
#include "monetisation/sales/FlashSalePack.h"

#include "core/Countdown.h"
#include "core/Helper.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "monetisation/ads/NimbrelAdManager.h"
#include "monetisation/sales/FlashSaleHelper.h"
#include "monetisation/sales/SaleClock.h"
#include "monetisation/store/ElementPackIap.h"
#include "platform/Json.h"
#include "progress/catalog/DataTexture.h"
#include "progress/rewards/EnumUti.h"
#include "ui/kit/Kit.h"
#include "ui/localization/LocalizationHelper.h"

namespace {

constexpr char kSpendPlacement[] = "daily_offer";

Sprite IconOf(TypeGift kind) {
    const DataTexture& icons = DataTexture::Get();
    // Boosters are looked up first, so the switch needs only the other kinds. FLASH_SALE has no
    // case and gets the default icon.
    if (const auto booster = EnumUti::GiftToBooster(kind)) return icons.ListIconBoosters.at(static_cast<int>(*booster));
    switch (kind) {
        case TypeGift::GOLD: return icons.IconCoin;
        case TypeGift::TOKEN: return icons.IconToken.front();
        case TypeGift::SEMI_TOKEN: return icons.IconSemiToken.front();
        case TypeGift::TIME_IMMORTAL: return icons.IconImmortal;
        default: return icons.IconHammerThunder;
    }
}

}  // namespace

void ValueFlashSaleItem::Fields(JsonFields& f) {
    f("AmountFree", AmountFree);
    f("AmountIAP", AmountIAP);
    f("DurationFree", DurationFree);
    f("DurationIAP", DurationIAP);
}

void DataFlashSale::AddItem(TypeGift type, int amountFree, int amountIAP, float durationFree, float durationIAP) {
    // A second call for the same kind replaces the first one's values.
    ListDataRewrads[type] = {amountFree, amountIAP, durationFree, durationIAP};
}

// The table of contents per kind, not the saved state: that is the type of the same name in
// Nimbrel::ShopIAP::FlashSale.
void DataFlashSale::Fields(JsonFields& f) {
    f.Required("ListDataRewrads", ListDataRewrads);
    f.Required("mainOffer", mainOffer);
}

void ItemFlashSale::Start() {
    btnFree->OnClick(this, &ItemFlashSale::OnClickBtnFree);
    // This handler only records the choice; the grant comes through the event registered in
    // FlashSalePack::Start.
    btnPurchase->purchaseStarted.Add(this, &ItemFlashSale::OnClickBtnBuy);
    btnToken->OnClick(this, &ItemFlashSale::OnClickBtnToken);
    btnSemiToken->OnClick(this, &ItemFlashSale::OnClickBtnSemiToken);
}

// Runs again at each redraw, so it sets both sides of every choice and leaves nothing over from
// the kind shown before.
void ItemFlashSale::Init(TypeGift kind, const ValueFlashSaleItem& values) {
    typeGift = kind;
    SetupButton(kind);
    const bool isFree = typeItem == TypeItemSale::FREE;
    const bool isMain = kind == TypeGift::FLASH_SALE;
    const DataElementGift gift{kind, isFree ? values.AmountFree : values.AmountIAP,
                               isFree ? values.DurationFree : values.DurationIAP};
    // The main offer ignores the amounts in values and takes the whole package from the table;
    // another kind becomes a package with a single gift.
    dataPack = isMain ? mainOffer_ : InfoPackage::Of({gift});

    imgBooster->SetSprite(IconOf(kind));
    // The main offer lists its gifts in the same spot where other kinds show one amount or
    // duration, so exactly one of the two views is on.
    txtValue->SetActive(!isMain);
    txtValue->SetText(kind == TypeGift::TIME_IMMORTAL ? Helper::ChangeTimeReward(gift.duration)
                                                      : fmt::format("+{0}", gift.amount));
    mainGifts_->SetActive(isMain);
    if (isMain) mainGifts_->Show(dataPack);
}

// Leaves exactly one of the four ways to pay visible. With store purchases off, a paid UNDO shows
// the semi-token button and a paid BREAK_OFF the token button; the main offer then costs
// semi-tokens as well.
void ItemFlashSale::SetupButton(TypeGift kind) {
    const bool isFree = typeItem == TypeItemSale::FREE;
    const bool costsMoney = !isFree && FlashSaleHelper::IsUseIAP();
    const bool costsTokens = kind == TypeGift::REMOVEPIN || kind == TypeGift::BREAK_OFF;
    btnFree->SetActive(isFree);
    btnPurchase->SetActive(costsMoney);
    btnToken->SetActive(!isFree && !costsMoney && costsTokens);
    btnSemiToken->SetActive(!isFree && !costsMoney && !costsTokens);

    const int left = FlashSaleHelper::GetValueAvailable(kind);
    // A used-up offer keeps its button in view but disabled. btnBuy is the inner button of
    // btnPurchase, so the store button is covered too.
    for (const auto& button : {btnFree, btnBuy, btnToken, btnSemiToken}) button->SetInteractable(left > 0);
    txtLeft_->SetText(fmt::format("{}: {}/{}", LocalizationHelper::LocalizedString("ShopIAP/Available"), left,
                                  FlashSaleHelper::MAX_EACH_SESSION()));
    for (const auto& price : {txtToken, txtSemiToken}) price->SetText(std::to_string(FlashSaleHelper::PriceNonIAP()));
    if (costsMoney) btnPurchase->Init();
}

// The offer is the one that was shown at the tap, even if the offers are renewed during the video.
void ItemFlashSale::OnClickBtnFree() {
    // Kind and package are captured by value, because Init can overwrite both members before the
    // video ends.
    const auto claim = [kind = typeGift, pack = dataPack](int result) { ClaimRewardVideo(kind, pack, result); };
    NimbrelAdManager::ShowAdsReward({this, claim}, "video_shop_iap");
}

void ItemFlashSale::ClaimRewardVideo(TypeGift kind, const InfoPackage& pack, int result) {
    // Results other than 1 grant nothing and leave the count as it was.
    if (result == 1) FlashSaleHelper::ClaimReward(kind, pack);
}

void ItemFlashSale::OnClickBtnBuy() {
    FlashSaleHelper::BeginPurchase(typeGift, dataPack);
}

void ItemFlashSale::OnClickBtnToken() {
    Profile& wallet = GameManager::Instance()->Profile();
    // The balance is checked before anything is taken: at a price of 12, a balance of 11 changes
    // nothing, while 12 is spent down to 0 and the reward follows.
    if (wallet.GetToken() < FlashSaleHelper::PriceNonIAP()) return;
    wallet.AddToken(-FlashSaleHelper::PriceNonIAP(), kSpendPlacement);
    ClaimReward();
}

void ItemFlashSale::OnClickBtnSemiToken() {
    Profile& wallet = GameManager::Instance()->Profile();
    if (wallet.GetSemiToken() < FlashSaleHelper::PriceNonIAP()) return;
    wallet.AddSemiToken(-FlashSaleHelper::PriceNonIAP(), kSpendPlacement);
    ClaimReward();
}

void ItemFlashSale::ClaimReward() {
    FlashSaleHelper::ClaimReward(typeGift, dataPack);
}

void FlashSalePack::Start() {
    btnRefresh->OnClick(this, &FlashSalePack::OnClickBtnRefresh);
    EventBroker& events = *EventBroker::Instance();
    events.RegisterDynamicEvent(FlashSaleHelper::EVENT_CHANGE_ITEM_SALE, this, &FlashSalePack::Show);
    // Registered on the panel, not on the items, so one purchase event leads to one claim.
    events.RegisterDynamicEvent(FlashSaleHelper::EVENT_BUY_FLASH_SALE, this, [] { FlashSaleHelper::ClaimPurchase(); });
}

void FlashSalePack::Init() {
    // Renewal comes first so that expired offers aren't drawn; Show then follows in either case,
    // since nothing is emitted when no renewal was due.
    FlashSaleHelper::RenewIfDue();
    Show();
}

void FlashSalePack::Show() {
    const std::vector<TypeGift> kinds = FlashSaleHelper::ListGiftToday();
    // Needs at least as many saved kinds as items, which DataNormalization ensures with kOffers,
    // and a table entry for each kind shown: at() throws for a missing one, also for FLASH_SALE,
    // whose values go unused.
    for (size_t i = 0; i < listItem.size(); ++i)
        listItem[i]->Init(kinds[i], dataFlashSale.ListDataRewrads.at(kinds[i]));
    ShowTime();
}

void FlashSalePack::Update() {
    if (!SaleClock::IsCountdownFrame()) return;
    // Lets offers expire while the panel is open. The items are redrawn through the change event,
    // so only the countdown is left to do here.
    FlashSaleHelper::RenewIfDue();
    ShowTime();
}

void FlashSalePack::ShowTime() {
    txtTimeSale->SetText(
        CountdownText(Countdown::FlashSale,
                      SaleClock::Until(FlashSaleHelper::TimeNextRefresh(),
                                       TimeSpan::FromHours(FlashSaleHelper::timeRefreshShop()), DateTime::UtcNow())));
}

void FlashSalePack::OnClickBtnRefresh() {
    // No redraw is needed here, as the helper emits the change event. The countdown runs on,
    // because false keeps the renewal time.
    FlashSaleHelper::RefreshOfferFlashSale(false);
}
