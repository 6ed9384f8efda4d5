/*
 * Shows the next offers as a column of rows and moves the column up by one at each claim. A free
 * tap or a successful purchase emits the same event, which the screen answers by paying the front
 * row's reward, raising the milestone and collapsing that row. After a short delay Init fills the
 * rows again from the new milestone. The lobby button opens the screen and runs a countdown of its
 * own.
 */
#include "liveops/rewards/endless_offers/UIEndlessOffers.h"

#include "core/Countdown.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetisation/store/ElementPackIap.h"
#include "platform/Log.h"
#include "progress/rewards/DataChest.h"
#include "progress/rewards/GiftViews.h"
#include "ui/shell/UiController.h"

namespace Nimbrel::Reward::EndlessOffers {

namespace {

constexpr float kCollapseSeconds = 0.5f;
constexpr float kRefillDelay = 0.6f;
constexpr int kFramesPerTick = 60;

int LookOf(const OfferData& offer) {
    if (!offer.isPaidOffer()) return 0;
    return offer.IdPack == IdPack::ENDLESS_OFFER_1 || offer.IdPack == IdPack::ENDLESS_OFFER_2 ? 1 : 2;
}

}  // namespace

void OfferItems::OnCreate() {
    btnOffers.front()->OnClick(this, &OfferItems::OnFreeClaimOffer);
    // The event carries no offer. The screen takes the claim to be for its front row, the one row
    // that is unlocked.
    btnIap->purchaseSuccess.Add(this, &OfferItems::OnFreeClaimOffer);
}

void OfferItems::Init(const OfferData& offer, bool isLock) {
    offerData = offer;
    GetNode().SetSize(kSize);
    GetNode().SetLocalScale(1.f);
    prizes->Show(offer.Reward);
    for (int i = 0; i < std::ssize(btnOffers); ++i) {
        btnOffers[i]->SetInteractable(!isLock);
        // The index is the OfferType's value, so FREE shows button 0 and PAID button 1.
        btnOffers[i]->SetActive(i == static_cast<int>(offer.OfferType));
    }
    iconLock->SetActive(isLock);
    iconSale->SetActive(offer.isPaidOffer());
    bgElement->SetSprite(bgSpr[LookOf(offer)]);
    // A free row leaves the purchase button with its former pack, but that button is hidden above.
    if (!offer.isPaidOffer()) return;
    btnIap->SetId(offer.IdPack);
    btnIap->Init();
}

void OfferItems::Collapse(float seconds) {
    for (const auto& button : btnOffers) button->SetInteractable(false);
    // Unscaled, so the row shrinks even while game time is slowed or paused.
    Tweens::SizeDelta(GetNode(), {0, 0}, seconds).Unscaled();
    Tweens::Scale(GetNode(), 0.f, seconds).Unscaled();
}

void OfferItems::OnFreeClaimOffer() {
    EventBroker::Instance()->EmitDynamicEvent(EndlessOffersHelper::EventClaimEndlessOffer);
}

void UIEndlessOffers::OnCreate() {
    btnClose->OnClick(this, &UIEndlessOffers::OnBackPressed);
    EventBroker::Instance()->RegisterDynamicEvent(EndlessOffersHelper::EventClaimEndlessOffer, this,
                                                  &UIEndlessOffers::OnClaim);
}

void UIEndlessOffers::Init() {
    const int milestone = EndlessOffersHelper::GetCurrentMilestone();
    Log::Info("Current milestone {0}", milestone);
    // At milestone 5 the four rows hold offers 5, 6, 7 and 8, wrapped by At, and only the first is
    // unlocked.
    for (size_t i = 0; i < items.size(); ++i) items[i]->Init(data.At(milestone + i), i != 0);
    items.back()->SetActive(false);
    ShowTime();
}

void UIEndlessOffers::Update() {
    if (Time::FrameCount() % kFramesPerTick == 0) ShowTime();
}

void UIEndlessOffers::ShowTime() {
    txtTimeLeft->SetText(CountdownText(Countdown::EndlessOffersScreen, EndlessOffersHelper::GetTimeLeft()));
}

void UIEndlessOffers::OnClaim() {
    // A claim that comes while the rows are moving is ignored. The refill clears the flag.
    if (std::exchange(isAdvancing_, true)) return;
    ClaimCurrentReward();
    PlayClaimAnimation();
}

// The offer that the player saw and may have paid for, even if a new week has begun since.
void UIEndlessOffers::ClaimCurrentReward() {
    // A reference into the front row, valid through this method because Init replaces the row's
    // offer only after the delay.
    const InfoPackage& reward = items.front()->offerData.Reward;
    DataChest::ClaimChest(reward, "endless_offer_claim");
    GameManager::Instance()->uiController->OpenPopupOpenChest(reward, true);
    EndlessOffersHelper::IncreaseCurrentMilestone();
}

void UIEndlessOffers::PlayClaimAnimation() {
    items.back()->SetActive(true);
    items.front()->Collapse(kCollapseSeconds);
    // The delay is 0.1 longer than the collapse, so the row has shrunk away before Init restores
    // its size.
    Tweens::DelayedCall(this, kRefillDelay, [this] {
        isAdvancing_ = false;
        Init();
    });
}

void ButtonEndlessOffer::OnCreate() {
    m_button->OnClick(this, &ButtonEndlessOffer::OnClickButtonEndlessOffer);
}

void ButtonEndlessOffer::OnEnable() {
    const TimeSpan left = EndlessOffersHelper::GetTimeLeft();
    timetxt->SetText(CountdownText(Countdown::EndlessOffersButton, left));
    // Ticks only within the last day. The floor of 1 lets the routine run once and then hide the
    // button, even with less than a second left.
    if (left <= TimeSpan::FromDays(1)) StartRoutine(CountDown(std::max(left.WholeSeconds(), 1)));
}

Routine ButtonEndlessOffer::CountDown(int seconds) {
    for (; seconds > 0; --seconds) {
        timetxt->SetText(CountdownText(Countdown::EndlessOffersButton, seconds));
        co_await Seconds(1);
    }
    SetActive(false);
}

void ButtonEndlessOffer::OnClickButtonEndlessOffer() {
    GameManager::Instance()->uiController->OpenPopupEndlessOffer();
}

}  // namespace Nimbrel::Reward::EndlessOffers
