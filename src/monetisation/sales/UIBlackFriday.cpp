/*
 * Keeps the sale's screen, cards and lobby button in step with the state that BlackFridayHelper
 * holds. UIBlackFriday::Init refills the cards, the times and the refresh button, both on opening
 * and on each change event. Between those calls Update rewrites just the countdowns. A click on
 * refresh only tells the helper, and the change event is what leads back to Init.
 */
#include "monetisation/sales/UIBlackFriday.h"

#include "core/Countdown.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "monetisation/sales/BlackFridayHelper.h"
#include "monetisation/sales/SaleAnimations.h"
#include "monetisation/sales/SaleClock.h"
#include "monetisation/store/ElementPackIap.h"
#include "ui/kit/Kit.h"
#include "ui/lobby/UiMainLobby.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/shell/UiController.h"

namespace {

std::string TimeToTheEnd() {
    return CountdownText(Countdown::BlackFriday, SaleClock::Until(BlackFridayHelper::TimeEndBlackFriday()));
}

}  // namespace

void FillPackBlackFriday::Init() {
    FillPackIap::Init();
    // At zero left the button is disabled and its hop stops. Init may run again at any time, as
    // PlayAnim restarts the motion from rest.
    const int count = BlackFridayHelper::GetValueAvailable(id);
    btnPurchase->SetInteractable(count > 0);
    count > 0 ? btnDancing->PlayAnim() : btnDancing->StopAnim();
    txtAvailable->SetText(fmt::format("<color=yellow>{0}: {1}/{2}</color>",
                                      LocalizationHelper::LocalizedString("ShopIAP/Available"), count,
                                      BlackFridayHelper::MAX_BUY_SESSION()));
}

void UIBlackFriday::Start() {
    EventBroker::Instance()->RegisterDynamicEvent(BlackFridayHelper::EVENT_CHANGE_DATA_BLACK_FRIDAY, this,
                                                  &UIBlackFriday::Init);
    btnClose->OnClick(this, &UIBlackFriday::OnClickBtnClose);
    btnRefresh->OnClick(this, &UIBlackFriday::OnClickBtnRefresh);
}

void UIBlackFriday::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    // The event may have come long ago, so the screen is refilled at each opening, but not on
    // closing.
    if (isShown) Init();
}

void UIBlackFriday::Init() {
    for (const auto& card : listItem) card->Init();
    ShowTime();
    // An offer that still counts as new can't be refreshed.
    btnRefresh->SetInteractable(!BlackFridayHelper::IsNewOffer());
}

void UIBlackFriday::Update() {
    if (SaleClock::IsCountdownFrame()) ShowTime();
}

void UIBlackFriday::ShowTime() {
    txtTimeSale->SetText(TimeToTheEnd());
    // The length of one day is the upper limit of this wait, so a clock set back can't show more
    // than that.
    txtRefresh->SetText(CountdownText(Countdown::BlackFridayRefresh,
                                      SaleClock::Until(BlackFridayHelper::TimeFreeReset(), TimeSpan::FromDays(1))));
}

void UIBlackFriday::OnClickBtnRefresh() {
    BlackFridayHelper::RefreshOfferBlackFriday();
}

void ButtonBlackFriday::Start() {
    btnShow->OnClick(this, &ButtonBlackFriday::OnClickBtnShow);
}

void ButtonBlackFriday::Init() {
    // The end moment is excluded and the first active stage included. Only Init decides this;
    // Update changes the text alone.
    SetActive(DateTime::Now() < BlackFridayHelper::TimeEndBlackFriday() &&
              StageData::DisplayStage() >= BlackFridayHelper::LevelActiveSale());
    ShowTime();
}

void ButtonBlackFriday::Update() {
    if (SaleClock::IsCountdownFrame()) ShowTime();
}

void ButtonBlackFriday::ShowTime() {
    txtTime->SetText(TimeToTheEnd());
}

void ButtonBlackFriday::OnClickBtnShow() {
    GameManager::Instance()->uiController->UiMainLobby->OpenPackBlackFriday();
}
