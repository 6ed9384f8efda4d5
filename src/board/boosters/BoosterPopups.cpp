/*
 * Adds to the shared offer what sets each popup apart. PopupBooster sells the kind the player
 * pressed, shows the matching balance, reports to analytics and resumes the game on exit.
 * PopupSuggest picks the kind itself, offers packs with a bonus and passes to the lose-streak
 * popup on exit. Both must run Offer before their own texts and packs, which read the stored
 * booster. PopupHint has just a close button.
 */
#include "board/boosters/BoosterPopups.h"

#include "board/boosters/BoosterLook.h"
#include "board/boosters/BoosterPrice.h"
#include "board/boosters/CanvasButtonBooster.h"
#include "board/boosters/SkillManager.h"
#include "core/config/Constants.h"
#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"
#include "engine/tween/Tween.h"
#include "monetisation/analytics/Analytics.h"
#include "monetisation/sales/PopupSaleSnap.h"
#include "monetisation/shop/ShopIAP.h"
#include "platform/Strings.h"
#include "progress/rewards/EnumUti.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/shell/UiController.h"

namespace {

constexpr float kPopSeconds = 0.5f;
// Shorter than the spend delay on purpose of order: a purchase schedules both reports in one go,
// and the gain at 0.1 s has to come before the use at 0.5 s.
constexpr float kEarnReportDelay = 0.1f;
constexpr float kSpendReportDelay = 0.5f;

std::string ReportedName(Booster booster) {
    return "Booster" + EnumName(booster);
}

}  // namespace

void PopupBooster::Init(Booster kind) {
    Offer(kind);
    InitUI();
    InitPackages();
}

void PopupBooster::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (!isShown) return;
    Tweens::Kill(parent);
    parent->SetLocalScale(0.f);
    // Unscaled, because Init has already paused the game by the time the popup is shown.
    Tweens::Scale(*parent, 1.f, kPopSeconds).SetEase(Ease::OutBack).Unscaled();
}

void PopupBooster::InitUI() {
    txtBooster->SetText(BoosterLook::Name(booster));
    txtDescription->SetText(BoosterLook::Description(booster));
}

void PopupBooster::InitButton() {
    BoosterOffer::InitButton();
    // Takes turns with the stock badge: one tells what a purchase gives, the other how many are
    // owned.
    txtX2->SetActive(!IsInStock());
    // Also runs on the refreshes that the base triggers, so a balance changed by a shop shows up
    // in the open popup.
    ShowCurrencies();
}

void PopupBooster::ShowCurrencies() {
    using BoosterPrice::Currency;
    const Currency currency = BoosterPrice::CurrencyOf(booster);
    coinCurrencies->SetActive(currency == Currency::Gold);
    tokenCurrencies->SetActive(currency == Currency::Token);
    semiTokenCurrencies->SetActive(currency == Currency::SemiToken);
    const Profile& wallet = GameManager::Instance()->Profile();
    gold_->SetText(Strings::GroupThousands(wallet.GetGold()));
    tokens_->SetText(Strings::GroupThousands(wallet.GetToken()));
    semiTokens_->SetText(Strings::GroupThousands(wallet.GetSemiToken()));
}

void PopupBooster::InitPackages() {
    PopPackagesIn(!IsInStock() && StageData::DisplayStage() >= Constants::SHOW_PACK_POPUP_BOOSTER_MIN_LEVEL(), 2);
}

void PopupBooster::OfferMore(TypeEquipment currency) {
    if (Constants::ENABLE_MINISHOP()) return BoosterOffer::OfferMore(currency);
    // The base passes just TOKEN or SEMI_TOKEN, so everything but TOKEN can go to the semi-token
    // section.
    ShopIAP::OpenAt(currency == TypeEquipment::TOKEN ? ShopIAP::kAtTokens : ShopIAP::kAtSemiTokens);
}

void PopupBooster::OnClickBtnUse() {
    BoosterOffer::OnClickBtnUse();
    Tweens::DelayedCall(this, kSpendReportDelay,
                        [name = ReportedName(booster)] { Analytics::LogSpendCurrency(1, "in_game", name); });
}

void PopupBooster::OnPaid(const char* position) {
    // position is kept as a bare pointer until the report, so callers must pass text that outlives
    // the delay. Buy receives string literals.
    Tweens::DelayedCall(this, kEarnReportDelay,
                        [position, name = ReportedName(booster)] { Analytics::LogEarnCurrency(1, position, name); });
}

void PopupBooster::OnVideoRewarded() {
    BoosterPrice::CountPurchase(booster);
    // Reported at once, ahead of the delayed spend report that the use below schedules.
    Analytics::LogEarnCurrency(1, "watch_video", ReportedName(booster));
    OnClickBtnUse();
}

void PopupBooster::OnClickBtnExit() {
    GameManager::Instance()->Resume();
    OnBackPressed();
}

void PopupSuggest::Init() {
    Offer(GetSuggestBooster());
    InitUI();
    InitPackages();
}

Booster PopupSuggest::GetSuggestBooster() {
    // From the first suggestion on, the count decides: 1 gives RemovePin, 2 BreakOff, 3 and 4
    // RemovePin, 5 BreakOff. At 0 the player's stock is tried instead, BreakOff before Undo, with
    // RemovePin when neither is owned.
    if (const int made = Statistic::GetField(CanvasButtonBooster::kSuggestions))
        return made % 3 == 2 ? Booster::BreakOff : Booster::RemovePin;
    for (const Booster owned : {Booster::BreakOff, Booster::Undo})
        if (SkillManager::GetSkillTurn(owned) > 0) return owned;
    return Booster::RemovePin;
}

void PopupSuggest::InitUI() {
    txtDescription->SetText(LocalizationHelper::Format("PopupSuggest/UseBooster", BoosterLook::Name(booster)));
}

void PopupSuggest::InitPackages() {
    PopPackagesIn(!IsInStock(), 1);
    // The bonus is one of the suggested booster, and is set up even when the room for packs stays
    // hidden.
    popupSaleSnap->SetupBonus(DataElementGift{EnumUti::BoosterToGift(booster), 1});
    Statistic::SetField(Statistic::bought_iap_side, 1, Statistic::Mode::InStage);
}

void PopupSuggest::OnClickBtnUse() {
    BoosterOffer::OnClickBtnUse();
    // The player stays, so neither the way home nor a retry is pending any more.
    GameManager::Instance()->IsGoHome = false;
    GameManager::Instance()->SetIsAutoStart(false);
}

void PopupSuggest::OnVideoRewarded() {
    OnClickBtnUse();
    BoosterPrice::CountPurchase(booster);
}

void PopupSuggest::OnClickBtnExit() {
    // Does not resume, unlike the exit of PopupBooster: another popup follows at once.
    OnBackPressed();
    GameManager::Instance()->uiController->OpenPopupLoseStreak();
}

void PopupHint::OnCreate() {
    btnClose->OnClick(this, &PopupHint::OnBackPressed);
}
