/*
 * Runs the lucky wheel from its button to the payout. A spin starts from the free button or from
 * the purchase event, draws its slot first and then turns the wheel to match; StopSpin dims the
 * losing slots, and PayOut grants the prize and opens the chest popup. Closing that popup runs
 * Init again, which sets up the next round. The state decides which prizes, rates and buttons
 * apply: free at first, paid after a free spin, and forgotten when the player leaves.
 */
#include "liveops/rewards/lucky_wheel/UILuckyWheel.h"

#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/ui/Text.h"
#include "liveops/events/solo/ThanksGivingQuestType.h"
#include "liveops/rewards/daily_quest/QuestEventController.h"
#include "liveops/rewards/lucky_wheel/LuckyWheelHelper.h"
#include "monetisation/store/ElementPackIap.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "progress/lives/LivesHelper.h"
#include "progress/rewards/DataChest.h"
#include "progress/rewards/OwedRewards.h"
#include "progress/rewards/PopupOpenChest.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/UiController.h"

void IconRewardLucky::Init(const DataElementGift& gift) {
    // Undoes the dimming left by the previous spin.
    Tint(colorOn);
    UiChestItem::Init(gift);
}

void IconRewardLucky::Tint(Color colour) {
    icon->SetColour(colour);
    m_text->SetColour(colour);
    txt_Describe->SetColour(colour);
}

namespace Nimbrel::Reward::LuckyWheel {

namespace {

constexpr char kPlacement[] = "spin_wheel";
constexpr float kPayOutDelay = 1;

// Takes alpha on a scale of 0 to 255, so 70 becomes about 0.27.
void ChangeAlpha(Image& image, float value) {
    image.SetColour(image.Colour().WithAlpha(value / 255));
}

// PrizeOf takes the front of a slot's list, which must therefore never be empty.
bool IsFilled(const DataLuckyWheel::Slots& slots) {
    return std::ranges::none_of(slots, [](const InfoPackage& slot) { return slot.listRewardPack.empty(); });
}

}  // namespace

DataLuckyWheel DataLuckyWheel::Load() {
    return Json::LoadAsset("tables/lucky_wheel.json").As<DataLuckyWheel>();
}

void DataLuckyWheel::Fields(JsonFields& f) {
    f("ListDataRewardsFree", ListDataRewardsFree);
    f.Check(IsFilled(ListDataRewardsFree), "ListDataRewardsFree", "needs a gift in every slot");
    f("ListDataRewardsIap", ListDataRewardsIap);
    f.Check(IsFilled(ListDataRewardsIap), "ListDataRewardsIap", "needs a gift in every slot");
    f("rateFree", rateFree);
    f("rateIap", rateIap);
}

DataElementGift DataLuckyWheel::PrizeOf(const InfoPackage& slot) {
    const DataElementGift& gift = slot.listRewardPack.front();
    const bool needsLives = gift.type == TypeGift::TIME_IMMORTAL || gift.type == TypeGift::LIVE_PREMIUM;
    return needsLives && !LivesHelper::IsUseLive() ? DataElementGift{TypeGift::SEMI_TOKEN, 1} : gift;
}

// Adds up the rates until the sum passes the draw. With the default rates a draw of 0.3 is not
// below 0.25 but is below 0.25 + 0.15 = 0.40, so it picks slot 1.
int DataLuckyWheel::GetIdLuckyWheelRatio(bool isIap) const {
    const Rates& rates = isIap ? rateIap : rateFree;
    Log::Info("first rate: {0}", rates.front());
    const float draw = Random::Value();
    float sum = 0;
    for (int slot = 0; slot < std::ssize(rates); ++slot) {
        sum += rates[slot];
        if (draw < sum) return slot;
    }
    // Reached when the draw is not below the sum of all the rates, as when they add up to less
    // than 1.
    return 0;
}

void ButtonLuckyWheel::Start() {
    WheelButton::Start();
    // The wheel's screen emits this event when it is left, so the button then shows the new
    // progress.
    EventBroker::Instance()->RegisterDynamicEvent(LuckyWheelHelper::EVENT_UPDATE_PROGRESS, this,
                                                  &ButtonLuckyWheel::Init);
}

void ButtonLuckyWheel::Init() {
    Refresh(StageData::DisplayStage() > LuckyWheelHelper::LEVEL_UNLOCK_WHEEL());
}

WheelButton::Progress ButtonLuckyWheel::CurrentProgress() const {
    return {LuckyWheelHelper::Progress(), LuckyWheelHelper::STEP_LOOP_WHEEL()};
}

void UILuckyWheel::Start() {
    btnFreePlay->OnClick(this, &UILuckyWheel::OnClickOnBtnSpin);
    btnHome->OnClick(this, &UILuckyWheel::OnBackPressed);
    // A purchase goes straight to Spin, past OnClickOnBtnSpin, and so leaves the stage of the next
    // free spin alone.
    EventBroker::Instance()->RegisterDynamicEvent(LuckyWheelHelper::EVENT_PURCHASE, this, &UILuckyWheel::Spin);
}

void UILuckyWheel::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (isShown) Init();
}

void UILuckyWheel::OnBackPressed() {
    UICanvas::OnBackPressed();
    // Makes the next Init begin with the free spin again.
    stateSpin = StateSpin::NONE;
    EventBroker::Instance()->EmitDynamicEvent(LuckyWheelHelper::EVENT_UPDATE_PROGRESS);
}

// Sets up a round, both when the screen is shown and when the chest popup closes after a spin.
void UILuckyWheel::Init() {
    if (stateSpin == StateSpin::NONE) stateSpin = StateSpin::FREE;
    const bool isFree = stateSpin == StateSpin::FREE;
    const bool isPaid = stateSpin == StateSpin::IAP;
    prizeWheel_->ledControl->InitStatic();
    ChangeAlpha(*bgReward, alphaSpin);
    imgLight->SetColour(isFree ? colorNor : colorIAP);
    kit::SetLabel(*hint_, isFree ? "Wheel/FreeHint" : "Wheel/PaidHint");

    btnFreePlay->SetActive(!isPaid);
    btnFreePlay->SetInteractable(isFree);
    btnPurchase->Init();
    btnPurchase->SetActive(isPaid);
    btnIap->SetInteractable(isPaid);
    btnHome->SetInteractable(true);

    // Must be chosen before the loop, because GiftAt reads from this list.
    listDataReward = isFree ? data.ListDataRewardsFree : data.ListDataRewardsIap;
    for (int slot = 0; slot < std::ssize(listReward); ++slot) listReward[slot]->Init(GiftAt(slot));
}

DataElementGift UILuckyWheel::GiftAt(int slot) const {
    return DataLuckyWheel::PrizeOf(listDataReward[slot]);
}

void UILuckyWheel::OnClickOnBtnSpin() {
    // Saved before the wheel turns, so leaving during the spin does not keep the free spin due. At
    // stage 20 with a loop of 10 the next one is due at 30.
    LuckyWheelHelper::SetLevelNextSpin(StageData::DisplayStage() + LuckyWheelHelper::STEP_LOOP_WHEEL());
    Spin();
}

void UILuckyWheel::Spin() {
    // The result is settled here and the animation only plays towards it.
    slotWheel = data.GetIdLuckyWheelRatio(stateSpin == StateSpin::IAP);
    // Recorded as owed before the animation; PayOut settles it under the same placement key just
    // before granting the prize.
    OwedRewards::Owe(kPlacement, InfoPackage::Of({GiftAt(slotWheel)}));
    if (ActiveSelf()) {
        activeSpin = true;
        SoundManager::Instance()->PlaySoundSpin();
        prizeWheel_->ledControl->InitSpin();
        // Another spin now would replace slotWheel before this one is paid. Init enables the
        // buttons that fit the new state.
        for (const auto& button : {btnFreePlay, btnIap, btnHome}) button->SetInteractable(false);
        angleTarget = PrizeWheel::CalculateAngle(slotWheel, NUMBER_ROTATE_AROUND);
        prizeWheel_->TurnTo(angleTarget, TIME_ROTATE).SetEase(easeSpin).OnComplete({this, &UILuckyWheel::StopSpin});
    } else {
        // The purchase event can arrive while this canvas is inactive. There is then no turn to
        // wait for.
        StopSpin();
    }
    EventBroker::Instance()->EmitDynamicEvent("event_increase_quest", ThanksGivingQuestType::LUCKY_WHEEL, 1);
    QuestEventController::Instance()->EmitCountingDailyQuest(QuestType::LUCKYWHEEL);
}

void UILuckyWheel::StopSpin() {
    activeSpin = false;
    prizeWheel_->ledControl->InitStatic();
    // Sets the final angle outright instead of relying on the tween's last step.
    prizeWheel_->wheel->SetLocalEuler(angleTarget);
    ChangeAlpha(*bgReward, alphaReward);
    for (int slot = 0; slot < std::ssize(listReward); ++slot)
        if (slot != slotWheel) listReward[slot]->SetOffReward();
    Tweens::DelayedCall(this, kPayOutDelay, [this] { PayOut(); });
}

void UILuckyWheel::PayOut() {
    UiController& ui = *GameManager::Instance()->uiController;
    // Works the prize out again from slotWheel and listDataReward, so neither may change between
    // Spin and this point.
    const InfoPackage prize = InfoPackage::Of({GiftAt(slotWheel)});
    SoundManager::Instance()->PlaySoundReward();
    OwedRewards::Settle(kPlacement);
    DataChest::ClaimChest(prize, kPlacement);
    ui.OpenPopupOpenChest(prize, false);
    // Has to change before the popup closes, since Init then reads it to offer the paid spin.
    if (stateSpin == StateSpin::FREE) stateSpin = StateSpin::IAP;
    // Set for every spin, since other screens use this hook too. It gives the buttons back.
    ui.PopupOpenChest->ActionClose = {this, [this, popup = ui.PopupOpenChest] {
                                          // The hook removes itself, so closing a chest opened by
                                          // another screen does not run it again. If the wheel is
                                          // no longer shown, Init is left to the next Show.
                                          popup->ActionClose = {};
                                          if (IsShow()) Init();
                                      }};
}

// Between spins the pointer is held upright.
void UILuckyWheel::LateUpdate() {
    if (activeSpin) return EffectCursor();
    prizeWheel_->cursor->SetLocalEuler(Vec3(0));
}

// The pointer is flicked aside by each slot that passes.
void UILuckyWheel::EffectCursor() {
    Node& cursor = *prizeWheel_->cursor;
    // How far the wheel has turned within the current slot. The 360 keeps small negative angles
    // positive, since fmod keeps the sign: if slots were 60 degrees wide, -50 would give 310 and
    // then 10.
    const float target = std::fmod(prizeWheel_->wheel->LocalEuler().z + 360, STEP);
    const float now = cursor.LocalEuler().z;
    const float reach = speed * Time::Delta();
    // Moves the short way round, by no more than the speed allows. From 350 to 10 the remainder is
    // 20, not -340, and a frame of 0.02 seconds covers at most 10 degrees of it.
    cursor.SetLocalEuler({0, 0, now + std::clamp(std::remainder(target - now, 360.f), -reach, reach)});
}

}  // namespace Nimbrel::Reward::LuckyWheel
