/*
 * Offers a gift for watching a video, then counts down to the next one. The stored time of the
 * last claim is the only lasting state: availability, the countdown and the notification dot are
 * all worked out from it. A click asks for the ad, the ad's reward callback pays the gift and
 * stores the time, and SetupButton switches the button between its two looks.
 */
#include "monetisation/shop/FreeVideoDaily.h"

#include "core/Countdown.h"
#include "core/config/Constants.h"
#include "core/flow/GameManager.h"
#include "monetisation/ads/NimbrelAdManager.h"
#include "monetisation/sales/FlashSaleHelper.h"
#include "monetisation/sales/SaleClock.h"
#include "platform/Prefs.h"
#include "progress/rewards/DataChest.h"
#include "ui/kit/Kit.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/shell/UiController.h"

namespace {

// The claim time is saved under this key. Under another name the last claim would be forgotten and
// the gift offered at once.
constexpr char kClaimKey[] = "shop_iap_video_reward_claim";
constexpr char kPlacement[] = "video_shop_iap";

TimeSpan WaitBetweenGifts() {
    const int limit = Constants::FREE_VIDEO_LIMIT();
    // The division drops the remainder: a limit of 5 gives 4 hours, and a limit above 24 gives no
    // wait at all. A limit of zero or less also means no wait, and the test keeps it from being a
    // divisor.
    return TimeSpan::FromHours(limit > 0 ? 24 / limit : 0);
}

DateTime NextGift() {
    return FreeVideoDaily::GetTimeClaim() + WaitBetweenGifts();
}

}  // namespace

bool FreeVideoDaily::IsAvailable() {
    return NextGift() <= DateTime::UtcNow();
}

DateTime FreeVideoDaily::GetTimeClaim() {
    // With nothing stored, the last claim counts as a day ago. At a limit of 4 the wait of 6 hours
    // then ended 18 hours ago, so a new player finds the gift ready.
    return Prefs::GetMoment(kClaimKey, DateTime::UtcNow().AddDays(-1));
}

void FreeVideoDaily::SetTimeClaim() {
    Prefs::SetMoment(kClaimKey, DateTime::UtcNow());
}

void FreeVideoDaily::Build() {
    const auto card = kit::Box(*this).Card(GetNode().Size(), kit::Teal);
    card.Rays(400).Left(220);
    card.Icon("icons/gift_red", 300).Left(220, 10).Wiggle(5);
    prizes = card.Card({520, 230}).At(210, 80).Add<RewardRow>("Gifts", {480, 190}).At(0, 8);
    const auto button =
        card.Button("btnReward", {.label = "Common/Free", .size = {420, 140}, .video = true}).At(210, -120);
    btnReward = button;
    // The label's parent is kept so that the label can be hidden as a whole while txtTime takes
    // its place on the button.
    objVideo = button->label->GetNode().Parent();
    txtTime = button.Text({}, {.size = 40, .width = 360, .lines = 2, .outline = kit::Grey}).At(0, 6);
    notice = button.Dot().TopRight(10, 10);
}

void FreeVideoDaily::Start() {
    btnReward->OnClick(this, &FreeVideoDaily::OnClickBtnReward);
}

void FreeVideoDaily::Init() {
    prizes->Show(pack);
    SetupButton(IsAvailable());
}

void FreeVideoDaily::SetupButton(bool isActive) {
    notice->SetActive(isActive);
    btnReward->SetInteractable(isActive);
    objVideo->SetActive(isActive);
    txtTime->SetActive(!isActive);
    // Fills in the time at once, so that no old text shows until the next countdown frame.
    if (!isActive) ShowTime();
}

// Also brings the button back when the wait ends before the player's eyes.
void FreeVideoDaily::Update() {
    // The visible time text is what marks a running wait, so a ready button is not set up again
    // here.
    if (SaleClock::IsCountdownFrame() && txtTime->ActiveSelf()) SetupButton(IsAvailable());
}

void FreeVideoDaily::ShowTime() {
    txtTime->SetText(LocalizationHelper::Format(
        "ShopIAP/FreeIn",
        CountdownText(Countdown::FreeVideo, SaleClock::Until(NextGift(), WaitBetweenGifts(), DateTime::UtcNow()))));
}

void FreeVideoDaily::OnClickBtnReward() {
    // The gift is paid only from the reward callback, not from the click.
    NimbrelAdManager::ShowAdsReward({this, [this](int) { ClaimReward(); }}, kPlacement);
}

void FreeVideoDaily::ClaimReward() {
    DataChest::ClaimChest(pack, kPlacement);
    GameManager::Instance()->uiController->OpenPopupOpenChest(pack, false);
    // The time must be stored before SetupButton asks IsAvailable, or the button would stay ready
    // on the strength of the old claim.
    SetTimeClaim();
    SetupButton(IsAvailable());
}

void FreeVideoNotification::Build() {
    imgNoti = kit::Box(*this).Dot();
}

void FreeVideoNotification::Update() {
    if (SaleClock::IsSecondFrame()) Refresh();
}

// While the flash sale takes the gift's place, nothing in the shop could clear the dot.
void FreeVideoNotification::Refresh() {
    imgNoti->SetActive(FreeVideoDaily::IsAvailable() && !FlashSaleHelper::IsUseDailyOffer());
}
