/*
 * Runs the calendar screen, its day cells and the lobby button. A tap on a cell saves the claim,
 * pays the gift, plays a stamp animation and then opens the reward popup. After that the cell
 * emits Claimed, and the screen refreshes its text, its bonus button and the lobby dot, which it
 * reaches through the EventBroker. Cells and screen share the record behind MonthlyRewardHelper,
 * and Init must bring that up to date before the cells read it.
 */
#include "liveops/rewards/monthly_reward/UIMonthlyReward.h"

#include "core/Countdown.h"
#include "core/config/Constants.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "liveops/rewards/daily_reward/DailyRewardStore.h"
#include "monetisation/ads/NimbrelAdManager.h"
#include "monetisation/analytics/Analytics.h"
#include "progress/rewards/DataChest.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/shell/UiController.h"

namespace Nimbrel::Reward::MonthlyReward {

namespace {

using namespace MonthlyRewardHelper;

constexpr int kFramesPerRefresh = 60;
constexpr float kStampSeconds = 0.33f;
constexpr float kStampPause = 0.2f;

DailyRewardData SevenDays() {
    return DailyRewardStore::Instance()->GetDailyRewardData();
}

bool IsTodayUnclaimed() {
    return IsDayOfMonth(GetDayClaim()) && !IsToDayPackClaimed();
}

}  // namespace

void DayPack::Start() {
    btnMain->OnClick(this, &DayPack::MainButtonOnClick);
}

void DayPack::Init(const DayPackInfo& info) {
    id = info.day;
    _dataElementGift = info.rewardData;
    txtDay->SetText(LocalizationHelper::Format("DailyReward/Day", id));
    _item->Init(_dataElementGift);
    InitState();
    SpriteSelection();
}

void DayPack::InitState() {
    const int today = GetDayClaim();
    isClaimable = id == today;
    isClaimed = GetClaimedPack(id);
    isMissing = id < today && !isClaimed;
    // The order matters: IsTodayBonus must be asked before isClaimed is tested, because asking is
    // what opens the bonus while the gift is still unclaimed. With the two swapped, the call would
    // be skipped at that time.
    isBonus = isClaimable && IsTodayBonus() && isClaimed;
}

void DayPack::SpriteSelection() {
    Dress();
    // A claimed cell takes no more taps; the bonus is collected with the screen's own button.
    btnMain->SetActive(!isClaimed);
    imgGlow->SetActive(isClaimable && !isClaimed);
    // While the bonus is open, today's cell shows its badge instead of the cover and tick, though
    // its gift is claimed.
    claimCover->SetActive(isClaimed && !isBonus);
    imgTick->SetActive(isClaimed && !isBonus);
    imgVideo->SetActive(isMissing);
    imgBonus->SetActive(isBonus);
}

void DayPack::Dress() {
    const auto dress = [this](int frame, bool isRare) {
        imgFrame->SetSprite(frameSprites[frame]);
        // The index follows the order of packSprites: a rare gift today is 2 * 1 + 1 = 3, a plain
        // one on another day is 0.
        imgBG->SetSprite(packSprites[2 * isRare + isClaimable]);
    };
    switch (_dataElementGift.type) {
        using enum TypeGift;
        case GOLD: return dress(0, false);
        case BOLT:
        case BG:
        case PANEL: return dress(1, true);
        case REMOVEPIN:
        case TOKEN:
        case BREAK_OFF: return dress(2, true);
        case REPLAY:
        case UNDO:
        case SEMI_TOKEN: return dress(3, false);
        // Other gift types keep the sprites they already have.
        default: return;
    }
}

void DayPack::MainButtonOnClick() {
    if (isClaimable) return OnClaim(1);
    // A missed day is paid for with an ad, and the claim waits for the ad's callback. A day still
    // to come is neither claimable nor missing, so a tap does nothing.
    if (isMissing) NimbrelAdManager::ShowAdsReward({this, [this](int) { OnClaim(1); }}, MISSING_MONTHLY_REWARD);
}

// Paid in the frame that marks it, so that a game closed during the animation loses nothing.
void DayPack::OnClaim(int multiplier) {
    // The flag is set at once, so a second tap or callback during the animation cannot pay twice.
    if (std::exchange(isClaimed, true)) return;
    isMissing = false;
    SetClaimedPack(id);
    const InfoPackage granted = Grant(multiplier);
    EventBroker::Instance()->EmitOnIncreaseDayCount();

    claimCover->SetActive(true);
    imgVideo->SetActive(false);
    imgTick->SetActive(true);
    imgTick->GetNode().SetLocalScale(2.f);
    imgTick->SetColour(Color::White().WithAlpha(0));
    // The tick shrinks from double size while it fades in, then rests, so the popup opens after
    // 0.53 seconds. The gift is captured by value because this call has returned by then.
    Tweens::Sequence(this)
        .Append(Tweens::Scale(imgTick->GetNode(), 1.f, kStampSeconds).SetEase(Ease::OutCubic))
        .Join(Tweens::Fade(*imgTick, 1, kStampSeconds))
        .AppendInterval(kStampPause)
        .OnComplete([this, granted] { ShowPopUpClaim(granted); });
}

void DayPack::OnClaimMultiplier(int multiplier) {
    if (!isBonus) return;
    // Closed before paying; ShowPopUpClaim then reads the state again and clears isBonus. The
    // screen passes a multiplier of 1, so a gift of 50 pays another 50, twice the gift in all.
    IncreaseDayBonus();
    ShowPopUpClaim(Grant(multiplier));
}

InfoPackage DayPack::Grant(int multiplier) const {
    InfoPackage pack{fmt::format("monthlyReward_{}", id), {_dataElementGift}};
    // Only the copy in the pack is multiplied, so the cell's own gift keeps its base amount for a
    // later bonus.
    pack.listRewardPack.front().amount *= multiplier;
    DataChest::ClaimChest(pack, fmt::format("monthly_reward_{}", id));
    return pack;
}

void DayPack::ShowPopUpClaim(const InfoPackage& granted) {
    GameManager::Instance()->uiController->OpenPopupOpenChest(granted, true);
    InitState();
    SpriteSelection();
    Claimed.Emit();
}

void UIMonthlyReward::Listen(EventBroker& events) {
    events.OnResetMonth.Add(this, [] { ThirtyDayHelper::ResetMonth(); });
}

void UIMonthlyReward::Start() {
    btnBack->OnClick(this, &UIMonthlyReward::OnBackPressed);
    btnBonusCollect->OnClick(this, &UIMonthlyReward::OnClickBonus);
    for (const auto& pack : _dayPacks) pack->Claimed.Add(this, &UIMonthlyReward::Refresh);
}

void UIMonthlyReward::Init() {
    // Set before the early return, or Update would call Init again at each check while the
    // seven-day calendar runs.
    shownDate_ = DateTime::UtcNow().Date();
    if (Constants::LOOP_DAILY_REWARD() || SevenDays().DayIndex < DailyRewardContent::kDays) return;
    // Must come before the cells, which work out today and their claims from the record it
    // updates.
    CheckResetReward();
    _thirtyDayController->Init();
    for (size_t i = 0; i < _dayPacks.size(); ++i) _dayPacks[i]->Init(_data.monthlyRewardData[i]);
    Refresh();
    content->Content().SetAnchoredPosition({0, 0});
}

void UIMonthlyReward::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (isShown) Init();
}

void UIMonthlyReward::OnBackPressed() {
    UICanvas::OnBackPressed();
    IsShowNotification();
}

void UIMonthlyReward::Update() {
    if (Time::FrameCount() % kFramesPerRefresh != 0) return;
    // Midnight may pass while the screen is open.
    if (shownDate_ != DateTime::UtcNow().Date()) Init();
    ShowTimeRemaining();
}

Ref<DayPack> UIMonthlyReward::TodayPack() const {
    const int today = GetDayClaim();
    return IsDayOfMonth(today) ? _dayPacks[today - 1] : Ref<DayPack>();
}

void UIMonthlyReward::OnClickBonus() {
    if (const auto today = TodayPack()) today->OnClaimMultiplier(1);
}

void UIMonthlyReward::Refresh() {
    ShowTimeRemaining();
    ButtonBonusSpriteSelection();
    IsShowNotification();
}

void UIMonthlyReward::ButtonBonusSpriteSelection() {
    const auto today = TodayPack();
    btnBonusCollect->SetActive(today && today->IsBonus());
}

void UIMonthlyReward::ShowTimeRemaining() {
    txtTimeRemain->SetText(
        IsTodayUnclaimed() ? LocalizationHelper::LocalizedString("MonthlyReward/Available")
                           : LocalizationHelper::Format("MonthlyReward/Next",
                                                        CountdownText(Countdown::MonthlyReward, GetTimeRemaining())));
}

void UIMonthlyReward::IsShowNotification() const {
    // IsTodayBonus is reached only when today's gift is claimed or today is outside the month, so
    // here it reports without opening anything.
    const bool isShown = IsTodayUnclaimed() || _thirtyDayController->IsShowNotification() || IsTodayBonus();
    EventBroker::Instance()->EmitOnMonthlyRewardShowNotification(isShown);
}

void ButtonMonthlyReward::OnCreate() {
    mainButton->OnClick(this, [] {
        Analytics::LogEventTabButton("Monthly_Reward");
        GameManager::Instance()->uiController->OpenMonthlyReward();
    });
    EventBroker::Instance()->OnMonthlyRewardShowNotification.Add(
        this, [this](bool isShown) { notification->SetActive(isShown); });
}

void ButtonMonthlyReward::Init() {
    SetActive(!Constants::LOOP_DAILY_REWARD() && SevenDays().IsFinished());
    // The dot changes only through the event, so a visible button asks the screen to send the
    // state now.
    if (ActiveSelf()) GameManager::Instance()->uiController->UIMonthlyReward->IsShowNotification();
}

}  // namespace Nimbrel::Reward::MonthlyReward
