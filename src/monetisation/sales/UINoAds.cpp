/*
 * Offers two packs without ads, and a short time without ads for gold. Build creates the offers,
 * Start connects the buttons, and Show refreshes whatever may have changed since the last opening:
 * gold, prices, gifts and time left. A pack closes the popup through CloseAfterPurchase, while the
 * trade takes the gold, claims the time and closes the popup itself.
 */
#include "monetisation/sales/UINoAds.h"

#include "core/config/CorvaneRemoteConfig.h"
#include "core/flow/GameManager.h"
#include "monetisation/sales/NoAdsTimer.h"
#include "monetisation/shop/FillPackIap.h"
#include "monetisation/shop/PackLook.h"
#include "monetisation/store/ElementPackIap.h"
#include "progress/rewards/DataChest.h"
#include "ui/localization/LocalizationHelper.h"

namespace {

constexpr int kTradeGold = 1500;
// Ten minutes as a part of a day, 10 / 1440 or about 0.0069. The float matters: in whole numbers
// the division would give 0.
constexpr float kTradeDays = 10.f / (24 * 60);
constexpr char kPlacement[] = "no_ad";

// The button's state and the click share this test, so they can't disagree about the price.
// Exactly 1500 gold is enough.
bool CanAffordTrade() {
    return GameManager::Instance()->Profile().GetGold() >= kTradeGold;
}

// Sets `period` and `buy` to the new text and button, and returns the card so that the caller can
// add more to it.
kit::Item<Image> AddOffer(const kit::Box& column, IdPack pack, float height, Ref<Text>& period,
                          Ref<ElementPackIap>& buy) {
    const PackLook look = PackLook::Of(pack);
    const auto card = column.Card({820, height}, look.hue);
    card.Glow(280).TopLeft(140, 136);
    card.Icon(look.art, 220).TopLeft(140, 136);
    period = card.Text({}, {.size = 50, .width = 500}).Top(66, 120);
    buy = card.Add<ElementPackIap>("Buy", {380, 124}, pack).Top(180, 120);
    return card;
}

}  // namespace

void UINoAds::Build() {
    const auto popup = kit::Popup(*this, {.title = "Pack/NoAds", .height = 1330, .width = 960, .close = "btnExit"});
    btnExit = popup.close;
    const auto column = popup.Column(20);
    column.Label("NoAds/Hint", {.size = 40, .lines = 2});
    AddOffer(column, IdPack::REMOVE_ADS_BASIC, 280, txtNoAdsBasic, btnPurchase);
    // This card is 190 higher than the basic one, which makes room for the gifts' own card of 186.
    const auto premium = AddOffer(column, IdPack::REMOVE_ADS_PREMIUM, 470, txtNoAdsPremium, btnNoAdPremium);
    premiumGifts_ =
        AddGiftViews(premium.Card({770, 186}).Bottom(120).Row(24).At(0, 8), IdPack::REMOVE_ADS_PREMIUM, {150, 154});

    const auto trade = column.Well({820, 170});
    videoSection = trade;
    trade.Label("NoAds/Trade", {.size = 42, .width = 400, .lines = 2}).Left(230);
    btnVideo = trade
                   .Button("btnVideo", {.colour = kit::Orange,
                                        .size = {320, 124},
                                        .price = std::to_string(kTradeGold),
                                        .currency = "icons/coin"})
                   .Right(190);
}

void UINoAds::Start() {
    btnVideo->OnClick(this, &UINoAds::OnClickBtnVideo);
    btnExit->OnClick(this, &UINoAds::OnClickBtnExit);
    CloseAfterPurchase(*btnPurchase);
    CloseAfterPurchase(*btnNoAdPremium);
}

void UINoAds::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (!isShown) return;
    // The trade is shown unless the remote config turns it off.
    videoSection->SetActive(CorvaneRemoteConfig::GetBoolConfig("config_video_no_ads", true));
    btnVideo->SetInteractable(CanAffordTrade());
    btnPurchase->Init();
    btnNoAdPremium->Init();
    ShowGiftsOf(IdPack::REMOVE_ADS_PREMIUM, premiumGifts_);
    UpdateTxtNoAds();
}

void UINoAds::UpdateTxtNoAds() {
    std::string text = TxtNoAdsTimeLeft::TimeLeft();
    // An empty time means that no ad-free time is running, so both cards show the offer text
    // instead.
    if (text.empty()) text = LocalizationHelper::LocalizedString("NoAds/Offer");
    txtNoAdsBasic->SetText(text);
    txtNoAdsPremium->SetText(text);
}

void UINoAds::OnClickBtnVideo() {
    // Show set the button's state at opening; the gold is checked again here because it may have
    // been spent since.
    if (!CanAffordTrade()) return;
    GameManager::Instance()->Profile().AddGold(-kTradeGold, kPlacement);
    DataChest::ClaimChest(InfoPackage::Of({{TypeGift::REMOVE_ADS, 0, kTradeDays}}), kPlacement);
    // The text is rewritten after the claim, so that it counts the new time.
    UpdateTxtNoAds();
    OnBackPressed();
}
