/*
 * Fills the price labels from the store's prices and the countdown labels from the time left until
 * an end date in UTC. A countdown writes its text as soon as it is enabled, then again on every
 * 60th frame. ReplacePackageOnLevel switches a button between two packs by stage and shows the
 * first pack's price as the old one.
 */
#include "monetisation/sales/PriceLabels.h"

#include "core/Countdown.h"
#include "core/Helper.h"
#include "core/flow/StageData.h"
#include "engine/ui/Text.h"
#include "monetisation/sales/NimbrelDate.h"
#include "monetisation/sales/SaleClock.h"
#include "monetisation/store/ElementPackIap.h"
#include "monetisation/store/IapController.h"
#include "ui/localization/LocalizationHelper.h"

void FakePrice::GetPrice() {
    const InfoPrice& price = IapController::Get().PriceOf(idPack);
    // Without store metadata the amount is 0, and only the price text carries information.
    const float amount = price.Metadata ? static_cast<float>(price.Metadata->localizedPrice) : 0;
    txtPriceSale->SetPlainText(Helper::GetFakePrice(price.localizedPrice(), amount, percent));
}

void ShowTextSale::GetPrice() {
    txtPriceSale->SetPlainText(IapController::Get().PriceOf(idPack).localizedPrice());
}

void AvailableSale::Init() {
    txtAvailable->SetText("<color=yellow>" + LocalizationHelper::LocalizedString("ShopIAP/Available") + "</color>");
}

void TimeLeftSaleBig::OnEnable() {
    endOfWeek = NimbrelDate::FromRemote("time_big_feature", {3, 10, 2024}).GetDateTime();
    SetTimeLeftText();
}

void TimeLeftSaleBig::Update() {
    if (SaleClock::IsSecondFrame()) SetTimeLeftText();
}

void TimeLeftSaleBig::SetTimeLeftText() {
    const DateTime now = DateTime::UtcNow();
    txtTime->SetText(LocalizationHelper::Format(
        "Sale/EndIn", CountdownText(Countdown::BigFeatureSale, SaleClock::Until(endOfWeek, now))));
    // This is checked at each rewrite, so a sale that ends while the label is visible hides it at
    // the next one.
    if (endOfWeek < now) SetActive(false);
}

void WeekendTime::Update() {
    if (SaleClock::IsSecondFrame()) SetTimeLeftText();
}

void WeekendTime::SetTimeLeftText() {
    const DateTime now = DateTime::UtcNow();
    // With Sunday as 0, Saturday gives (8 - 6) % 7 = 2 days and Sunday 1. Monday gives 0, a
    // midnight already past, so the countdown stands at zero all day.
    const DateTime monday = now.Date().AddDays((8 - static_cast<int>(now.DayOfWeek())) % 7);
    txtTime->SetText(CountdownText(Countdown::WeekendSale, SaleClock::Until(monday, now)));
}

void Nimbrel::Screw::Mechanics::ReplacePackageOnLevel::OnEnable() {
    // The level itself already counts. The pack is set before Init fills the button.
    const bool isReplaced = StageData::DisplayStage() >= level;
    package->SetId(isReplaced ? idEnd : idBegin);
    txtSlash->SetActive(isReplaced);
    txtSlash->SetPlainText(IapController::Get().PriceOf(idBegin).localizedPrice());
    package->Init();
}
