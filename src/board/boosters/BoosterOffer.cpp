/*
 * Holds the logic shared by the popups that use or sell a booster. Offer stores the kind, fills
 * the buttons and pauses the game. Using a stocked booster, paying for one and earning one by
 * video then lead to the same virtual use step, which closes the popup and activates the booster.
 * Changes of stock or balance refresh the buttons while the popup is shown.
 */
#include "board/boosters/BoosterOffer.h"

#include "board/boosters/BoosterLook.h"
#include "board/boosters/BoosterPrice.h"
#include "board/boosters/SkillManager.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "engine/tween/Tween.h"
#include "monetisation/ads/NimbrelAdManager.h"
#include "platform/Strings.h"
#include "ui/shell/UiController.h"

using BoosterPrice::Currency;

void BoosterOffer::OnCreate() {
    btnUse->OnClick(this, &BoosterOffer::OnClickBtnUse);
    btnVideo->OnClick(this, &BoosterOffer::OnClickBtnVideo);
    btnToken->OnClick(this, &BoosterOffer::OnClickBtnToken);
    btnSemiToken->OnClick(this, &BoosterOffer::OnClickBtnSemiToken);
    btnCoin->OnClick(this, &BoosterOffer::OnClickBtnCoin);
    btnExit->OnClick(this, &BoosterOffer::OnClickBtnExit);
    // A shop that opens over the popup can change both.
    const auto refresh = [this](auto...) {
        if (IsShow()) InitButton();
    };
    EventBroker::Instance()->OnEquipBooster.Add(this, refresh);
    PlayerDataManager::Instance()->actionUITop.Add(this, refresh);
}

// A shop or an ad resumes the game as it closes, but the level must wait for this popup too.
void BoosterOffer::Update() {
    if (!GameManager::Instance()->IsPause) GameManager::Instance()->Pause();
}

void BoosterOffer::Offer(Booster kind) {
    // Set first, because the icon and the virtual InitButton below both read it.
    booster = kind;
    icon->SetSprite(BoosterLook::Icon(booster));
    InitButton();
    GameManager::Instance()->Pause();
}

bool BoosterOffer::IsInStock() const {
    return SkillManager::GetSkillTurn(booster) > 0;
}

// Stock decides between using and buying. With 2 in stock, just the use button and a badge of 2
// show. With none, the one button of the booster's currency shows, joined by the video button if
// that is offered.
void BoosterOffer::InitButton() {
    const bool isSold = !IsInStock();
    const Currency currency = BoosterPrice::CurrencyOf(booster);
    stockBadge_->SetActive(!isSold);
    stock_->SetText(Strings::GroupThousands(SkillManager::GetSkillTurn(booster)));
    btnUse->SetActive(!isSold);
    btnVideo->SetActive(isSold && BoosterPrice::IsVideoOffered(booster));
    btnToken->SetActive(isSold && currency == Currency::Token);
    btnSemiToken->SetActive(isSold && currency == Currency::SemiToken);
    btnCoin->SetActive(isSold && currency == Currency::Gold);

    const std::string tokenPrice = std::to_string(BoosterPrice::InTokens(booster));
    txtTokenPrice->SetText(tokenPrice);
    txtSemiTokenPrice->SetText(tokenPrice);
    txtCoinPrice->SetText(std::to_string(BoosterPrice::InGold(booster)));
    // Gold alone is checked here. The token buttons stay pressable when the balance is short,
    // since the press then leads to OfferMore.
    btnCoin->SetInteractable(GameManager::Instance()->Profile().GetGold() >= BoosterPrice::InGold(booster));
}

void BoosterOffer::PopPackagesIn(bool isShown, float delay) {
    // An earlier call may still be waiting out its delay and would otherwise scale up packs that
    // are meant to be hidden.
    Tweens::Kill(Packages);
    Packages->SetActive(isShown);
    Packages->SetLocalScale(0.f);
    if (isShown) Tweens::Scale(*Packages, 1.f, 0.5f).Delay(delay).Unscaled();
}

void BoosterOffer::OnClickBtnUse() {
    // Closes before activating: as long as the popup updates, Update would pause again a game that
    // the effect has just resumed.
    OnBackPressed();
    BoosterPrice::Activate(booster);
}

bool BoosterOffer::Buy(const char* position) {
    // A failed payment changes nothing here, and the false result lets the token handlers offer
    // more currency.
    if (!BoosterPrice::Pay(booster)) return false;
    OnPaid(position);
    OnClickBtnUse();
    return true;
}

void BoosterOffer::OfferMore(TypeEquipment currency) {
    GameManager::Instance()->uiController->OpenMiniShopIAP(currency);
}

void BoosterOffer::OnClickBtnToken() {
    if (!Buy("token")) OfferMore(TypeEquipment::TOKEN);
}

void BoosterOffer::OnClickBtnSemiToken() {
    if (!Buy("semi_token")) OfferMore(TypeEquipment::SEMI_TOKEN);
}

void BoosterOffer::OnClickBtnCoin() {
    // The result is dropped: InitButton disables this button when the gold is too low, so there is
    // no follow-up offer.
    Buy("gold");
}

void BoosterOffer::OnClickBtnVideo() {
    NimbrelAdManager::ShowAdsReward({this, [this](int) { OnVideoRewarded(); }}, "video_" + EnumName(booster));
}
