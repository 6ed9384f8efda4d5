/*
 * Keeps two kinds of label up to date with the time left of no-ads periods. Both ask
 * PlayerDataManager anew at each refresh and hold no end time of their own.
 */
#include "monetisation/sales/NoAdsTimer.h"

#include "core/Countdown.h"
#include "core/events/EventBroker.h"
#include "core/save/PlayerDataManager.h"
#include "engine/ui/Text.h"
#include "monetisation/sales/SaleClock.h"
#include "monetisation/store/ElementPackIap.h"
#include "ui/localization/LocalizationHelper.h"

void NoAdsTimer::Start() {
    EventBroker::Instance()->RegisterDynamicEvent(ElementPackIap::kEventBuyNoAds, this, &NoAdsTimer::Init);
}

void NoAdsTimer::Init() {
    SetTextTime();
}

// By the wall clock, which also runs while a level is paused behind the shop.
void NoAdsTimer::Update() {
    if (isCounting && SaleClock::IsCountdownFrame()) SetTextTime();
}

void NoAdsTimer::SetTextTime() {
    const PlayerDataManager& save = *PlayerDataManager::Instance();
    // The day pack shows the general no-ads time; other packs have their own.
    const TimeSpan left = pack == IdPack::NO_ADS_DAY ? save.GetNoAdsLeft() : save.GetVipPackLeft(pack);
    // Less than one whole second counts as over. Update then stops refreshing until Init runs
    // again, on enabling or after a no-ads purchase.
    isCounting = left.WholeSeconds() > 0;
    std::string text = CountdownText(Countdown::TimedPack, left);
    if (!isCounting)
        text = LocalizationHelper::LocalizedString("ShopIAP/Available") + (pack == IdPack::NO_ADS_DAY ? "" : ": 1/1");
    txtTime->SetText("<color=yellow>" + text + "</color>");
}

std::string TxtNoAdsTimeLeft::TimeLeft() {
    const PlayerDataManager& save = *PlayerDataManager::Instance();
    // Empty text clears the label once the period has ended.
    if (!save.IsNoAds()) return {};
    return LocalizationHelper::Format("NoAds/Left", CountdownText(Countdown::NoAdsLeft, save.GetNoAdsLeft()));
}

void TxtNoAdsTimeLeft::Init() {
    txtTimeLeft->SetText(TimeLeft());
}

void TxtNoAdsTimeLeft::Update() {
    if (SaleClock::IsSecondFrame()) Init();
}
